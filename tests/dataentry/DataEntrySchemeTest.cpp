// The data entry window as the program hosts it: the fill, "Set data", the
// close box and showing and hiding through the container.
#include <climits>

#include "DataEntryFixture.h"
#include "TQWLabel.h"

namespace {
TEST_F(DataEntryTest, WindowIsBuiltHiddenWithItsTableButtonAndLabel) {
  EXPECT_FALSE(form()->isVisible());
  EXPECT_EQ(form()->windowTitle(), QStringLiteral("Data from string"));
  EXPECT_EQ(form()->parentWidget(), mainForm->Control());  // owned by the main window
  EXPECT_TRUE(form()->isWindow());
  const Qt::WindowFlags flags = form()->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(scheme->DataForm->OuterWidth(), 342);
  EXPECT_EQ(scheme->DataForm->OuterHeight(), 219);
  EXPECT_EQ(form()->minimumSize(), form()->maximumSize());  // not resizable

  const QStringList titles = {"Name", "Value(%)", "Color"};
  ASSERT_EQ(tree()->columnCount(), 3);
  const int widths[] = {150, 80, 80};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(tree()->headerItem()->text(c), titles[c]);
    EXPECT_EQ(tree()->header()->sectionSize(c), widths[c]);
  }
  EXPECT_EQ(tree()->geometry(), QRect(10, 25, 315, 125));
  EXPECT_EQ(tree()->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(tree()->header()->sectionsMovable());
  const QPalette pal = tree()->palette();
  EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight),
            pal.color(QPalette::Active, QPalette::Highlight));

  auto* button = static_cast<QPushButton*>(scheme->SetDataButton->Control());
  EXPECT_EQ(button->text(), QStringLiteral("Set data"));
  EXPECT_EQ(button->geometry(), QRect(250, 160, 75, 20));
  EXPECT_EQ(scheme->HeaderLabel->Control()->pos(), QPoint(10, 5));
  EXPECT_EQ(scheme->MainControl(), scheme->DataForm);
  EXPECT_EQ(scheme->Port(), scheme->HostPort);
}

TEST_F(DataEntryTest, FillGivesExactlyTheFourRowsOnce) {
  EXPECT_EQ(table()->RowCount(), 0);
  WaitForFill();
  const std::vector<std::vector<std::string>> rows = {
      {Cp("Молоко"), "10", "255 "},
      {Cp("Мясо"), "20", "65534"},
      {Cp("Рыба"), "30", "48896 "},
      {Cp("Овощи"), "40", "16744448"},
  };
  ASSERT_EQ(table()->RowCount(), 4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(table()->RowCells(r), rows[static_cast<size_t>(r)]);
  EXPECT_EQ(tree()->topLevelItem(0)->text(0), QString::fromUtf8("Молоко"));
  EXPECT_FALSE(scheme->FillTimer->Enabled());

  for (int i = 0; i < 3; ++i) {
    Show();
    Input(TData::Integer(0));
  }
  // The fill timer stopped itself after its one tick and nothing started it
  // again: a stopped timer cannot fill twice.
  EXPECT_FALSE(scheme->FillTimer->Enabled());
  QCoreApplication::processEvents();
  EXPECT_EQ(table()->RowCount(), 4);
  EXPECT_TRUE(sink.seen.empty());
}

TEST_F(DataEntryTest, SetDataSendsTheDataStringAndHides) {
  WaitForFill();
  Show();
  PressSetData();
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_EQ(sink.seen[0].kind, kString);
  EXPECT_EQ(sink.seen[0].text, FilledString());
  EXPECT_FALSE(form()->isVisible());
}

TEST_F(DataEntryTest, SetDataTwiceSendsTheRowsOnceEachTime) {
  WaitForFill();
  Show();
  PressSetData();
  Show();
  PressSetData();
  EXPECT_EQ(Sent(), (std::vector<std::string>{FilledString(), FilledString()}));
}

TEST_F(DataEntryTest, SetDataBeforeTheFillSendsTheEmptyString) {
  // Held back, so that a slow start cannot let the fill in first.
  scheme->FillTimer->SetEnabled(false);
  ASSERT_EQ(table()->RowCount(), 0);
  Show();
  PressSetData();
  ASSERT_EQ(sink.seen.size(), 1u);
  EXPECT_EQ(sink.seen[0].kind, kString);
  EXPECT_EQ(sink.seen[0].text, "");
  EXPECT_FALSE(form()->isVisible());

  // The fill still comes, once, and the next press sends its rows.
  scheme->FillTimer->SetEnabled(true);
  WaitForFill();
  Show();
  PressSetData();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"", FilledString()}));
}

