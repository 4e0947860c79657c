#pragma once
// A table of text cells in report view: columns from a list of titles, rows
// added from separated texts, read and written through an ArrayView, and
// edited in place by a row of edit boxes laid over the selected row.

#include <QPoint>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "StringTableEditor.h"
#include "TQWWin.h"

class QTreeWidget;
class QTreeWidgetItem;
class TextItemsView;

class TQWStringTable : public TQWWin {
 public:
  explicit TQWStringTable(TQWWin* parent);
  ~TQWStringTable() override;

  // Settings, applied by Init.
  // One line per column, lines separated by CR LF: "Title=width". The
  // width is 80 when nothing follows "=", and never below 5.
  std::string Columns;
  std::string Separator = ";";
  bool Editing = false;      // in-place cell editing
  bool GridLines = false;
  bool RowSelect = true;     // the whole row is selected
  bool AlwaysShowSelection = true;
  bool HotTrack = true;      // the row under the pointer is underlined
  bool InfoTips = true;      // a cell's whole text as its tip

  // doAddRow (0): appends one row from the argument, read as text.
  void doAddRow(TData& value, uint16_t index);
  // Rows (2): an ArrayView over the rows.
  void Rows(TData& value, uint16_t index);

  // Fired with the row index (or -1) on a left click, with the column index
  // on a click on a column header, and with the row index when the editor
  // opens and, posted, after it has closed.
  TEventLink onClick;
  TEventLink onColumnClick;
  TEventLink onEditStart;
  TEventLink onEditEnd;
  // Where doAddRow reads its text from when linked.
  TEventLink StringData;

  int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
  int32_t ColumnCount() const { return static_cast<int32_t>(titles_.size()); }
  const std::vector<std::string>& ColumnTitles() const { return titles_; }
  const std::vector<int32_t>& ColumnWidths() const { return widths_; }
  // The cells of a row, one per column; empty for a row outside the table.
  std::vector<std::string> RowCells(int32_t row) const;
  // The row's cells joined by the separator; false outside the table.
  bool RowText(int32_t row, std::string& out) const;

  void AddRow(const std::string& text);
  bool SetRow(int32_t row, const std::string& text);
  bool SetCell(int32_t row, int32_t column, const std::string& text);

  // The selected row, or -1.
  int32_t SelectedRow() const;
  void SelectRow(int32_t row);

  QTreeWidget* Table() const;
  // The in-place editor, null until Init or without editing.
  StringTableEditor* Editor() const { return editor_; }

  bool TakesFocus() const override { return true; }
  // The open cell boxes, which take the table's place in the tab sequence.
  std::vector<QWidget*> InnerTabStops() const override;

  // Splits a column list ("Title=width" lines) into titles and widths.
  static void ParseColumns(const std::string& columns, std::vector<std::string>& titles,
                           std::vector<int32_t>& widths);

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyColor() override;
  void ApplyBorder() override;

 private:
  void ShowCells(int32_t row);
  void FillItem(QTreeWidgetItem* item, int32_t row);

  std::vector<std::string> titles_;
  std::vector<int32_t> widths_;
  std::vector<std::vector<std::string>> rows_;
  std::shared_ptr<TextItemsView> view_;
  QPointer<StringTableEditor> editor_;  // lives with the table widget
};

QW_METHOD_INDEX(&TQWStringTable::doAddRow, 0);
QW_METHOD_INDEX(&TQWStringTable::Rows, 2);
