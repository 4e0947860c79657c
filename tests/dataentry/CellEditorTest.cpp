// The table's in-place editor inside the data entry window, driven by real
// mouse and key input: what opens and closes the boxes, what is saved, and
// what "Set data" then sends.
#include "DataEntryFixture.h"

namespace {
// Every test starts with the four filled rows, the window visible and no box open. The fill comes
// from a timer, so it has to be awaited before a test can address a row.
class CellEditorTest : public DataEntryTest {
 protected:
  void SetUp() override {
    DataEntryTest::SetUp();
    WaitForFill();
    Show();
  }

  std::string Line(int row) const {
    std::string text;
    table()->RowText(row, text);
    return text;
  }
};

TEST_F(CellEditorTest, DoubleClickLaysOneBoxOverEachCellOfTheRow) {
  DoubleClickCell(1, 1);
  const QRect row = tree()->visualItemRect(tree()->topLevelItem(1));
  const QHeaderView* header = tree()->header();
  ASSERT_EQ(editor()->Boxes().size(), 3u);
  const QString texts[] = {QString::fromUtf8("Мясо"), "20", "65534"};
  for (int c = 0; c < 3; ++c) {
    // A box is as wide as its column and one pixel taller than the row at the top and at the
    // bottom: a row at 20 with height 18 gets boxes at 19 with height 20.
    EXPECT_EQ(Box(c)->geometry(), QRect(header->sectionViewportPosition(c), row.top() - 1,
                                        header->sectionSize(c), row.height() + 2));
    EXPECT_EQ(Box(c)->text(), texts[c]);
    EXPECT_TRUE(Box(c)->isVisible());
  }
  EXPECT_EQ(FocusedBox(), 1);  // the box under the pointer
  EXPECT_EQ(table()->SelectedRow(), 1);
}

TEST_F(CellEditorTest, WhileOpenTheTableIsOutOfTheTabOrder) {
  // The policy is a set of flags, so the mask looks at the Tab bit alone and says nothing about
  // focus by click.
  EXPECT_TRUE(tree()->focusPolicy() & Qt::TabFocus);
  DoubleClickCell(0, 0);
  EXPECT_FALSE(tree()->focusPolicy() & Qt::TabFocus);
  KeyInFocusedBox(Qt::Key_Escape);
  EXPECT_TRUE(tree()->focusPolicy() & Qt::TabFocus);
}

TEST_F(CellEditorTest, TabWalksTheOpenBoxesAndTheButtonInPlaceOfTheTable) {
  QWidget* button = scheme->SetDataButton->Control();
  // With the editor closed, Tab from the button reaches the table. This is the place in the chain
  // that the boxes take over below.
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Tab);
  EXPECT_EQ(form()->focusWidget(), tree());

  DoubleClickCell(0, 0);
  ASSERT_EQ(FocusedBox(), 0);
  const auto focusAfter = [&](Qt::Key key) {
    // The key goes to whatever holds the focus now, so each call continues the walk from where the
    // last one ended and the order of the checks matters.
    QTest::keyClick(form()->focusWidget(), key);
    return form()->focusWidget();
  };
  EXPECT_EQ(focusAfter(Qt::Key_Tab), Box(1));
  EXPECT_EQ(focusAfter(Qt::Key_Tab), Box(2));
  EXPECT_EQ(focusAfter(Qt::Key_Tab), button) << "on from the last box to the button";
  EXPECT_EQ(focusAfter(Qt::Key_Backtab), Box(2)) << "and back";
  EXPECT_EQ(focusAfter(Qt::Key_Backtab), Box(1));
  EXPECT_EQ(focusAfter(Qt::Key_Backtab), Box(0));
  EXPECT_EQ(focusAfter(Qt::Key_Backtab), button);
  EXPECT_EQ(focusAfter(Qt::Key_Tab), Box(0)) << "the table's place holds its boxes";
  // Neither moving between boxes nor leaving them for the button closes the editor.
  EXPECT_TRUE(editor()->IsOpen());
  EXPECT_EQ(editor()->EditedRow(), 0);
}

