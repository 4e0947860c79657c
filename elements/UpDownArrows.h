#pragma once
// A vertical pair of arrow buttons with a range and a position of its own.
// A press on a half steps once; holding it steps again after a delay and
// then at a steady rate while the pointer stays on that half. The position
// never wraps; at an end of the range no step happens.

#include <QTimer>
#include <QWidget>
#include <functional>

class UpDownArrows : public QWidget {
 public:
  explicit UpDownArrows(QWidget* parent);

  void SetRange(int min, int max);
  void SetIncrement(int increment);
  void SetPosition(int position);  // clamped to the range; reports nothing
  int Position() const { return position_; }
  int Minimum() const { return min_; }
  int Maximum() const { return max_; }
  int Increment() const { return increment_; }

  // One step up or down, as a press on that half gives: reported through
  // onStep unless the position is at that end of the range. False when it
  // was.
  bool StepOnce(bool up);

  // Called after every step with the new position.
  std::function<void(int)> onStep;

  // The halves of the widget.
  QRect UpRect() const;
  QRect DownRect() const;

  // Auto-repeat delays in milliseconds.
  static constexpr int kFirstRepeatDelay = 400;
  static constexpr int kRepeatInterval = 75;

  QSize sizeHint() const override { return {20, 20}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Half { None, Up, Down };
  Half HalfAt(const QPoint& pos) const;
  void Step();
  void TellPositionChanged();
  void Repeat();
  void StopRepeat();
  void DrawHalf(QPainter& painter, const QRect& rect, bool up);

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
  Half pressed_ = Half::None;
  bool pointerOnPressed_ = false;
  QTimer repeat_;
};
