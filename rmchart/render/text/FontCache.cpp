#include "render/text/FontCache.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace rmc {
namespace {

struct FaceTwins {
  const char* face;
  QStringList families;
};

// Charts made on Windows name its faces; these are metric or look-alike
// twins that ship with the program's packages, with DejaVu for glyphs
// (Cyrillic among them) that a twin lacks. Comic Neue has no Cyrillic:
// Comfortaa stands in for it there, round-ended, light and open like Comic
// Neue, where DejaVu's upright strokes would set the letters apart. The
// lists name installed faces only, so Qt never has to ask the system for a
// fallback that a named face can answer.
//
// Every list ends in the faces of the scripts its twins lack, in this
// order: Chinese, Japanese and Korean (Noto CJK, whose Simplified Chinese
// face holds the kana and Hangul too), Devanagari (Lohit, or Noto's face
// where fonts-noto-core is installed instead), then emoji (Noto's colour
// emoji, or Symbola's outlines). Arabic and Hebrew are DejaVu's. A face
// that is not installed is passed over.
QStringList WithScripts(QStringList twins, bool serif) {
  twins << (serif ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("Noto Sans CJK SC"))
        << QStringLiteral("Lohit Devanagari")
        << (serif ? QStringLiteral("Noto Serif Devanagari") : QStringLiteral("Noto Sans Devanagari"))
        << QStringLiteral("Noto Color Emoji") << QStringLiteral("Symbola");
  return twins;
}

const std::vector<FaceTwins>& TwinTable() {
  static const std::vector<FaceTwins> table = {
      {"Comic Sans MS", WithScripts({"Comic Neue", "Comfortaa", "DejaVu Sans"}, false)},
      {"Comic Neue", WithScripts({"Comic Neue", "Comfortaa", "DejaVu Sans"}, false)},
      {"Arial", WithScripts({"Liberation Sans", "DejaVu Sans"}, false)},
      {"MS Sans Serif", WithScripts({"Liberation Sans", "DejaVu Sans"}, false)},
      {"Microsoft Sans Serif", WithScripts({"Liberation Sans", "DejaVu Sans"}, false)},
      {"Tahoma", WithScripts({"DejaVu Sans", "Liberation Sans"}, false)},
      {"Verdana", WithScripts({"DejaVu Sans", "Liberation Sans"}, false)},
      {"Times New Roman", WithScripts({"Liberation Serif", "DejaVu Serif"}, true)},
      {"Courier New", WithScripts({"Liberation Mono", "DejaVu Sans Mono"}, false)},
  };
  return table;
}

// Every face a process asks for costs Qt a font engine and a fallback list
// that it keeps; a caller naming new faces without end (each chart its own
// made-up name) would grow the process without bound. Past this many faces
// a new one is drawn in the default face (the faces of the table above are
// always drawn as they are).
constexpr qsizetype kMostFaces = 512;

struct Cache {
  std::mutex mutex;
  QHash<QString, std::shared_ptr<CachedFont>> fonts;
  QSet<QString> faces;
};

Cache& TheCache() {
  static Cache* cache = new Cache;  // lives for the process; fonts must outlive every paint
  return *cache;
}

// The installed families that draw `face`, in the order they are tried:
// the twins of a face that Windows charts name, or the face itself.
const FaceTwins* TwinsOf(const QString& face) {
  for (const FaceTwins& twins : TwinTable()) {
    if (face.compare(QLatin1String(twins.face), Qt::CaseInsensitive) == 0) return &twins;
  }
  return nullptr;
}

QStringList FamiliesFor(const QString& face) {
  const FaceTwins* twins = TwinsOf(face);
  return twins != nullptr ? twins->families : QStringList{face};
}

QString DefaultFace() { return QStringLiteral("Liberation Sans"); }

// How many fonts a thread keeps at hand (a chart uses a handful).
constexpr std::size_t kThreadSeen = 16;

const CachedFont& FindFont(const FontKey& key);

}  // namespace

QString ChartFamily(const QString& requested) {
  return requested.trimmed().isEmpty() ? DefaultFace() : requested;
}

const CachedFont& FontFor(const FontKey& key) {
  // Each thread keeps what it asked for before, so a draw finds its fonts
  // without the process-wide lock; the fonts themselves are the process's.
  struct Seen {
    FontKey key;
    const CachedFont* font;
  };
  thread_local std::vector<Seen> seen;
  for (const Seen& s : seen)
    if (s.key == key) return *s.font;
  const CachedFont& found = FindFont(key);
  if (seen.size() >= kThreadSeen) seen.erase(seen.begin());
  seen.push_back(Seen{key, &found});
  return found;
}

namespace {

const CachedFont& FindFont(const FontKey& key) {
  Cache& cache = TheCache();
  // Pixel size at 96 dpi, whole pixels so that text is crisp.
  const int px = std::clamp(int(std::lround(key.points * 96.0 / 72.0)), 1, 400);
  const auto nameOf = [&](const QString& face) {
    return face + QLatin1Char('|') + QString::number(px) +
           (key.bold ? QLatin1String("|b") : QLatin1String("|n"));
  };
  const QString asked = nameOf(key.family);
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto it = cache.fonts.constFind(asked);
  if (it != cache.fonts.constEnd()) return **it;
  // A face not met before counts against the bound.
  QString face = key.family;
  if (TwinsOf(face) == nullptr && !cache.faces.contains(face)) {
    if (cache.faces.size() < kMostFaces) cache.faces.insert(face);
    else face = DefaultFace();
  }
  const QString name = face == key.family ? asked : nameOf(face);
  it = cache.fonts.constFind(name);
  if (it != cache.fonts.constEnd()) return **it;
  QFont font(FamiliesFor(face));
  font.setPixelSize(px);
  font.setBold(key.bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  auto entry = std::make_shared<CachedFont>(CachedFont{font, FontMetrics(font)});
  cache.fonts.insert(name, entry);
  return *entry;
}

}  // namespace

}  // namespace rmc