TEST_F(CellEditorTest, APastedListKeepsItsFirstLineInTheCell) {
  QGuiApplication::clipboard()->setText(
      QStringLiteral("Apples\r\nPears\r\nPlums"));
  DoubleClickCell(0, 0);
  // Selecting everything first makes the paste replace the old name instead of adding to it.
  QTest::keyClick(Box(0), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Box(0), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Box(0)->text(), QStringLiteral("Apples"));
  KeyInFocusedBox(Qt::Key_Return);
  TurnEventLoop();
  PressSetData();
  // Four lines for four rows; the row keeps its value and colour.
  ASSERT_EQ(sink.seen.size(), 1u);
  // A line break kept in the cell would split the row in two in the sent string, where \r\n ends a
  // row. The space after 255 belongs to the filled data and must survive.
  EXPECT_EQ(sink.seen[0].text,
            Cp("Apples;10;255 \r\nМясо;20;65534\r\nРыба;30;48896 \r\nОвощи;40;16744448\r\n"));
}

TEST_F(CellEditorTest, EnterSavesAndReopensOnTheSameRowAndColumn) {
  DoubleClickCell(0, 1);
  TypeIntoFocusedBox("55");
  KeyInFocusedBox(Qt::Key_Return);
  // The save is done before the key call returns, but the boxes come back through a posted step,
  // so the event loop has to turn before they can be checked.
  EXPECT_EQ(table()->RowCells(0)[1], "55");
  TurnEventLoop();
  ASSERT_TRUE(editor()->IsOpen());
  EXPECT_EQ(editor()->EditedRow(), 0);
  EXPECT_EQ(FocusedBox(), 1);
  EXPECT_EQ(Box(1)->text(), QStringLiteral("55"));
}

TEST_F(CellEditorTest, AnEditSavedWithEnterIsSentOneStillOpenIsNot) {
  DoubleClickCell(0, 1);
  TypeIntoFocusedBox("55");
  KeyInFocusedBox(Qt::Key_Return);
  TurnEventLoop();
  TypeIntoFocusedBox("77");  // reopened, typed, not saved
  PressSetData();
  ASSERT_EQ(sink.seen.size(), 1u);
  // "Set data" reads the table's cells, not the boxes, so the saved 55 goes out and the open 77
  // does not.
  EXPECT_EQ(sink.seen[0].text,
            Cp("Молоко;55;255 \r\nМясо;20;65534\r\nРыба;30;48896 \r\nОвощи;40;16744448\r\n"));
  // "Set data" and hiding leave the boxes as they were.
  EXPECT_TRUE(editor()->IsOpen());
  EXPECT_EQ(Box(1)->text(), QStringLiteral("77"));
  EXPECT_EQ(table()->RowCells(0)[1], "55");
}

TEST_F(CellEditorTest, CloseBoxLeavesTheBoxesOpenAndSavedEditsGoWithTheNextSetData) {
  DoubleClickCell(2, 0);
  TypeIntoFocusedBox(QString::fromUtf8("Хлеб"));
  KeyInFocusedBox(Qt::Key_Return);
  TurnEventLoop();
  form()->close();
  TurnEventLoop();
  EXPECT_FALSE(form()->isVisible());
  EXPECT_TRUE(sink.seen.empty());
  // Hiding the window does not end the edit. The name saved with Enter is already in the table,
  // which is why the next press sends it.
  EXPECT_TRUE(editor()->IsOpen());
  Show();
  PressSetData();
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_EQ(sink.seen[0].text,
            Cp("Молоко;10;255 \r\nМясо;20;65534\r\nХлеб;30;48896 \r\nОвощи;40;16744448\r\n"));
}

