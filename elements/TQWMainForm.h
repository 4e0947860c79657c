#pragma once
// The main-form element: a top-level window with caption, border style,
// icon and opacity. The first one created becomes the application's main
// window; every later one is an ordinary window owned by the main window
// (or by the owner it is given), which stays above its owner.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "TQWWin.h"

class QCloseEvent;
class TQWFormWidget;

class TQWMainForm : public TQWWin {
 public:
  // Owned by the main window when there is one.
  TQWMainForm();
  // Owned by the window of `owner` (a form).
  explicit TQWMainForm(TQWWin* owner);
  // Owned by the window that holds `ownerWidget`.
  explicit TQWMainForm(QWidget* ownerWidget);
  ~TQWMainForm() override;

  // Settings, applied by Init.
  std::string Caption;            // Windows-1251
  int32_t BorderStyle = 2;        // 0..9, see BorderStyleFlags; above 9 ignored
  std::string Icon = "QWIC";      // icon resource name
  bool ClientSizeSwitch = false;  // on: Width/Height are the client size
  int32_t Opacity = 255;          // 0..255; 255 is fully opaque
  std::string PositionKey;        // non-empty: position stored under this key

  // Events: onCreate fires in the deferred start-up step, onClose when the
  // main window begins to close (before delivery goes off). Both carry null.
  TEventLink onCreate;
  TEventLink onClose;
  // Asked before a close: any answer but the integer 0 (or no link) allows it.
  TEventLink CanCloseData;

  // Shows the window unless the value is the integer 0, which hides it.
  void doSetVisible(TData& value, uint16_t index);

  // Creates the window hidden, applies the settings, and centres it on the
  // screen as the last step.
  void Init() override;

  // The main window's start: application visible per Visible, event
  // delivery on, then the deferred initialisation list.
  void StartMainWindow();

  // Tab and Shift+Tab walk the tab sequence only after this.
  void EnableTabNavigation();
  bool TabNavigationEnabled() const { return tabNavigation_; }

  bool IsMainWindow() const;

  // The close request of a window that is not the main window: unless the
  // can-close data point refuses, closes its own child forms the same way,
  // gives the activation back and hides. False when refused.
  bool CloseRequest();

  // The forms whose windows this form's window owns.
  std::vector<TQWMainForm*> ChildForms() const;

  int32_t OuterWidth() const override;
  int32_t OuterHeight() const override;

  // Where a window of `windowExtent` starts when centred on `screenExtent`
  // (truncated toward zero, so a larger window starts at a negative place).
  static int32_t CentredOrigin(int32_t screenExtent, int32_t windowExtent);
  // `origin` moved so that a frame of `extent` stands inside the area from
  // `areaStart` of `areaExtent`, when it would not; a frame larger than the
  // area starts at the area's start, so that its title bar can be reached.
  static int32_t KeptInside(int32_t origin, int32_t extent, int32_t areaStart, int32_t areaExtent);

  // Qt window flags of a border style 0..9, and whether it has a sizing frame.
  static Qt::WindowFlags BorderStyleFlags(int32_t style);
  static bool BorderStyleSizeable(int32_t style);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyGeometry() override;

 private:
  friend class TQWFormWidget;
  static void DeferredStartUp(void* element);
  void Register();
  void ShowWindow();
  void HideWindow();
  void GiveActivationBack();
  bool CloseAllowed();
  void HandleCloseEvent(QCloseEvent* event);
  bool MoveFocus(bool forward);
  void CheckFrame();
  void SetClientSize(const QSize& client);
  QSize OuterSize() const;
  void RestorePosition();
  void SavePosition() const;

  QPointer<QWidget> ownerWidget_;
  QPointer<QWidget> remembered_;
  int32_t appliedStyle_ = 2;
  QSize frameExtra_;  // outer minus client size used for the last geometry
  QSize clientSet_;   // the client size this element last gave the window
  // True from the geometry set at start until someone else sizes the window.
  bool holdingOuterSize_ = false;
  bool tabNavigation_ = false;
  bool closing_ = false;
};

QW_METHOD_INDEX(&TQWMainForm::doSetVisible, 4);
