/*
 * Keeps the cells in rows_ as Windows-1251 text and mirrors them into a Qt tree, where the
 * top-level item at index n shows row n. Rows may be added before Init: they are only stored, and
 * CreateControl fills the items when it builds the widget. After that a write goes to rows_ first
 * and ShowCells then refreshes the item. The shared view and the in-place editor write through the
 * same row and cell methods, so the widget and the stored rows stay in step.
 */
#include "TQWStringTable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

#include "QtText.h"
#include "StringTableDelegate.h"
#include "StringTableEditor.h"
#include "TextItemsView.h"
#include "LineCutting.h"
#include "TextRules.h"

namespace {
constexpr int32_t kDefaultColumnWidth = 80;
constexpr int32_t kMinColumnWidth = 5;
constexpr int32_t kMaxColumnWidth = 32767;  // beyond this no header can draw
}  // namespace

TQWStringTable::TQWStringTable(TQWWin* parent)
    : TQWWin(parent),
      view_(std::make_shared<TextItemsView>(TextItemsView::Access{
          .get = [this](int32_t row, std::string& out) { return RowText(row, out); },
          .count = [this] { return RowCount(); },
          .set = [this](int32_t row, std::string text) { return SetRow(row, text); },
          .append = [this](std::string text) { AddRow(text); },
      })) {
  Color = clWindow;
  Border = 0;
}

TQWStringTable::~TQWStringTable() {
  // Both hold callbacks into this object. The view may have other holders, and the editor lives
  // with the tree, which the base destructor deletes after the members here are gone.
  view_->Detach();
  if (editor_) editor_->Detach();
}

// Cuts each line at its first "=". "Name=120" gives 120, "Name" and "Name=" give 80, and "Name=3"
// or "Name=x" give 5, since digits are read up to the first other character and the result is
// raised to the minimum.
void TQWStringTable::ParseColumns(const std::string& columns, std::vector<std::string>& titles,
                                  std::vector<int32_t>& widths) {
  titles.clear();
  widths.clear();
  for (const std::string_view line : CutIntoLines(columns)) {
    const std::size_t eq = line.find('=');
    titles.emplace_back(line.substr(0, eq));
    int32_t width = kDefaultColumnWidth;
    if (eq != std::string::npos && eq + 1 < line.size()) {
      int64_t number = 0;
      for (std::size_t i = eq + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        // Capping at each digit keeps a long number from overflowing: once at 32767, further
        // digits leave it there.
        number = std::min<int64_t>(number * 10 + (line[i] - '0'), kMaxColumnWidth);
      }
      width = std::max<int32_t>(static_cast<int32_t>(number), kMinColumnWidth);
    }
    widths.push_back(width);
  }
}

QTreeWidget* TQWStringTable::Table() const { return static_cast<QTreeWidget*>(Control()); }

QWidget* TQWStringTable::CreateControl(QWidget* parentWidget) {
  auto* tree = new QTreeWidget(parentWidget);
  ParseColumns(Columns, titles_, widths_);
  tree->setColumnCount(ColumnCount());
  QStringList headers;
  for (const std::string& title : titles_) headers << FromCp1251(title);
  tree->setHeaderLabels(headers);
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionsClickable(true);
  header->setMinimumSectionSize(kMinColumnWidth);
  for (int c = 0; c < ColumnCount(); ++c) header->resizeSection(c, widths_[static_cast<size_t>(c)]);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(RowSelect);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setSelectionBehavior(RowSelect ? QAbstractItemView::SelectRows
                                       : QAbstractItemView::SelectItems);
  // Qt's own item editing stays off; StringTableEditor does the editing when Editing is set.
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setDragEnabled(false);
  tree->setMouseTracking(HotTrack);
  tree->viewport()->setAttribute(Qt::WA_Hover, HotTrack);
  tree->setItemDelegate(new StringTableDelegate(HotTrack, tree));
  tree->setFocusPolicy(Qt::StrongFocus);
  if (GridLines) {
    tree->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid palette(mid); }"));
  }

  // The tree is the context object, so these connections end with the widget.
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [this](QTreeWidgetItem* item, int) {
    if (!Table()) return;
    FireEvent(onClick, TData::Integer(Table()->indexOfTopLevelItem(item)));
  });
  QObject::connect(header, &QHeaderView::sectionClicked, tree,
                   [this](int column) { FireEvent(onColumnClick, TData::Integer(column)); });

  for (int32_t row = 0; row < RowCount(); ++row) FillItem(new QTreeWidgetItem(tree), row);
  if (Editing) {
    editor_ = new StringTableEditor(
        tree, {.saved =
                   [this](int row, const std::vector<QString>& texts) {
                     // SetCell refuses a column outside the table, so surplus texts are dropped.
                     for (size_t c = 0; c < texts.size(); ++c) {
                       SetCell(row, static_cast<int32_t>(c), ToCp1251(texts[c]));
                     }
                   },
               .opened = [this](int row) { FireEvent(onEditStart, TData::Integer(row)); },
               .closed = [this](int row) { FireEvent(onEditEnd, TData::Integer(row)); }});
  }
  return tree;
}