TEST_F(CellEditorTest, EscInABoxDiscardsTheRowsTyping) {
  DoubleClickCell(1, 0);
  TypeIntoFocusedBox("gone");
  QTest::keyClick(Box(0), Qt::Key_Tab);  // on to the next box of the row
  ASSERT_EQ(FocusedBox(), 1);
  TypeIntoFocusedBox("gone too");
  QTest::keyClick(Box(1), Qt::Key_PageDown);  // left by the box, not taken by the table
  EXPECT_EQ(table()->SelectedRow(), 1);
  ASSERT_TRUE(editor()->IsOpen());
  KeyInFocusedBox(Qt::Key_Escape);
  EXPECT_FALSE(editor()->IsOpen());
  // Tab between boxes saved nothing, so Esc drops the typing of both: the cells in columns 0 and 1
  // still hold their old texts.
  EXPECT_EQ(table()->RowCells(1), (std::vector<std::string>{Cp("Мясо"), "20", "65534"}));
  EXPECT_EQ(form()->focusWidget(), tree());
  TurnEventLoop();
  EXPECT_FALSE(editor()->IsOpen());  // nothing reopens
}

TEST_F(CellEditorTest, UpAndDownMoveTheBoxesKeepingTheColumn) {
  DoubleClickCell(1, 2);
  TypeIntoFocusedBox("1");
  KeyInFocusedBox(Qt::Key_Down);
  EXPECT_EQ(table()->RowCells(1)[2], "1");  // saved before moving
  // The move to the next row is posted too. Without a turn of the loop the checks would run before
  // the boxes are open on row 2.
  TurnEventLoop();
  ASSERT_TRUE(editor()->IsOpen());
  EXPECT_EQ(editor()->EditedRow(), 2);
  EXPECT_EQ(table()->SelectedRow(), 2);
  EXPECT_EQ(FocusedBox(), 2);
  EXPECT_EQ(Box(2)->text(), QStringLiteral("48896 "));

  KeyInFocusedBox(Qt::Key_Up);
  TurnEventLoop();
  KeyInFocusedBox(Qt::Key_Up);
  TurnEventLoop();
  EXPECT_EQ(editor()->EditedRow(), 0);
  EXPECT_EQ(FocusedBox(), 2);
  KeyInFocusedBox(Qt::Key_Up);  // at the first row it stays there
  TurnEventLoop();
  EXPECT_EQ(editor()->EditedRow(), 0);
  // Three presses lead from row 0 to row 3; the other two must leave the boxes there.
  for (int i = 0; i < 5; ++i) {
    KeyInFocusedBox(Qt::Key_Down);
    TurnEventLoop();
  }
  EXPECT_EQ(editor()->EditedRow(), 3);  // and at the last one
  EXPECT_EQ(FocusedBox(), 2);
}

TEST_F(CellEditorTest, APressInTheTableSavesAndForgetsTheColumn) {
  DoubleClickCell(0, 2);
  TypeIntoFocusedBox("9");
  // One press does three things: it saves the open row, closes the boxes and selects row 3.
  QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
  EXPECT_FALSE(editor()->IsOpen());
  EXPECT_EQ(table()->RowCells(0)[2], "9");
  // -1 stands for no remembered column. Were 2 still remembered, the double click below would
  // focus box 2 and not the one under the pointer.
  EXPECT_EQ(editor()->RememberedColumn(), -1);
  EXPECT_EQ(table()->SelectedRow(), 3);
  // Opened again by a double click, the box under the pointer has the focus.
  QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
  ASSERT_TRUE(editor()->IsOpen());
  EXPECT_EQ(FocusedBox(), 0);
}

TEST_F(CellEditorTest, EnterInTheTableOpensOnTheRememberedColumn) {
  DoubleClickCell(1, 2);
  KeyInFocusedBox(Qt::Key_Escape);  // remembers column 2
  EXPECT_EQ(editor()->RememberedColumn(), 2);
  // A key has no pointer position, so the remembered column decides which box gets the focus.
  QTest::keyClick(tree(), Qt::Key_Return);
  ASSERT_TRUE(editor()->IsOpen());
  EXPECT_EQ(editor()->EditedRow(), 1);
  EXPECT_EQ(FocusedBox(), 2);
}

