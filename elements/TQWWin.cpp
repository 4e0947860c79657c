/*
 * Makes the Qt widget behind an element, keeps its settings applied and turns its Qt events into
 * element events. Init installs the event bridge and records the margins that later resizes work
 * from, so a parent has to be initialised before its children. A resize comes in through the
 * bridge and goes on by way of ResizeHandler to the children's anchors. Parent and child elements
 * point at each other without ownership, and the destructor unties both directions.
 */
#include "TQWWin.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "AccessibleKinds.h"
#include "Fonts.h"
#include "QtText.h"

// Turns the control's Qt events into the element's events and hooks.
class TQWWinEventBridge : public QObject {
 public:
  TQWWinEventBridge(TQWWin* element, QObject* parent) : QObject(parent), element_(element) {}

 protected:
  // Runs before the control handles the event and returns false, so the control still gets it: an
  // onKeyDown handler sees the state from before the key took effect.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != element_->control_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        const int button = ButtonNumber(static_cast<QMouseEvent*>(event)->button());
        if (button >= 0) {
          FireEvent(event->type() == QEvent::MouseButtonPress ? element_->onMouseDown
                                                              : element_->onMouseUp,
                    TData::Integer(button));
        }
        break;
      }
      case QEvent::MouseButtonDblClick: {
        // Qt delivers the second press of a quick pair only as the double
        // click; it is a press all the same.
        const int button = ButtonNumber(static_cast<QMouseEvent*>(event)->button());
        if (button >= 0) FireEvent(element_->onMouseDown, TData::Integer(button));
        FireEvent(element_->onDblClick, TData::Null());
        break;
      }
      case QEvent::KeyPress:
        FireEvent(element_->onKeyDown, TData::Integer(static_cast<QKeyEvent*>(event)->key()));
        break;
      case QEvent::KeyRelease:
        FireEvent(element_->onKeyUp, TData::Integer(static_cast<QKeyEvent*>(event)->key()));
        break;
      case QEvent::FocusIn:
        FireEvent(element_->onEnter, TData::Null());
        break;
      case QEvent::FocusOut:
        FireEvent(element_->onExit, TData::Null());
        break;
      case QEvent::Resize:
        element_->ControlResized();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // A button without a number gives -1, for which no press or release is sent.
  static int ButtonNumber(Qt::MouseButton b) {
    switch (b) {
      case Qt::LeftButton: return 0;
      case Qt::RightButton: return 1;
      case Qt::MiddleButton: return 2;
      default: return -1;
    }
  }

  TQWWin* element_;
};

TQWWin::TQWWin(TQWWin* parent) : parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

// The child elements live on. They lose their parent pointer here because their own destructors
// would otherwise follow it into a dead object.
TQWWin::~TQWWin() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    auto& tabs = parent_->tabSequence_;
    tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
  }
  for (TQWWin* child : children_) child->parent_ = nullptr;
  // A window that already went with its parent is not destroyed again.
  if (control_) delete control_.data();
}

void TQWWin::Init() {
  if (initialized_) return;
  initialized_ = true;
  InstallAccessibleKinds();
  QWidget* parentWidget = parent_ ? parent_->ClientWidget() : nullptr;
  QWidget* widget = CreateControl(parentWidget);
  control_ = widget;
  // A kind may return no widget. The element then stays without a window, and as initialized_ is
  // already set, a second Init does not try again.
  if (!widget) return;
  widget->installEventFilter(new TQWWinEventBridge(this, widget));
  widget->setFocusPolicy(TakesFocus() ? widget->focusPolicy() : Qt::NoFocus);
  ApplyGeometry();
  ApplyColor();
  ApplyFont();
  ApplyBorder();
  widget->setEnabled(Enabled);
  if (!AccessibleName.empty()) widget->setAccessibleName(FromCp1251(AccessibleName));
  if (Transparent) widget->setAttribute(Qt::WA_TranslucentBackground);
  if (parent_) {
    // With a parent 400 wide, Left 300 and Width 80, the right margin is 400 - 300 - 80 = 20.
    rightMargin_ = parent_->OuterWidth() - Left - Width;
    bottomMargin_ = parent_->OuterHeight() - Top - Height;
    if (TakesFocus()) parent_->InsertIntoTabSequence(this, TabPosition);
    // A window owned by another (a form) stays hidden until it is shown on
    // purpose; a control shows inside its still hidden parent.
    if (!widget->isWindow()) widget->setVisible(Visible);
  }
}

