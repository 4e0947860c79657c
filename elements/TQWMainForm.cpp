#include "TQWMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QSettings>
#include <QWindow>
#include <algorithm>

#include "DeferredInit.h"
#include "FrameChanges.h"
#include "PostCall.h"
#include "QtText.h"
#include "Screen.h"
#include "TaskBarEntry.h"
#include "TQWApplication.h"

// The form's Qt window: hands its close requests, focus walks and frame
// changes to the element.
class TQWFormWidget : public QWidget {
 public:
  TQWFormWidget(TQWMainForm* element, QWidget* owner, Qt::WindowFlags flags)
      : QWidget(owner, flags), element_(element) {}

  // The element is gone before the window when the scheme frees it first.
  void Detach() { element_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (element_) {
      element_->HandleCloseEvent(event);
    } else {
      event->accept();
    }
  }

  bool focusNextPrevChild(bool next) override {
    if (!element_) return QWidget::focusNextPrevChild(next);
    return element_->MoveFocus(next);
  }

  bool event(QEvent* event) override {
    const bool result = QWidget::event(event);
    const QEvent::Type type = event->type();
    if (element_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                     type == QEvent::WindowStateChange)) {
      // The window system reports the frame only once the window is shown,
      // and sometimes a little later; keep the outer size when it comes,
      // until the window is sized by someone else.
      element_->CheckFrame();
    } else if (element_ && type == FrameChangeEventType()) {
      element_->CheckFrame();
      return true;
    }
    return result;
  }

 private:
  TQWMainForm* element_;
};

namespace {
constexpr Qt::WindowFlags kCaption = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kSystemMenu = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}  // namespace

TQWMainForm::TQWMainForm() : TQWWin(nullptr) { Register(); }

TQWMainForm::TQWMainForm(TQWWin* owner) : TQWWin(owner) { Register(); }

TQWMainForm::TQWMainForm(QWidget* ownerWidget) : TQWWin(nullptr), ownerWidget_(ownerWidget) {
  Register();
}

void TQWMainForm::Register() {
  Color = clBtnFace;
  TQWApplication* app = TQWApplication::Instance();
  if (!app) {
    app = TQWApplication::Create();
    if (app) app->SetMainForm(this);
  }
  if (app) app->AddForm(this);
  AddDeferredInit(&TQWMainForm::DeferredStartUp, this);
}

TQWMainForm::~TQWMainForm() {
  if (auto* w = static_cast<TQWFormWidget*>(Control())) w->Detach();
  if (TQWApplication* app = TQWApplication::Instance()) {
    const bool wasMain = app->MainForm() == this;
    app->RemoveForm(this);
    // Without a message loop having run (a test), the application goes with
    // its main window, as it would at the loop's end.
    if (wasMain) TQWApplication::Destroy();
  }
}

bool TQWMainForm::IsMainWindow() const {
  const TQWApplication* app = TQWApplication::Instance();
  return app && app->MainForm() == this;
}

Qt::WindowFlags TQWMainForm::BorderStyleFlags(int32_t style) {
  switch (style) {
    case 0: return Qt::Window | Qt::FramelessWindowHint;
    case 1:
    case 2: return Qt::Window | kCaption | kSystemMenu | Qt::WindowMinMaxButtonsHint;
    case 3: return Qt::Window | kCaption | kSystemMenu;
    case 4:
    case 5: return Qt::Tool | kCaption | Qt::WindowCloseButtonHint;
    case 6: return Qt::Window | kCaption;
    case 7:
    case 9: return Qt::Window | Qt::CustomizeWindowHint;
    case 8: return Qt::Window | kCaption | kSystemMenu | Qt::WindowMinimizeButtonHint;
    default: return Qt::Window | kCaption | kSystemMenu | Qt::WindowMinMaxButtonsHint;
  }
}

bool TQWMainForm::BorderStyleSizeable(int32_t style) {
  return style == 2 || style == 5 || style == 7;
}

int32_t TQWMainForm::CentredOrigin(int32_t screenExtent, int32_t windowExtent) {
  return (screenExtent - windowExtent) / 2;
}

int32_t TQWMainForm::KeptInside(int32_t origin, int32_t extent, int32_t areaStart,
                                int32_t areaExtent) {
  const int64_t areaEnd = int64_t{areaStart} + areaExtent;
  int64_t start = origin;
  if (start + extent > areaEnd) start = areaEnd - extent;
  if (start < areaStart) start = areaStart;
  return static_cast<int32_t>(start);
}

