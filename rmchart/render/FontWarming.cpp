// Loading a chart's faces before its first picture is asked for.

#include <QGuiApplication>
#include <atomic>

#include "ChartLayout.h"
#include "FontCache.h"
#include "PoolThread.h"
#include "Renderer.h"

namespace rmc {
namespace {

// The sizes a chart's texts take unless told otherwise: legend and value
// labels 8 pt, the footer 7 pt, captions bold.
const FontKey kUsualFonts[] = {
    {QString(), 8, false},
    {QString(), 7, false},
    {QString(), 8, true},
};

void LoadFaces(const QString& family) {
  // Asking for a metric makes Qt load the face and make its engine for
  // this thread; the glyphs are left to the picture, which knows its sizes.
  for (FontKey key : kUsualFonts) {
    key.family = family;
    const CachedFont& font = FontFor(key);
    (void)font.metrics.height();
    (void)font.metrics.horizontalAdvance(QStringLiteral("0123456789"));
  }
}

}  // namespace

void WarmChartFonts(const std::string& fontName) {
  static std::atomic<bool> started{false};
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (started.exchange(true)) return;
  const QString family = ChartFamily(TextFromCp1251(fontName));
  WarmPoolThread([family] { LoadFaces(family); });
}

}  // namespace rmc
