// The string table on its own, in a plain window: rows from texts, the Rows
// view, and what outlives what.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "ArrayView.h"
#include "DeferredInit.h"
#include "Probe.h"
#include "QtText.h"
#include "StringTableEditor.h"
#include "TQWStringTable.h"
#include "TQWWin.h"
#include "ModelState.h"

namespace {
// The least window a table can live in: it supplies a bare QWidget as its control and a size with
// room for the 300 by 200 table at (10, 10).
class PlainWindow : public TQWWin {
 public:
  PlainWindow() : TQWWin(nullptr) {
    Width = 400;
    Height = 300;
  }

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override { return new QWidget(parentWidget); }
};

// Builds a shown window with a two-column, editable table. Columns "A" and "B" decide how many
// cells each row keeps, so the expected rows in the tests have two cells.
class StringTableTest : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    SetEventDelivery(true);
    window = std::make_unique<PlainWindow>();
    // The window is initialised before the table, which is created with it as parent and needs its
    // control to be there.
    window->Init();
    table = std::make_unique<TQWStringTable>(window.get());
    table->Left = 10;
    table->Top = 10;
    table->Width = 300;
    table->Height = 200;
    table->Columns = "A=50\r\nB=60";
    table->Editing = true;
    table->Init();
    window->Control()->show();
    // Clicks and item rectangles depend on a laid-out, visible window, so no test starts before it
    // is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Control()));
  }
  // The table goes first, while its parent window still exists. A test may already have reset it,
  // and a second reset does nothing.
  void TearDown() override {
    table.reset();
    window.reset();
  }

  std::shared_ptr<ArrayView> RowsView() {
    TData v;
    table->Rows(v, 2);
    EXPECT_EQ(v.Kind(), kArrayView);
    return v.view;
  }

  // Takes the value by copy because doAddRow wants a reference it can write to, which a temporary
  // such as TData::String("a") cannot give.
  void AddRow(TData v) { table->doAddRow(v, 0); }

  std::unique_ptr<PlainWindow> window;
  std::unique_ptr<TQWStringTable> table;
};

TEST_F(StringTableTest, RowsAreCutIntoTheColumnsAndShown) {
  AddRow(TData::String("x;y;z"));   // the extra field is dropped
  AddRow(TData::String("only"));    // the missing one stays empty
  AddRow(TData::Integer(12));       // read as text
  AddRow(TData::Null());            // an empty row
  ASSERT_EQ(table->RowCount(), 4);
  EXPECT_EQ(table->RowCells(0), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(table->RowCells(1), (std::vector<std::string>{"only", ""}));
  EXPECT_EQ(table->RowCells(2), (std::vector<std::string>{"12", ""}));
  EXPECT_EQ(table->RowCells(3), (std::vector<std::string>{"", ""}));
  // The cells are checked a second time in the widget, as the stored rows and the tree items could
  // drift apart.
  QTreeWidget* tree = table->Table();
  ASSERT_EQ(tree->topLevelItemCount(), 4);
  EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("y"));
  EXPECT_EQ(tree->header()->sectionSize(0), 50);
  EXPECT_EQ(tree->header()->sectionSize(1), 60);
}

TEST_F(StringTableTest, AddRowPrefersItsLinkedDataPoint) {
  Answer answer(TData::String("p;q"));
  Link<&Answer::Give>(table->StringData, &answer);
  AddRow(TData::String("ignored"));
  EXPECT_EQ(table->RowCells(0), (std::vector<std::string>{"p", "q"}));
}

TEST_F(StringTableTest, RowsViewGetsCountsSetsAndAppendsWithinBounds) {
  auto rows = RowsView();
  EXPECT_EQ(rows->Count(), 0);
  TData item;
  EXPECT_FALSE(rows->Get(0, item));
  // The table's texts are in code page 1251, while this source is UTF-8. Both the input and the
  // expected text are converted, so the comparison is byte for byte.
  rows->Append(TData::String(Cp1251FromUtf8("Молоко;10")));
  rows->Append(TData::String("b"));
  EXPECT_EQ(rows->Count(), 2);
  ASSERT_TRUE(rows->Get(0, item));
  EXPECT_EQ(item.Kind(), kString);
  EXPECT_EQ(item.text, Cp1251FromUtf8("Молоко;10"));
  ASSERT_TRUE(rows->Get(1, item));
  EXPECT_EQ(item.text, "b;");  // every column, joined
  // Set cuts its text like a new row does: "c;d;e" loses the third field and reads back as "c;d".
  // The widget must follow at once.
  EXPECT_TRUE(rows->Set(1, TData::String("c;d;e")));
  ASSERT_TRUE(rows->Get(1, item));
  EXPECT_EQ(item.text, "c;d");
  EXPECT_EQ(table->Table()->topLevelItem(1)->text(0), QStringLiteral("c"));
  // Two rows exist, so 2 and -1 lie just outside. The failed calls must leave the count at 2.
  EXPECT_FALSE(rows->Set(2, TData::String("x")));
  EXPECT_FALSE(rows->Set(-1, TData::String("x")));
  EXPECT_FALSE(rows->Get(2, item));
  EXPECT_FALSE(rows->Get(-1, item));
  EXPECT_EQ(rows->Count(), 2);
}

TEST_F(StringTableTest, AWiderSeparatorJoinsWholeAndCutsAtItsFirstCharacter) {
  table->Separator = "|+";
  // The cut happens at "|" alone, giving "a" and "b+c"; the "+" stays in the text. Joining puts
  // the whole "|+" between them, so the text read back differs from the text added.
  AddRow(TData::String("a|b+c"));
  std::string text;
  ASSERT_TRUE(table->RowText(0, text));
  EXPECT_EQ(text, "a|+b+c");
}

TEST_F(StringTableTest, ViewAndPostedStepsOutlivingTheTableDoNothing) {
  AddRow(TData::String("a;b"));
  auto rows = RowsView();
  // The editor opens on the selected row, so a row has to be selected first.
  table->SelectRow(0);
  table->Editor()->Open();
  ASSERT_TRUE(table->Editor()->IsOpen());
  QTest::keyClick(table->Editor()->Boxes().at(0), Qt::Key_Return);  // posts the reopen
  // Destroys the table while the step posted by the Return key is still waiting in the event
  // queue.
  table.reset();
  // Several passes, since a posted step may itself post another one; none of them may touch the
  // destroyed table.
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
  TData item;
  EXPECT_FALSE(rows->Get(0, item));
  EXPECT_EQ(rows->Count(), 0);
  rows->Append(TData::String("x"));
}

TEST_F(StringTableTest, LeftClickAndHeaderClickReportTheirIndex) {
  Probe clicks, columns;
  Link<&Probe::doNote>(table->onClick, &clicks);
  Link<&Probe::doNote>(table->onColumnClick, &columns);
  AddRow(TData::String("a;b"));
  AddRow(TData::String("c;d"));
  QTreeWidget* tree = table->Table();
  // Row 1 is clicked, not row 0, so a report that is always zero would be noticed.
  const QRect second = tree->visualItemRect(tree->topLevelItem(1));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, second.center());
  QHeaderView* header = tree->header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  ASSERT_EQ(clicks.seen.size(), 1u);
  EXPECT_EQ(clicks.seen[0].integer, 1);
  ASSERT_EQ(columns.seen.size(), 1u);
  EXPECT_EQ(columns.seen[0].integer, 1);
  // The header click that followed must not move the selection made by the row click.
  EXPECT_EQ(table->SelectedRow(), 1);
}
}  // namespace
