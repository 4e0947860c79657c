/*
 * Lays line edits over the selected table row and drives them from one event filter set on the
 * tree, its viewport and each box. Keys and mouse presses lead to Open or Close. Close hands out
 * the texts while its state is still whole, then clears that state and posts the closed report.
 * Reopening after a key is posted as well, so it runs once the current event is over.
 */
#include "StringTableEditor.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>

#include "PostCall.h"
#include "SingleLineGuard.h"

StringTableEditor::StringTableEditor(QTreeWidget* tree, Reports reports)
    : QObject(tree), reports_(std::move(reports)), tree_(tree), viewport_(tree->viewport()) {
  // Key presses reach the tree itself, mouse presses its viewport, so both are watched.
  tree_->installEventFilter(this);
  viewport_->installEventFilter(this);
}

void StringTableEditor::Detach() {
  attached_ = false;
  // Dropping the callbacks also silences a closed report that is already posted.
  reports_ = {};
}

int StringTableEditor::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  return selected.isEmpty() ? -1 : tree_->indexOfTopLevelItem(selected.front());
}

int StringTableEditor::FocusedBox() const {
  // Asks the window, not the application, so the answer holds while the window is inactive.
  const QWidget* focus = tree_->window()->focusWidget();
  for (size_t c = 0; c < boxes_.size(); ++c) {
    if (boxes_[c] == focus) return static_cast<int>(c);
  }
  return -1;
}

void StringTableEditor::Open(std::optional<QPoint> pointer) {
  if (!attached_) return;
  if (IsOpen()) Close(true);
  // Read after closing, because the saved report runs in there and may change the table.
  const int row = SelectedRow();
  QTreeWidgetItem* item = tree_->topLevelItem(row);
  if (row < 0 || !item || tree_->columnCount() == 0) return;
  // Scrolling comes before measuring: the cell's rectangle is only right for the final scroll
  // position.
  tree_->scrollToItem(item);
  const QRect cell = tree_->visualItemRect(item);
  const QHeaderView* header = tree_->header();
  row_ = row;
  for (int c = 0; c < tree_->columnCount(); ++c) {
    auto* box = new QLineEdit(tree_->viewport());
    box->setFont(tree_->font());
    SingleLineGuard::Install(box);
    box->setText(item->text(c));  // the cell as the table shows it
    // Over the cell, one pixel beyond it above and below.
    box->setGeometry(header->sectionViewportPosition(c), cell.top() - 1, header->sectionSize(c),
                     cell.height() + 2);
    box->installEventFilter(this);
    box->show();
    boxes_.push_back(box);
  }
  // Out of the Tab order while the boxes are open.
  tablePolicy_ = tree_->focusPolicy();
  tree_->setFocusPolicy(Qt::ClickFocus);

  int focus = -1;
  // The remembered column may lie past the last box if the table has fewer columns now.
  if (remembered_ >= 0 && remembered_ < static_cast<int>(boxes_.size())) {
    focus = remembered_;
  } else {
    const QPoint at = pointer ? *pointer : tree_->viewport()->mapFromGlobal(QCursor::pos());
    for (size_t c = 0; c < boxes_.size() && focus < 0; ++c) {
      if (boxes_[c]->geometry().contains(at)) focus = static_cast<int>(c);
    }
    if (focus < 0) focus = 0;
  }
  boxes_[static_cast<size_t>(focus)]->setFocus(Qt::OtherFocusReason);
  if (reports_.opened) reports_.opened(row);
}

