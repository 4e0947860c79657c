/*
 * Hosts painting and clicks for outside callbacks and runs at most one scroll bar along its inner
 * edge. The border kind and the scroll mode both feed PlaceBars, which works out the bar geometry
 * and the contents margins, so it runs after a change to either and on resize. Key and wheel
 * events become slider actions on the bar that BarFor picks; with scroll mode 0 or no bar they go
 * to QFrame instead.
 */
#include "RMChartControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <qdrawutil.h>

#include "SysColors.h"

namespace {
constexpr int kScrollMin = 0;
constexpr int kScrollMax = 100;
constexpr int kScrollPage = 32;
// The colour of window frames among the system colours.
constexpr int kWindowFrameColor = 6;
}  // namespace

RMChartControl::RMChartControl(QWidget* parent) : QFrame(parent) {
  setObjectName(kClassName);
  setFocusPolicy(Qt::StrongFocus);
  // borderKind_ decides both the painting and the margins, so QFrame's own frame stays off and
  // adds no width of its own.
  setFrameStyle(QFrame::NoFrame);
}

void RMChartControl::paintEvent(QPaintEvent*) {
  // The handler runs before a QPainter is opened here, so a handler that opens its own painter on
  // the control does not clash with a second active one. The border then goes on top.
  if (paintHandler_) paintHandler_();
  // The border is the only thing the control draws itself.
  if (borderKind_ == 0) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 2);
  } else if (borderKind_ == 1) {
    QPainter painter(this);
    qDrawPlainRect(&painter, rect(), RgbToQColor(GetSysColor(kWindowFrameColor)), 1);
  }
}

void RMChartControl::SetBorder(int kind) {
  borderKind_ = kind;
  PlaceBars();
  update();
}

// These widths have to match the line widths drawn in paintEvent, or the margins would leave a gap
// or let the client area cover the border.
int RMChartControl::BorderWidth() const {
  switch (borderKind_) {
    case 0: return 2;
    case 1: return 1;
    default: return 0;
  }
}

void RMChartControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  QFrame::mousePressEvent(event);
}

void RMChartControl::mouseReleaseEvent(QMouseEvent* event) {
  // Worked out before leftPressed_ is cleared below. Dragging off the control before letting go
  // cancels the click.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  QFrame::mouseReleaseEvent(event);
  // Called last, when the press state is already reset and the base class is done, so a handler
  // that runs its own event loop finds nothing half finished.
  if (click && clickHandler_) clickHandler_();
}

QScrollBar* RMChartControl::MakeBar(Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, this);
  bar->setRange(kScrollMin, kScrollMax);
  bar->setPageStep(kScrollPage);
  bar->setSingleStep(1);
  bar->setFocusPolicy(Qt::NoFocus);
  // Qt does not show a child by itself when it is added to a parent that is already visible.
  bar->show();
  return bar;
}

void RMChartControl::SetScrollBars(int mode) {
  scrollMode_ = mode;
  // The QPointers turn null once their bars are deleted, so at most one is filled again below. A
  // mode other than 1 or 2 leaves both null.
  delete horizontal_.data();
  delete vertical_.data();
  if (mode == 1) horizontal_ = MakeBar(Qt::Horizontal);
  if (mode == 2) vertical_ = MakeBar(Qt::Vertical);
  PlaceBars();
}

void RMChartControl::PlaceBars() {
  // The bars take their room out of the client area, as window scroll bars do.
  const int b = BorderWidth();
  const QRect inner = rect().adjusted(b, b, -b, -b);
  int bottom = 0;
  int right = 0;
  if (horizontal_) {
    bottom = horizontal_->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A control 100 high with
    // border 2 has inner rows 2 to 97; a bar 16 high starts at 97 + 1 - 16 = 82 and ends on row
    // 97.
    horizontal_->setGeometry(inner.left(), inner.bottom() + 1 - bottom, inner.width(), bottom);
  }
  if (vertical_) {
    right = vertical_->sizeHint().width();
    vertical_->setGeometry(inner.right() + 1 - right, inner.top(), right, inner.height());
  }
  setContentsMargins(b, b, b + right, b + bottom);
}

// Falls back to the other bar, so with only a horizontal bar Up, Down and the wheel move that one.
// Null when there is no bar.
QScrollBar* RMChartControl::BarFor(Qt::Orientation orientation) const {
  QScrollBar* preferred = orientation == Qt::Horizontal ? horizontal_ : vertical_;
  if (preferred) return preferred;
  return horizontal_ ? horizontal_.data() : vertical_.data();
}

void RMChartControl::keyPressEvent(QKeyEvent* event) {
  if (scrollMode_ == 0) {
    QFrame::keyPressEvent(event);
    return;
  }
  QScrollBar::SliderAction action = QScrollBar::SliderNoAction;
  Qt::Orientation orientation = Qt::Vertical;
  switch (event->key()) {
    case Qt::Key_Left: action = QScrollBar::SliderSingleStepSub; orientation = Qt::Horizontal; break;
    case Qt::Key_Right: action = QScrollBar::SliderSingleStepAdd; orientation = Qt::Horizontal; break;
    case Qt::Key_Up: action = QScrollBar::SliderSingleStepSub; break;
    case Qt::Key_Down: action = QScrollBar::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QScrollBar::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QScrollBar::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QScrollBar::SliderToMinimum; break;
    case Qt::Key_End: action = QScrollBar::SliderToMaximum; break;
    default: break;
  }
  QScrollBar* bar = BarFor(orientation);
  // Keys without a scroll action go to the base class, so they can still reach the parent widget.
  if (action == QScrollBar::SliderNoAction || !bar) {
    QFrame::keyPressEvent(event);
    return;
  }
  bar->triggerAction(action);
  event->accept();
}

void RMChartControl::wheelEvent(QWheelEvent* event) {
  QScrollBar* bar = BarFor(Qt::Vertical);
  if (scrollMode_ == 0 || !bar) {
    QFrame::wheelEvent(event);
    return;
  }
  // A purely sideways wheel movement has y = 0, and then x decides. Only the sign counts: 120 and
  // 240 both move the bar by one single step towards its minimum.
  const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  bar->triggerAction(delta > 0 ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
  event->accept();
}

void RMChartControl::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceBars();
}
