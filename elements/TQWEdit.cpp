/*
 * Runs a QLineEdit whose textChanged signal leads to TextChanged, which sends the text or, in
 * number mode, leaves it to HandleNumberText to send, keep unsent or put back. The element's own
 * writes set ownChange_ around setText, so the signal they raise is ignored. lastGood_ and
 * lastGoodCaret_ hold the state that a rejected edit returns to.
 */
#include "TQWEdit.h"

#include <QLineEdit>
#include <algorithm>

#include "NumberText.h"
#include "QtText.h"
#include "SingleLineGuard.h"

TQWEdit::TQWEdit(TQWWin* parent) : TQWWin(parent) {
  Color = clWindow;
  Border = 0;
}

QWidget* TQWEdit::CreateControl(QWidget* parentWidget) {
  auto* edit = new QLineEdit(parentWidget);
  edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  edit->setEchoMode(QLineEdit::Normal);
  edit->setFrame(true);
  SingleLineGuard::Install(edit);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { TextChanged(); });
  return edit;
}

QLineEdit* TQWEdit::Edit() const { return qobject_cast<QLineEdit*>(Control()); }

void TQWEdit::Init() {
  const bool fresh = !HasWindow();
  TQWWin::Init();
  QLineEdit* edit = Edit();
  if (!fresh || !edit) return;
  ownChange_ = true;
  edit->setText(FromCp1251(InitialText));
  ownChange_ = false;
  if (NumberMode) {
    const std::string start = LowerAscii(InitialText);
    // An initial text that is no number stays in the box; only the fallback for later rejections
    // becomes "0".
    lastGood_ = ReadNumberText(start) ? FromCp1251(start) : QStringLiteral("0");
    lastGoodCaret_ = static_cast<int>(lastGood_.size());
  }
}

void TQWEdit::doText(TData& value, uint16_t /*index*/) {
  QLineEdit* edit = Edit();
  if (!edit) {
    // Kept as the box will hold it once it is made: its first line.
    const std::string whole = ToText(value);
    InitialText = whole.substr(0, whole.find_first_of("\r\n"));
    return;
  }
  const int caret = edit->cursorPosition();
  // Muted so that a changed text is not reported twice, by the signal and by the call below.
  ownChange_ = true;
  edit->setText(FromCp1251(ToText(value)));
  // setText moves the caret to the end, so it is put back, cut to the new length: caret 5 in "abc"
  // becomes 3.
  edit->setCursorPosition(std::min(caret, static_cast<int>(edit->text().size())));
  ownChange_ = false;
  // Handled as a change even when the text stays the same, as a set text is.
  TextChanged();
}

void TQWEdit::Text(TData& value, uint16_t /*index*/) {
  QLineEdit* edit = Edit();
  value = TData::String(edit ? ToCp1251(edit->text()) : InitialText);
}

void TQWEdit::TextChanged() {
  if (ownChange_) return;
  QLineEdit* edit = Edit();
  if (!edit) return;
  if (NumberMode) {
    HandleNumberText();
  } else {
    FireEvent(onChange, TData::String(ToCp1251(edit->text())));
  }
}

void TQWEdit::HandleNumberText() {
  QLineEdit* edit = Edit();
  const QString lower = edit->text().toLower();
  if (lower != edit->text()) Repair(lower, edit->cursorPosition());
  const std::string text = ToCp1251(lower);
  if (const auto number = ReadNumberText(text)) {
    lastGood_ = lower;
    lastGoodCaret_ = edit->cursorPosition();
    FireEvent(onChange, TData::Integer(*number));
  } else if (IsUnfinishedNumberText(text)) {
    // Unfinished text stays in the box unsent, and lastGood_ keeps the number before it. Only an
    // emptied box is changed, to "0", which is not sent either.
    if (text.empty()) {
      Repair(QStringLiteral("0"), 1);
      lastGood_ = QStringLiteral("0");
      lastGoodCaret_ = 1;
    }
  } else {
    Repair(lastGood_, lastGoodCaret_);
  }
}

void TQWEdit::Repair(const QString& text, int caret) {
  QLineEdit* edit = Edit();
  ownChange_ = true;
  edit->setText(text);
  edit->setCursorPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
  ownChange_ = false;
}