TEST_F(CellEditorTest, OtherKeysInTheTableSaveThenReopenOnTheNewSelection) {
  DoubleClickCell(1, 1);
  KeyInFocusedBox(Qt::Key_Return);  // remembers column 1
  TurnEventLoop();
  TypeIntoFocusedBox("21");
  // Taking the focus away leaves the boxes open, so the next key reaches the table while an edit
  // is pending.
  tree()->setFocus();
  QTest::keyClick(tree(), Qt::Key_Down);
  EXPECT_EQ(table()->RowCells(1)[1], "21");
  EXPECT_FALSE(editor()->IsOpen());  // reopened only after the table's own handling
  TurnEventLoop();
  ASSERT_TRUE(editor()->IsOpen());
  // The table moved its selection from row 1 to row 2 before the posted step ran, and the step
  // opens on the selection it finds then.
  EXPECT_EQ(editor()->EditedRow(), 2);
  EXPECT_EQ(FocusedBox(), 1);
}

TEST_F(CellEditorTest, EscInTheTableClosesWithoutSaving) {
  DoubleClickCell(3, 0);
  TypeIntoFocusedBox("lost");
  tree()->setFocus();
  QTest::keyClick(tree(), Qt::Key_Escape);
  EXPECT_FALSE(editor()->IsOpen());
  EXPECT_EQ(table()->RowCells(3)[0], Cp("Овощи"));
  // Gives a posted reopening the chance to run, so the second check shows that Esc posted none.
  TurnEventLoop();
  EXPECT_FALSE(editor()->IsOpen());
}

TEST_F(CellEditorTest, ACellWithTheSeparatorGivesTheLineAnExtraField) {
  DoubleClickCell(1, 0);
  TypeIntoFocusedBox(QString::fromUtf8("Мя;со"));
  KeyInFocusedBox(Qt::Key_Return);
  // The event loop is not turned here, so the reopening may still be pending; the save has already
  // reached the table.
  PressSetData();
  ASSERT_EQ(sink.seen.size(), 1u);
  // Cells are joined with ";" and not escaped, so this row goes out with four fields where the
  // others have three.
  EXPECT_EQ(sink.seen[0].text,
            Cp("Молоко;10;255 \r\nМя;со;20;65534\r\nРыба;30;48896 \r\nОвощи;40;16744448\r\n"));
  EXPECT_EQ(Line(1), Cp("Мя;со;20;65534"));
}

TEST_F(CellEditorTest, WithNoRowSelectedNothingOpensAndNoCellChanges) {
  // -1 means that no row is selected; neither the fill nor showing the window selects one.
  ASSERT_EQ(table()->SelectedRow(), -1);
  tree()->setFocus();
  QTest::keyClick(tree(), Qt::Key_Return);
  EXPECT_FALSE(editor()->IsOpen());
  PressSetData();
  EXPECT_EQ(Sent(), std::vector<std::string>{FilledString()});
}

TEST_F(CellEditorTest, EditEventsCarryTheRowTheEndOnePosted) {
  Probe starts, ends;
  Link<&Probe::doNote>(table()->onEditStart, &starts);
  Link<&Probe::doNote>(table()->onEditEnd, &ends);
  DoubleClickCell(2, 1);
  KeyInFocusedBox(Qt::Key_Escape);
  ASSERT_EQ(starts.seen.size(), 1u);
  // Both events carry the row as an integer. The end event comes even though Esc saved nothing,
  // but not before the loop turns.
  EXPECT_EQ(starts.seen[0].integer, 2);
  EXPECT_TRUE(ends.seen.empty());
  TurnEventLoop();
  ASSERT_EQ(ends.seen.size(), 1u);
  EXPECT_EQ(ends.seen[0].integer, 2);
}
}  // namespace