QWidget* TQWMainForm::CreateControl(QWidget* parentWidget) {
  if (BorderStyle >= 0 && BorderStyle <= 9) appliedStyle_ = BorderStyle;
  QWidget* owner = parentWidget ? parentWidget->window() : nullptr;
  if (!owner && ownerWidget_) owner = ownerWidget_->window();
  if (!owner && !IsMainWindow()) {
    const TQWApplication* app = TQWApplication::Instance();
    if (app && app->MainForm()) owner = app->MainForm()->Control();
  }
  Qt::WindowFlags flags = BorderStyleFlags(appliedStyle_);
  // An owned window is a dialog to Qt: only then does it tell the window
  // manager its owner (WM_TRANSIENT_FOR on X11), which keeps it above the
  // owner and minimises it with the owner.
  if (owner && (flags & Qt::WindowType_Mask) == Qt::Window) {
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  }
  WatchFrameChanges();
  auto* w = new TQWFormWidget(this, owner, flags);
  w->setAttribute(Qt::WA_QuitOnClose, false);
  w->setWindowTitle(FromCp1251(Caption));
  const QIcon icon = TQWApplication::LoadIconResource(Icon);
  if (!icon.isNull()) w->setWindowIcon(icon);
  if (Opacity < 255) w->setWindowOpacity(std::clamp(Opacity, 0, 255) / 255.0);
  return w;
}

void TQWMainForm::Init() {
  if (HasWindow()) return;
  TQWWin::Init();
  QWidget* w = Control();
  if (!w) return;
  if (IsMainWindow()) {
    TQWApplication* app = TQWApplication::Instance();
    app->SetCaption(Caption);
    app->SetIcon(w->windowIcon());
  }
  const QSize screen = ScreenSize();
  Left = CentredOrigin(screen.width(), Width);
  Top = CentredOrigin(screen.height(), Height);
  // On a screen smaller than the window (a high scale factor makes a small
  // screen of a large one) the centred frame would stand off its edges,
  // the title bar out of reach: it is kept on the area windows may take.
  // A window that fits, as on any screen of 1024 x 768 or more at scale 1,
  // stays where centring puts it.
  const QRect area = AvailableScreenArea();
  Left = KeptInside(Left, Width, area.left(), area.width());
  Top = KeptInside(Top, Height, area.top(), area.height());
  RestorePosition();
  ApplyGeometry();
}

int32_t TQWMainForm::OuterWidth() const { return OuterSize().width(); }

int32_t TQWMainForm::OuterHeight() const { return OuterSize().height(); }

QSize TQWMainForm::OuterSize() const {
  const QWidget* w = Control();
  if (!w) return {};
  // The native window knows a frame change as soon as the window manager
  // tells it; the widget's own frame geometry follows only at its next move
  // or resize.
  if (const QWindow* native = w->windowHandle()) {
    const QMargins frame = native->frameMargins();
    return w->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  }
  return w->frameGeometry().size();
}

void TQWMainForm::ApplyGeometry() {
  QWidget* w = Control();
  if (!w) return;
  frameExtra_ = OuterSize() - w->size();
  const QSize extra = ClientSizeSwitch ? QSize(0, 0) : frameExtra_;
  SetClientSize(QSize(std::max(0, Width - extra.width()), std::max(0, Height - extra.height())));
  w->move(Left, Top);  // a window's position is that of its frame
  holdingOuterSize_ = !ClientSizeSwitch;
}

void TQWMainForm::SetClientSize(const QSize& client) {
  QWidget* w = Control();
  if (BorderStyleSizeable(appliedStyle_)) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(client);
  } else {
    w->setFixedSize(client);
  }
  clientSet_ = client;
}

void TQWMainForm::CheckFrame() {
  QWidget* w = Control();
  if (!w) return;
  // Once the window has a size this element did not give it (the window
  // manager maximised or tiled it, the user dragged its frame), its size
  // belongs to them: correcting it now would fight them.
  if (holdingOuterSize_ &&
      (w->size() != clientSet_ || (w->windowState() & ~Qt::WindowActive) != Qt::WindowNoState)) {
    holdingOuterSize_ = false;
  }
  const QSize extra = OuterSize() - w->size();
  if (extra == frameExtra_) return;
  const QSize outer = w->size() + frameExtra_;
  frameExtra_ = extra;
  if (!holdingOuterSize_) {
    // The frame changed on its own (a maximised window loses its borders,
    // and the window manager may say so only after the resize): the
    // anchors follow the new outer size.
    ReanchorChildren();
    return;
  }
  // The frame became known (window managers may report it in steps): the
  // client shrinks so that the outer size stays what the settings say.
  SetClientSize(QSize(std::max(0, outer.width() - extra.width()),
                      std::max(0, outer.height() - extra.height())));
}

void TQWMainForm::DeferredStartUp(void* element) {
  auto* form = static_cast<TQWMainForm*>(element);
  FireEvent(form->onCreate, TData::Null());
  if (form->Visible) {
    form->ShowWindow();
  } else {
    form->HideWindow();
  }
}

void TQWMainForm::StartMainWindow() {
  if (TQWApplication* app = TQWApplication::Instance()) app->SetVisible(Visible);
  SetEventDelivery(true);
  RunDeferredInits();
}

