#include "render/text/TextMeasures.h"

#include <QHash>
#include <QHashFunctions>

namespace rmc {
namespace {

// Past this many kept answers a thread's memo starts afresh: a chart with
// thousands of labels must not make it grow without end.
constexpr qsizetype kMaxKept = 2048;

struct MeasureKey {
  const CachedFont* font = nullptr;
  QString text;
  double width = -1;  // -1 for an advance, the room for an elided text
  bool operator==(const MeasureKey&) const = default;
};

size_t qHash(const MeasureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.font, key.text, key.width);
}

struct Memo {
  QHash<MeasureKey, double> advances;
  QHash<MeasureKey, QString> elided;
};

// Font engines and their shaping caches are per thread in Qt, so the memo
// is too: no lock on the paint path.
Memo& ThreadMemo() {
  thread_local Memo memo;
  return memo;
}

}  // namespace

double AdvanceOf(const CachedFont& font, const QString& text) {
  QHash<MeasureKey, double>& kept = ThreadMemo().advances;
  MeasureKey key{&font, text, -1};
  auto it = kept.constFind(key);
  if (it != kept.constEnd()) return *it;
  if (kept.size() >= kMaxKept) kept.clear();
  const double advance = font.metrics.horizontalAdvance(text);
  kept.insert(std::move(key), advance);
  return advance;
}

QString ElidedOf(const CachedFont& font, const QString& text, double width) {
  QHash<MeasureKey, QString>& kept = ThreadMemo().elided;
  MeasureKey key{&font, text, width};
  auto it = kept.constFind(key);
  if (it != kept.constEnd()) return *it;
  if (kept.size() >= kMaxKept) kept.clear();
  const QString elided = font.metrics.elidedText(text, Qt::ElideRight, width);
  kept.insert(std::move(key), elided);
  return elided;
}

}  // namespace rmc
