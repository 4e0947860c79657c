#pragma once
// One line of text in a box, as QPainter::drawText(box, flags, text) draws
// it, but shaped once: the laid-out glyphs are kept per painting thread (the
// thread owns its font engines) and re-used by every later draw of the same
// text in the same font, so a redraw does not shape its labels again.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace rmc {

// `align` combines one horizontal and one vertical Qt alignment flag. Text
// wider or taller than the box is clipped to it. The glyphs are kept for an
// unscaled painter only; a scaled one draws through drawText.
void DrawTextLine(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text);

// Lines of text one under the other, each in an equal share of `box`'s
// height, each aligned in its share as `align` asks.
void DrawTextLines(QPainter& p, const QRectF& box, Qt::Alignment align, const QStringList& lines);

// A plate under text of colour `text` that reads over anything: the other
// of black and white, nearly opaque (or `plate`, opaque, when valid), a
// little larger than `box`.
void DrawTextPlate(QPainter& p, const QRectF& box, const QColor& text, const QColor& plate = QColor());

}  // namespace rmc
