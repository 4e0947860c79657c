#pragma once
// A single-line edit box. In text mode every change is sent as the whole text;
// in number mode only text that reads as a whole number is kept, and the
// number is sent.

#include <string>

#include "TQWWin.h"

class QLineEdit;

class TQWEdit : public TQWWin {
 public:
  explicit TQWEdit(TQWWin* parent);

  // The text the box starts with (Windows-1251). Not reported when set.
  std::string InitialText;
  bool NumberMode = false;

  // Sent for every change of the text, typed or set by doText, except the
  // initial text and number mode's own repairs: the text (string) in text
  // mode, the number (integer) in number mode.
  TEventLink onChange;

  // Makes the incoming value's text the box's text; the caret keeps its
  // character position. The change is handled like a typed one.
  void doText(TData& value, uint16_t index);

  // Getter: the current text as a string (never the no-data kind).
  void Text(TData& value, uint16_t index);

  bool TakesFocus() const override { return true; }
  void Init() override;

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;

 private:
  QLineEdit* Edit() const;
  void TextChanged();
  void HandleNumberText();
  // Sets the box's text without it counting as a change, caret at `caret`.
  void Repair(const QString& text, int caret);

  bool ownChange_ = false;
  QString lastGood_;
  int lastGoodCaret_ = 0;
};
QW_METHOD_INDEX(&TQWEdit::doText, 0);
QW_METHOD_INDEX(&TQWEdit::Text, 0);
