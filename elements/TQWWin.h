#pragma once
// The windowed element base: position, outer size, anchors, colour, font,
// border, visibility, tab position, the standard mouse, keyboard and focus
// events, and the resize hook. Each kind makes its own Qt widget in
// CreateControl; the base applies the settings to it in Init.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "Dispatch.h"
#include "SysColors.h"
#include "TElement.h"
#include "TFontRec.h"

class TQWWinEventBridge;

class TQWWin : public TElement {
 public:
  // `parent` is the element whose window holds this one (the form), or null
  // for a top-level window.
  explicit TQWWin(TQWWin* parent);
  ~TQWWin() override;

  // Settings, applied by Init.
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;   // outer size
  int32_t Height = 0;  // outer size
  bool AnchorLeft = true;
  bool AnchorTop = true;
  bool AnchorRight = false;
  bool AnchorBottom = false;
  int32_t Color = clBtnFace;
  TFontRec Font;
  int32_t Border = 1;  // 0 sunken 3-D edge, 1 flat single line, 2 the control's default
  bool Visible = true;
  bool Enabled = true;
  bool Transparent = false;
  int32_t TabPosition = 0;  // 0: creation order; n > 0: moves to place n
  // What screen readers call the control when no label names it
  // (Windows-1251); empty leaves the name to the control's own text or to
  // the label tied to it (TQWLabel::Names).
  std::string AccessibleName;

  // Events of the base. onMouseDown and onMouseUp carry the button (0 left,
  // 1 right, 2 middle), onKeyDown and onKeyUp the Qt key code; the others
  // carry the null value.
  TEventLink onMouseDown;
  TEventLink onMouseUp;
  TEventLink onDblClick;
  TEventLink onKeyDown;
  TEventLink onKeyUp;
  TEventLink onEnter;
  TEventLink onExit;
  TEventLink onResize;

  // Creates the window: the kind's control is made, placed, given its colour,
  // font and border, and shown (inside a still hidden parent). Margins for
  // the anchors are recorded here. Called once.
  virtual void Init();

  // The control, or null before Init and after its window went.
  QWidget* Control() const { return control_; }
  bool HasWindow() const { return !control_.isNull(); }
  TQWWin* ParentElement() const { return parent_; }

  // Outer and client size of the control (0 without a window).
  virtual int32_t OuterWidth() const;
  virtual int32_t OuterHeight() const;
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;

  // Whether the control takes the keyboard focus and so has a place in the
  // tab sequence of its form.
  virtual bool TakesFocus() const { return false; }

  // What Tab stops at in this control's place while the control itself is
  // out of the tab sequence (a table's open cell boxes), in order.
  virtual std::vector<QWidget*> InnerTabStops() const { return {}; }

  // The tab sequence of the controls inside this window, in order.
  const std::vector<TQWWin*>& TabSequence() const { return tabSequence_; }

  // Re-applies every child control's anchors against this window's current
  // outer size (Left/Top/Width/Height follow the control).
  void ReanchorChildren();

 protected:
  // Makes the kind's widget as a child of `parentWidget` (null for a
  // top-level window). The base owns it from then on.
  virtual QWidget* CreateControl(QWidget* parentWidget) = 0;

  // Applies the settings to the control; kinds refine what fits them.
  virtual void ApplyGeometry();
  virtual void ApplyColor();
  virtual void ApplyFont();
  virtual void ApplyBorder() {}

  // Runs on every resize of the control. The base re-anchors the child
  // controls and sends onResize; kinds that replace it call BaseResize.
  virtual void ResizeHandler();
  void BaseResize();

  // The widget that child controls are placed in.
  virtual QWidget* ClientWidget() const { return control_; }

 private:
  friend class TQWWinEventBridge;
  void ApplyAnchors(int32_t parentOuterWidth, int32_t parentOuterHeight);
  void InsertIntoTabSequence(TQWWin* control, int32_t position);
  void ApplyTabOrder();
  void ControlResized();

  TQWWin* parent_;
  QPointer<QWidget> control_;
  std::vector<TQWWin*> children_;
  std::vector<TQWWin*> tabSequence_;
  int32_t rightMargin_ = 0;
  int32_t bottomMargin_ = 0;
  bool initialized_ = false;
};
