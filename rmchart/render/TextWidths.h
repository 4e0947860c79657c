#pragma once
// Widths of texts in one font, each measured once: laying out a pie tries
// several radii and line breaks, and asks for the same label widths every time.

#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace rmc {

class TextWidths {
 public:
  explicit TextWidths(const QFontMetricsF& metrics) : metrics_(metrics) {}
  // The text's advance, rounded up to whole pixels.
  double Of(const QString& text);

 private:
  const QFontMetricsF& metrics_;
  QHash<QString, double> known_;
};

}  // namespace rmc
