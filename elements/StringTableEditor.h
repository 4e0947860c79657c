#pragma once
// The in-place editor of a string table: one single-line edit box per
// column, laid over the selected row's cells. It opens on a double click on
// a row or on Enter in the table; Enter, Up and Down in a box save and
// reopen (on the same, the previous or the next row, the same column
// focused); Esc discards; a left press in the table saves and forgets the
// remembered column; any other key in the table saves and, once the table
// has handled it, reopens on the row then selected. Nothing else closes it.
// While it is open the table is out of the Tab order and its boxes stand in
// the table's place there (the form walks them), so Tab goes on from the
// last box to the form's next control.
//
// It works on the table's widget alone (rows, selection, the texts shown)
// and reports to the table element through the callbacks it is given.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QTreeWidget;

class StringTableEditor : public QObject {
 public:
  struct Reports {
    // The boxes closed with saving: their texts, one per column, for `row`.
    std::function<void(int row, const std::vector<QString>& texts)> saved;
    // The boxes opened on `row`.
    std::function<void(int row)> opened;
    // The boxes on `row` closed; posted, after the closing message.
    std::function<void(int row)> closed;
  };

  StringTableEditor(QTreeWidget* tree, Reports reports);

  // The table element is going; the editor does nothing from now on.
  void Detach();

  bool IsOpen() const { return !boxes_.empty(); }
  // The row the boxes are open on, or -1.
  int EditedRow() const { return IsOpen() ? row_ : -1; }
  // The column whose box had the focus when the boxes last closed, or -1.
  int RememberedColumn() const { return remembered_; }
  const std::vector<QLineEdit*>& Boxes() const { return boxes_; }

  // Opens the boxes on the selected row (closing open ones first, saving).
  // The focus goes to the remembered column's box, else to the box under
  // the pointer (`pointer` in viewport coordinates, or the mouse cursor),
  // else to the first box. With no row selected nothing opens.
  void Open(std::optional<QPoint> pointer = std::nullopt);
  // Closes the boxes, writing their texts into the row's cells when `save`.
  void Close(bool save);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TableKey(int key);
  bool BoxKey(int key);
  // Runs `step` from the event loop, after the message being handled.
  void Post(void (StringTableEditor::*step)(int), int argument);
  void ReopenOn(int row);
  void ReopenOnSelected(int unused);
  int FocusedBox() const;
  int SelectedRow() const;

  Reports reports_;
  bool attached_ = true;
  QTreeWidget* tree_;
  QWidget* viewport_;
  std::vector<QLineEdit*> boxes_;
  int row_ = -1;
  int remembered_ = -1;
  Qt::FocusPolicy tablePolicy_ = Qt::StrongFocus;
};
