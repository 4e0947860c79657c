#include "FontCache.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace rmc {
namespace {

void InstallSubstitutions() {
  // Charts made on Windows name its faces; these are metric or look-alike
  // twins that ship with the program's packages, with DejaVu for glyphs
  // (Cyrillic among them) that a twin lacks. Comic Neue has no Cyrillic:
  // Comfortaa stands in for it there, round-ended, light and open like Comic
  // Neue, where DejaVu's upright strokes would set the letters apart.
  QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Comfortaa", "DejaVu Sans"});
  QFont::insertSubstitutions("Comic Neue", {"Comfortaa", "DejaVu Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Microsoft Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

struct Cache {
  std::mutex mutex;
  QHash<QString, std::shared_ptr<CachedFont>> fonts;
};

Cache& TheCache() {
  static Cache* cache = [] {
    InstallSubstitutions();
    return new Cache;  // lives for the process; fonts must outlive every paint
  }();
  return *cache;
}

}  // namespace

QString ChartFamily(const QString& requested) {
  return requested.trimmed().isEmpty() ? QStringLiteral("Liberation Sans") : requested;
}

const CachedFont& FontFor(const FontKey& key) {
  Cache& cache = TheCache();
  // Pixel size at 96 dpi, whole pixels so that text is crisp.
  const int px = std::clamp(int(std::lround(key.points * 96.0 / 72.0)), 1, 400);
  const QString name = key.family + QLatin1Char('|') + QString::number(px) +
                       (key.bold ? QLatin1String("|b") : QLatin1String("|n"));
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto it = cache.fonts.constFind(name);
  if (it != cache.fonts.constEnd()) return **it;
  QFont font(key.family);
  font.setPixelSize(px);
  font.setBold(key.bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  auto entry = std::make_shared<CachedFont>(CachedFont{font, QFontMetricsF(font)});
  cache.fonts.insert(name, entry);
  return *entry;
}

}  // namespace rmc
