#pragma once
// Fonts by face, size and weight, made once and kept: a redraw never goes
// back to the font database. The faces that Windows charts name are given as
// explicit lists of installed families, so the engine's faces are its own:
// it never changes the process-wide substitution table, which belongs to
// the program that loads it.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace rmc {

struct FontKey {
  QString family;
  double points = 8;  // at 96 dpi
  bool bold = false;

  bool operator==(const FontKey&) const = default;
};

// Qt's metrics, with the line measures a layout asks for again and again
// taken once: each of Qt's own asks takes the font database's process-wide
// lock, which charts drawn side by side on several threads would queue on.
class FontMetrics : public QFontMetricsF {
 public:
  explicit FontMetrics(const QFont& font)
      : QFontMetricsF(font),
        height_(QFontMetricsF::height()),
        ascent_(QFontMetricsF::ascent()),
        descent_(QFontMetricsF::descent()) {}
  qreal height() const { return height_; }
  qreal ascent() const { return ascent_; }
  qreal descent() const { return descent_; }

 private:
  qreal height_, ascent_, descent_;
};

struct CachedFont {
  QFont font;
  FontMetrics metrics;
};

// The font for `key`; the reference stays valid for the process life.
const CachedFont& FontFor(const FontKey& key);

// The chart font's family, or the engine's default face when none is named.
QString ChartFamily(const QString& requested);

}  // namespace rmc
