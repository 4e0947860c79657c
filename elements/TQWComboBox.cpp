/*
 * Drives a non-editable QComboBox. Init fills it from Items, cut by SplitLines, only on the call
 * that creates the window, so a later Init neither refills the list nor resets the selection. From
 * then on the selection lives in the box alone: without a box, ItemIndex gives -1 and SetItemIndex
 * does nothing.
 */
#include "TQWComboBox.h"

#include <QComboBox>

#include "PostCall.h"
#include "QtText.h"

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      // CR LF counts as one break, so "a\r\n\r\nb" gives "a", an empty item and "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

TQWComboBox::TQWComboBox(TQWWin* parent) : TQWWin(parent) { Color = clWindow; }

QWidget* TQWComboBox::CreateControl(QWidget* parentWidget) {
  auto* box = new QComboBox(parentWidget);
  box->setEditable(false);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setFocusPolicy(Qt::StrongFocus);
  // activated comes from the user only, so setCurrentIndex in Init and SetItemIndex sends nothing.
  QObject::connect(box, &QComboBox::activated, box, [this, box](int index) {
    // The pick travels through the event loop, so receivers see it in a
    // message of its own, after the box has taken the selection.
    PostCall(box, [this, index] { FireEvent(onSelect, TData::Integer(index)); });
  });
  return box;
}

QComboBox* TQWComboBox::Box() const { return qobject_cast<QComboBox*>(Control()); }

void TQWComboBox::Init() {
  const bool fresh = !HasWindow();
  TQWWin::Init();
  QComboBox* box = Box();
  if (!fresh || !box) return;
  for (const std::string& item : SplitLines(Items)) box->addItem(FromCp1251(item));
  if (box->count() > 0) box->setCurrentIndex(0);
}

int32_t TQWComboBox::ItemIndex() const {
  QComboBox* box = Box();
  return box ? box->currentIndex() : -1;
}

void TQWComboBox::SetItemIndex(int32_t index) {
  QComboBox* box = Box();
  if (!box) return;
  // Out of range clears the selection: with 3 items, index 3 becomes -1.
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}
