/*
 * Turns mouse presses, a repeat timer and calls from code into clamped moves of one position. A
 * press records its half in pressed_, starts the timer and steps at once; each timeout steps again
 * through the same StepOnce, which repaints, tells accessibility and then calls onStep.
 * SetPosition skips onStep. The mouse handlers, the timer and the painting share pressed_ and
 * pointerOnPressed_.
 */
#include "UpDownArrows.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>

// The timer is a member as well as a Qt child. Members are destroyed before the QWidget base
// deletes its children, and the timer leaves the child list then, so it is not deleted twice.
UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  // A child of the arrows, so that whoever holds the widget can see whether
  // a held arrow is still repeating.
  repeat_.setParent(this);
  repeat_.setObjectName(QStringLiteral("repeat"));
  repeat_.setSingleShot(false);
  QObject::connect(&repeat_, &QTimer::timeout, this, [this] { Repeat(); });
}

// The bounds may come in either order: 10 and 0 give the range 0 to 10. std::clamp needs min_ <=
// max_.
void UpDownArrows::SetRange(int min, int max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  update();
}

void UpDownArrows::SetIncrement(int increment) {
  // A step always moves: a zero increment steps by one.
  increment_ = increment == 0 ? 1 : std::abs(increment);
}

void UpDownArrows::SetPosition(int position) {
  const int before = position_;
  position_ = std::clamp(position, min_, max_);
  update();
  if (position_ != before) TellPositionChanged();
}

void UpDownArrows::TellPositionChanged() {
  QAccessibleValueChangeEvent event(this, position_);
  QAccessible::updateAccessibility(&event);
}

QRect UpDownArrows::UpRect() const { return {0, 0, width(), height() / 2}; }

// Takes the odd row: a height of 21 gives 10 rows above and 11 below, with no gap between.
QRect UpDownArrows::DownRect() const {
  const int top = height() / 2;
  return {0, top, width(), height() - top};
}

UpDownArrows::Half UpDownArrows::HalfAt(const QPoint& pos) const {
  if (UpRect().contains(pos)) return Half::Up;
  if (DownRect().contains(pos)) return Half::Down;
  return Half::None;
}

void UpDownArrows::Step() { StepOnce(pressed_ == Half::Up); }

// The sum is made in a wider type, as it could overflow an int near its limits. With a maximum of
// 100 and an increment of 5, a step up from 98 lands on 100 and counts as a step; the next one
// returns false.
bool UpDownArrows::StepOnce(bool up) {
  const long long target = static_cast<long long>(position_) + (up ? increment_ : -increment_);
  const int next = static_cast<int>(std::clamp<long long>(target, min_, max_));
  if (next == position_) return false;  // at an end of the range
  position_ = next;
  update();
  TellPositionChanged();
  if (onStep) onStep(position_);
  return true;
}

void UpDownArrows::Repeat() {
  // The first timeout comes after the longer delay; from here on the short interval holds. With
  // the pointer off the half the timer runs on without stepping, so stepping resumes when it
  // returns.
  repeat_.setInterval(kRepeatInterval);
  if (pressed_ != Half::None && pointerOnPressed_) Step();
}

void UpDownArrows::StopRepeat() {
  repeat_.stop();
  pressed_ = Half::None;
  pointerOnPressed_ = false;
  update();
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressed_ = HalfAt(event->position().toPoint());
  if (pressed_ == Half::None) return;
  pointerOnPressed_ = true;
  // Started before the step, so that an onStep handler that disables the arrows also stops the
  // timer, through changeEvent.
  repeat_.start(kFirstRepeatDelay);
  Step();
}

void UpDownArrows::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ == Half::None) return;
  const bool on = HalfAt(event->position().toPoint()) == pressed_;
  if (on != pointerOnPressed_) {
    pointerOnPressed_ = on;
    update();
  }
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StopRepeat();
  QWidget::mouseReleaseEvent(event);
}

// A disabled widget gets no mouse release, so a hold has to be ended here.
void UpDownArrows::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) StopRepeat();
  QWidget::changeEvent(event);
}

void UpDownArrows::DrawHalf(QPainter& painter, const QRect& rect, bool up) {
  const bool sunken = pointerOnPressed_ && pressed_ == (up ? Half::Up : Half::Down);
  const bool blocked = up ? position_ >= max_ : position_ <= min_;

  QStyleOptionButton face;
  face.initFrom(this);
  face.rect = rect;
  face.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  face.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &face, &painter, this);

  QStyleOption arrow;
  arrow.initFrom(this);
  // A half of 40 by 24 gives an inset of 6 and leaves the arrow 28 by 18; the floor of 2 serves
  // small halves.
  const int inset = std::max(2, std::min(rect.width(), rect.height()) / 4);
  arrow.rect = rect.adjusted(inset, inset / 2, -inset, -inset / 2);
  if (sunken) arrow.rect.translate(1, 1);
  if (!isEnabled() || blocked) arrow.state &= ~QStyle::State_Enabled;
  style()->drawPrimitive(up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                         &arrow, &painter, this);
}

void UpDownArrows::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawHalf(painter, UpRect(), true);
  DrawHalf(painter, DownRect(), false);
}