void TQWMainForm::doSetVisible(TData& value, uint16_t) {
  if (value.Kind() == kInteger && value.integer == 0) {
    HideWindow();
  } else {
    ShowWindow();
  }
}

void TQWMainForm::ShowWindow() {
  QWidget* w = Control();
  if (!w) return;
  Visible = true;
  QWidget* active = QApplication::activeWindow();
  if (active && active != w) remembered_ = active;
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  if (QWidget* owner = w->parentWidget()) {
    // The owner becomes the window's transient parent even when the owner
    // got its own native window only after this one was made.
    w->winId();
    if (QWindow* ownerWindow = owner->window()->windowHandle()) {
      w->windowHandle()->setTransientParent(ownerWindow);
    }
    KeepOffTaskBar(w);
  }
  w->show();
  w->raise();
  w->activateWindow();
  if (!w->focusWidget()) w->setFocus(Qt::ActiveWindowFocusReason);
}

void TQWMainForm::HideWindow() {
  QWidget* w = Control();
  Visible = false;
  if (w) w->hide();
  GiveActivationBack();
}

void TQWMainForm::GiveActivationBack() {
  if (!remembered_) return;
  QPointer<QWidget> target = remembered_;
  remembered_ = nullptr;
  PostCall(target, [target] {
    if (target && target->isVisible()) target->activateWindow();
  });
}

bool TQWMainForm::CloseAllowed() {
  if (!CanCloseData.IsSet()) return true;
  TData answer;
  ReadDataPoint(CanCloseData, answer);
  return !(answer.Kind() == kInteger && answer.integer == 0);
}

std::vector<TQWMainForm*> TQWMainForm::ChildForms() const {
  std::vector<TQWMainForm*> result;
  const QWidget* own = Control();
  const TQWApplication* app = TQWApplication::Instance();
  if (!own || !app) return result;
  for (TQWMainForm* form : app->Forms()) {
    const QWidget* w = form->Control();
    if (form != this && w && w->parentWidget() == own) result.push_back(form);
  }
  return result;
}

bool TQWMainForm::CloseRequest() {
  if (!CloseAllowed()) return false;
  for (TQWMainForm* child : ChildForms()) child->CloseRequest();
  SavePosition();
  HideWindow();
  return true;
}

void TQWMainForm::HandleCloseEvent(QCloseEvent* event) {
  if (!IsMainWindow()) {
    event->ignore();  // hidden, not destroyed
    CloseRequest();
    return;
  }
  if (closing_) {
    event->accept();
    return;
  }
  if (!CloseAllowed()) {
    event->ignore();
    return;
  }
  closing_ = true;
  for (TQWMainForm* child : ChildForms()) child->CloseRequest();
  FireEvent(onClose, TData::Null());
  SetEventDelivery(false);
  SavePosition();
  event->accept();
  if (TQWApplication* app = TQWApplication::Instance()) app->Terminate();
}

void TQWMainForm::EnableTabNavigation() { tabNavigation_ = true; }

bool TQWMainForm::MoveFocus(bool forward) {
  if (!tabNavigation_) return true;  // the key is taken, the focus stays
  std::vector<QWidget*> stops;
  const auto takesTab = [this](const QWidget* w) {
    return w && w->isVisibleTo(Control()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  };
  for (TQWWin* element : TabSequence()) {
    QWidget* c = element->Control();
    if (takesTab(c)) {
      stops.push_back(c);
    } else if (c && c->isVisibleTo(Control()) && c->isEnabled()) {
      for (QWidget* inner : element->InnerTabStops()) {
        if (takesTab(inner)) stops.push_back(inner);
      }
    }
  }
  if (stops.empty()) return true;
  const QWidget* focus = Control()->focusWidget();
  int current = -1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (focus && (focus == stops[i] || stops[i]->isAncestorOf(focus))) current = static_cast<int>(i);
  }
  const int n = static_cast<int>(stops.size());
  int next;
  if (current < 0) {
    next = forward ? 0 : n - 1;
  } else {
    next = (current + (forward ? 1 : n - 1)) % n;
  }
  stops[static_cast<size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TQWMainForm::RestorePosition() {
  if (PositionKey.empty()) return;
  QSettings store(QStringLiteral("Qwelt"), QStringLiteral("positions"));
  const QRect r = store.value(FromCp1251(PositionKey)).toRect();
  if (r.isValid()) {
    Left = r.left();
    Top = r.top();
    Width = r.width();
    Height = r.height();
  }
}

void TQWMainForm::SavePosition() const {
  const QWidget* w = Control();
  if (PositionKey.empty() || !w) return;
  QSettings store(QStringLiteral("Qwelt"), QStringLiteral("positions"));
  store.setValue(FromCp1251(PositionKey), w->frameGeometry());
}