TEST_F(DataEntryTest, CloseBoxHidesAndSendsNothing) {
  WaitForFill();
  Show();
  form()->close();
  TurnEventLoop();
  EXPECT_FALSE(form()->isVisible());
  EXPECT_TRUE(sink.seen.empty());
  EXPECT_EQ(table()->RowCount(), 4);
  // Shown again, it still works.
  Show();
  PressSetData();
  EXPECT_EQ(Sent(), std::vector<std::string>{FilledString()});
}

TEST_F(DataEntryTest, ShowsForEveryValueButTheIntegerZero) {
  const std::vector<TData> showing = {
      TData::Null(),         TData::String(""),         TData::String("0"),
      TData::String("text"), TData::Integer(1),         TData::Integer(-1),
      TData::Integer(2),     TData::Integer(INT_MAX),   TData::Integer(INT_MIN),
      TData::Real(0.0),
  };
  for (const TData& v : showing) {
    Input(TData::Integer(0));
    ASSERT_FALSE(form()->isVisible());
    Input(v);
    EXPECT_TRUE(form()->isVisible()) << "kind " << int(v.kind) << " " << v.integer << " " << v.text;
  }
  Input(TData::Integer(0));
  EXPECT_FALSE(form()->isVisible());
  EXPECT_TRUE(sink.seen.empty());
}

TEST_F(DataEntryTest, HidingGivesTheActivationBackToTheWindowActiveBefore) {
  mainForm->Control()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm->Control()));
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
  // Shown again while shown, it stays in front and nothing is sent.
  Input(TData::Integer(1));
  EXPECT_TRUE(form()->isVisible());
  Input(TData::Integer(0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == mainForm->Control(); },
                              3000));
  EXPECT_TRUE(sink.seen.empty());
}

TEST_F(DataEntryTest, SchemeBuiltAfterTheStartFinishesItsSetUpAtOnce) {
  ASSERT_TRUE(ApplicationStarted());
  TQWMultiElement late(mainForm, nullptr, 1, 0);
  late.SetCreator(&TClassChildForm_33D03B0::Create);
  ASSERT_NE(late.Port(), nullptr);
  EXPECT_EQ(DeferredInitCount(), 0);  // its window's deferred step has run
  EXPECT_TRUE(ApplicationStarted());
  auto* lateScheme = static_cast<TClassChildForm_33D03B0*>(late.Port()->Scheme());
  EXPECT_FALSE(lateScheme->DataForm->Control()->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return lateScheme->SliceTable->RowCount() == 4; }, 5000));
}
TEST_F(DataEntryTest, WindowsDestroyedBeforeTheSchemeIsFreedAreNotTouchedAgain) {
  // At the end of the program the message loop destroys every window first;
  // the schemes are freed afterwards, with boxes open and steps posted.
  WaitForFill();
  Show();
  table()->SelectRow(1);
  editor()->Open();
  QTest::keyClick(editor()->Boxes().at(0), Qt::Key_Down);
  delete mainForm->Control();  // its owned window, the data entry one, goes too
  TurnEventLoop();
  delete container;
  container = nullptr;
  EXPECT_TRUE(sink.seen.empty());
}
}  // namespace