void StringTableEditor::Close(bool save) {
  if (!IsOpen()) return;
  // Taken before the saved report and the focus change below, either of which could move the focus
  // away from the box.
  const int focused = FocusedBox();
  const int row = row_;
  if (save && reports_.saved) {
    std::vector<QString> texts;
    texts.reserve(boxes_.size());
    for (const QLineEdit* box : boxes_) texts.push_back(box->text());
    reports_.saved(row, texts);
  }
  if (focused >= 0) remembered_ = focused;
  std::vector<QLineEdit*> boxes;
  // Emptying boxes_ first makes IsOpen() false before the focus moves and the boxes hide, so a
  // Close called from those events returns at once.
  boxes.swap(boxes_);
  row_ = -1;
  tree_->setFocusPolicy(tablePolicy_);
  tree_->setFocus(Qt::OtherFocusReason);
  // The boxes may be inside their own key handling: they go once it is over.
  for (QLineEdit* box : boxes) {
    box->removeEventFilter(this);
    box->hide();
    box->deleteLater();
  }
  // The guarded pointer goes null if the editor is deleted before the posted call runs.
  QPointer<StringTableEditor> self(this);
  PostCall(tree_, [self, row] {
    if (self && self->reports_.closed) self->reports_.closed(row);
  });
}

void StringTableEditor::Post(void (StringTableEditor::*step)(int), int argument) {
  QPointer<StringTableEditor> self(this);
  PostCall(tree_, [self, step, argument] {
    // Checked when the step runs, not when it is posted: Detach may come in between.
    if (self && self->attached_) (self.data()->*step)(argument);
  });
}

void StringTableEditor::ReopenOn(int row) {
  const int last = std::max(0, tree_->topLevelItemCount() - 1);
  // Clamping keeps Up on the first row (-1 becomes 0) and Down on the last of three (3 becomes 2)
  // on the same row. An empty table has no item 0, and Open then finds nothing selected.
  if (QTreeWidgetItem* item = tree_->topLevelItem(std::clamp(row, 0, last))) {
    tree_->setCurrentItem(item);
    item->setSelected(true);
  }
  Open();
}

void StringTableEditor::ReopenOnSelected(int) { Open(); }

bool StringTableEditor::TableKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Open();
      return true;
    case Qt::Key_Escape:
      if (!IsOpen()) return false;
      Close(false);
      return true;
    default:
      if (IsOpen()) {
        // Closing now saves under the row being left. The posted step reads the selection after
        // the table has acted on the key, so Down reopens one row further.
        Close(true);
        Post(&StringTableEditor::ReopenOnSelected, 0);
      }
      return false;  // the table handles the key itself
  }
}

bool StringTableEditor::BoxKey(int key) {
  // Close resets row_ to -1, so the row is kept here for the reopening.
  const int row = row_;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Close(true);
      Post(&StringTableEditor::ReopenOn, row);
      return true;
    case Qt::Key_Up:
      Close(true);
      Post(&StringTableEditor::ReopenOn, row - 1);
      return true;
    case Qt::Key_Down:
      Close(true);
      Post(&StringTableEditor::ReopenOn, row + 1);
      return true;
    case Qt::Key_Escape:
      Close(false);
      return true;
    default:
      return false;  // edits the box's text
  }
}

bool StringTableEditor::eventFilter(QObject* watched, QEvent* event) {
  if (!attached_) return false;
  const QEvent::Type type = event->type();
  if (watched == tree_) {
    if (type != QEvent::KeyPress) return false;
    // A key a box left unhandled comes up here; it is the box's, not the
    // table's, so the table does not act on it.
    if (FocusedBox() >= 0) return true;
    // A key passed up from some other child of the table is not the table's own either.
    if (tree_->window()->focusWidget() != tree_) return false;
    return TableKey(static_cast<QKeyEvent*>(event)->key());
  }
  // Compared, not asked: while the table is being destroyed it is no
  // longer a table when its children's last events arrive.
  if (watched == viewport_) {
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      Close(true);
      // Must follow Close, which stores the focused column in remembered_.
      remembered_ = -1;
      return false;  // the table selects the row under the press
    }
    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
      if (!tree_->itemAt(mouse->position().toPoint())) return false;
      // The first press of the double click has already cleared the remembered column, so the box
      // under this point gets the focus.
      Open(mouse->position().toPoint());
      return true;
    }
    return false;
  }
  // Boxes already closed are no longer in the list, so their late key events are not acted on.
  if (type == QEvent::KeyPress && std::find(boxes_.begin(), boxes_.end(), watched) != boxes_.end()) {
    return BoxKey(static_cast<QKeyEvent*>(event)->key());
  }
  return false;
}