// The base call puts the background colours into the palette first; the selection colours are then
// added to a copy of it.
void TQWStringTable::ApplyColor() {
  TQWWin::ApplyColor();
  QWidget* w = Control();
  if (!w) return;
  // The selection stays shown, in its active colours, when the table has no
  // focus.
  QPalette pal = w->palette();
  if (AlwaysShowSelection) {
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    }
  }
  w->setPalette(pal);
}

void TQWStringTable::ApplyBorder() {
  auto* tree = Table();
  if (!tree) return;
  switch (Border) {
    case 0:
      tree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      break;
    case 1:
      tree->setFrameStyle(QFrame::Box | QFrame::Plain);
      tree->setLineWidth(1);
      break;
    // Other values keep the frame the widget was created with.
    default:
      break;
  }
}

void TQWStringTable::doAddRow(TData& value, uint16_t) { AddRow(PullString(value, StringData, "")); }

void TQWStringTable::Rows(TData& value, uint16_t) { value = TData::View(view_); }

std::vector<std::string> TQWStringTable::RowCells(int32_t row) const {
  if (row < 0 || row >= RowCount()) return {};
  return rows_[static_cast<size_t>(row)];
}

bool TQWStringTable::RowText(int32_t row, std::string& out) const {
  if (row < 0 || row >= RowCount()) return false;
  out = JoinRowCells(rows_[static_cast<size_t>(row)], Separator);
  return true;
}

void TQWStringTable::AddRow(const std::string& text) {
  // Before Init the titles are not parsed yet, but their number is needed to cut the row: with
  // Columns "A=50\r\nB" the text is cut for two columns. CreateControl parses Columns again.
  if (titles_.empty() && widths_.empty() && !Control()) ParseColumns(Columns, titles_, widths_);
  rows_.push_back(CutIntoCells(text, Separator, titles_.size()));
  if (QTreeWidget* tree = Table()) {
    // The new item appends itself to the tree, so its index equals that of the row just pushed.
    new QTreeWidgetItem(tree);
    ShowCells(RowCount() - 1);
  }
}

// Replaces the whole row; an index outside the table changes nothing. Before Init only the stored
// cells change, as ShowCells finds no tree.
bool TQWStringTable::SetRow(int32_t row, const std::string& text) {
  if (row < 0 || row >= RowCount()) return false;
  rows_[static_cast<size_t>(row)] = CutIntoCells(text, Separator, titles_.size());
  ShowCells(row);
  return true;
}

bool TQWStringTable::SetCell(int32_t row, int32_t column, const std::string& text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return false;
  rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
  ShowCells(row);
  return true;
}

void TQWStringTable::ShowCells(int32_t row) {
  QTreeWidget* tree = Table();
  if (!tree) return;
  if (QTreeWidgetItem* item = tree->topLevelItem(row)) FillItem(item, row);
}

// Reads one cell per column unchecked, so the row has to hold at least ColumnCount() cells.
void TQWStringTable::FillItem(QTreeWidgetItem* item, int32_t row) {
  const auto& cells = rows_[static_cast<size_t>(row)];
  for (int c = 0; c < ColumnCount(); ++c) {
    const QString text = FromCp1251(cells[static_cast<size_t>(c)]);
    item->setText(c, text);
    if (InfoTips) item->setToolTip(c, text);
  }
}

int32_t TQWStringTable::SelectedRow() const {
  QTreeWidget* tree = Table();
  if (!tree) return -1;
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  return selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.front());
}

void TQWStringTable::SelectRow(int32_t row) {
  QTreeWidget* tree = Table();
  if (!tree) return;
  // The answer is null for an index outside the table, which leaves the selection as it was.
  QTreeWidgetItem* item = tree->topLevelItem(row);
  if (!item) return;
  tree->setCurrentItem(item);
  item->setSelected(true);
}

std::vector<QWidget*> TQWStringTable::InnerTabStops() const {
  if (!editor_) return {};
  const std::vector<QLineEdit*>& boxes = editor_->Boxes();
  return {boxes.begin(), boxes.end()};
}
