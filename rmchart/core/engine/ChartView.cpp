#include "core/engine/ChartView.h"

#include <QPaintEvent>
#include <QPainter>

namespace rmc {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The picture covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::ShowImage(const QImage& image) {
  image_ = image;
  update();
}

void ChartView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (image_.isNull()) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  // The image carries its device pixel ratio, so it lands at logical size.
  painter.drawImage(QPointF(0, 0), image_);
  const QSizeF shown = image_.deviceIndependentSize();
  if (shown.width() < width() || shown.height() < height()) {
    // Between a resize and the next draw, the uncovered part stays plain.
    const QRegion rest = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), shown.toSize()));
    for (const QRect& r : rest) painter.fillRect(r, palette().window());
  }
}

}  // namespace rmc