int32_t TQWWin::OuterWidth() const { return control_ ? control_->width() : 0; }
int32_t TQWWin::OuterHeight() const { return control_ ? control_->height() : 0; }
// A control squeezed below its own frame has no client area left, not a
// negative one.
int32_t TQWWin::ClientWidth() const {
  return control_ ? std::max(0, control_->contentsRect().width()) : 0;
}
int32_t TQWWin::ClientHeight() const {
  return control_ ? std::max(0, control_->contentsRect().height()) : 0;
}

void TQWWin::ApplyGeometry() {
  if (!control_) return;
  control_->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
}

// Starts from the current palette, as ApplyFont does, so that neither wipes out the roles the
// other has set.
void TQWWin::ApplyColor() {
  if (!control_) return;
  QPalette pal = control_->palette();
  const QColor c = PlatformColorToQColor(Color);
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Base, c);
  control_->setPalette(pal);
  control_->setAutoFillBackground(true);
}

void TQWWin::ApplyFont() {
  if (!control_) return;
  InstallProgramFonts();
  control_->setFont(MakeFont(Font.name, Font.size, Font.style));
  QPalette pal = control_->palette();
  const QColor text = PlatformColorToQColor(Font.color);
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::ButtonText, text);
  control_->setPalette(pal);
}

// With Left 300, Width 80 and a right margin of 20, a parent grown to 500 gives Width 180 when
// both sides are anchored, or Left 400 with the right side alone. The margins stay as Init
// recorded them, so a width squeezed to 0 by two anchors comes back when the parent grows.
void TQWWin::ApplyAnchors(int32_t parentW, int32_t parentH) {
  if (AnchorLeft && AnchorRight) {
    Width = parentW - Left - rightMargin_;
  } else if (AnchorRight) {
    Left = parentW - Width - rightMargin_;
  }
  if (AnchorTop && AnchorBottom) {
    Height = parentH - Top - bottomMargin_;
  } else if (AnchorBottom) {
    Top = parentH - Height - bottomMargin_;
  }
  // Below the sizes where the rule gives a negative extent the control keeps 0.
  Width = std::max(0, Width);
  Height = std::max(0, Height);
  ApplyGeometry();
}

void TQWWin::ReanchorChildren() {
  const int32_t w = OuterWidth();
  const int32_t h = OuterHeight();
  for (TQWWin* child : std::vector<TQWWin*>(children_)) {
    // Before its Init a child has no margins to work from, and an owned top-level window does not
    // follow its owner's size.
    if (child->initialized_ && child->control_ && !child->control_->isWindow()) {
      child->ApplyAnchors(w, h);
    }
  }
}

void TQWWin::ControlResized() { ResizeHandler(); }

void TQWWin::ResizeHandler() { BaseResize(); }

void TQWWin::BaseResize() {
  // Children go first, so that an onResize handler already finds them at their new places.
  ReanchorChildren();
  FireEvent(onResize, TData::Null());
}

// Places count from 1 in the sequence without the control itself: place 2 in A, B, C gives A, X,
// B, C, while 0 or 9 puts X last. Taking the control out first keeps it from standing there twice.
void TQWWin::InsertIntoTabSequence(TQWWin* control, int32_t position) {
  auto& seq = tabSequence_;
  seq.erase(std::remove(seq.begin(), seq.end(), control), seq.end());
  if (position > 0 && static_cast<size_t>(position - 1) < seq.size()) {
    seq.insert(seq.begin() + (position - 1), control);
  } else {
    seq.push_back(control);
  }
  ApplyTabOrder();
}

// Qt links only two widgets per call, so the chain is laid again from the front. An element
// without a window is passed over and its neighbours are linked directly.
void TQWWin::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (TQWWin* element : tabSequence_) {
    QWidget* w = element->Control();
    if (!w) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}
