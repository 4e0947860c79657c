#pragma once
// The chart's child widget inside the host window. It only shows the picture
// that the last draw produced: an expose repaints that picture and never
// draws the chart anew. Mouse presses pass through to the host.

#include <QImage>
#include <QWidget>

namespace rmc {

class ChartView : public QWidget {
 public:
  explicit ChartView(QWidget* parent);

  void ShowImage(const QImage& image);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace rmc
