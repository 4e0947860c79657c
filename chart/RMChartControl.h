#pragma once
// The chart host's own control: a frame whose client area the charting
// engine fills with its chart window. It paints only its frame and leaves
// everything inside to the handler, reports clicks, and can carry the
// optional scroll bars (range 0..100, page 32) that move on the keyboard and
// the mouse wheel.

#include <QFrame>
#include <QPointer>
#include <QScrollBar>
#include <functional>

class ChartReading;

class RMChartControl : public QFrame {
  Q_OBJECT

 public:
  // The control's class name, as windows of this kind are known by.
  static constexpr const char* kClassName = "RMChart";

  explicit RMChartControl(QWidget* parent);

  // Called on every paint of the control, between the start and the end of
  // the paint; nothing but the frame is painted besides.
  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Called when a left button press is released over the control.
  void SetClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
  // What screen readers hear of the chart (ChartAccessible); the host that
  // gives it outlives the control's use of it.
  void SetReading(const ChartReading* reading) { reading_ = reading; }
  const ChartReading* Reading() const { return reading_; }

  // 0 a sunken two-pixel edge, 1 a flat one-pixel line, anything else no
  // border. The border and the scroll bars lie outside the client area
  // (contentsRect), as a window's non-client parts do.
  void SetBorder(int kind);

  // 1 adds a horizontal bar, 2 a vertical one; any non-zero value also makes
  // the keys and the wheel move the bars. 0 removes them again.
  void SetScrollBars(int mode);
  QScrollBar* HorizontalBar() const { return horizontal_; }
  QScrollBar* VerticalBar() const { return vertical_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QScrollBar* MakeBar(Qt::Orientation orientation);
  void PlaceBars();
  int BorderWidth() const;
  // The bar that the arrow keys of this orientation move, or the only bar.
  QScrollBar* BarFor(Qt::Orientation orientation) const;

  std::function<void()> paintHandler_;
  std::function<void()> clickHandler_;
  const ChartReading* reading_ = nullptr;
  QPointer<QScrollBar> horizontal_;
  QPointer<QScrollBar> vertical_;
  int scrollMode_ = 0;
  int borderKind_ = 2;
  bool leftPressed_ = false;
};
