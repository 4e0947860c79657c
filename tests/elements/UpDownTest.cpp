/*
 * Drives an up-down element through its arrows widget with mouse, key and accessibility calls, and
 * checks which positions it sends. Every test begins at 4 in a range of 3 to 10 with a step of 1.
 * A recorder linked to onPosition collects the sent values, while a counter follows the ticks of
 * the repeat timer. The element and the widget each report a position, and both are compared with
 * the recorded sequence.
 */
#include <QAccessible>
#include <QTimer>

#include "Recorder.h"
#include "TQWUpDown.h"
#include "TestForm.h"
#include "UpDownArrows.h"

class UpDownTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    updown = std::make_unique<TQWUpDown>(form.get());
    updown->Left = 60;
    updown->Top = 225;
    updown->Width = 20;
    updown->Height = 20;
    updown->Min = 3;
    updown->Max = 10;
    updown->Position = 4;
    updown->Increment = 1;
    // Linked before Init and with delivery already on, so a value sent during creation would be
    // recorded and the first test can rule it out.
    Link<&Recorder::doRecord>(updown->onPosition, &rec);
    updown->Init();
    arrows = static_cast<UpDownArrows*>(updown->Control());
    ASSERT_TRUE(arrows);
    repeat = arrows->findChild<QTimer*>(QStringLiteral("repeat"));
    ASSERT_TRUE(repeat);
    QObject::connect(repeat, &QTimer::timeout, [this] { ++repeats; });
  }
  // The element goes first because the base TearDown frees the form it was made on.
  void TearDown() override {
    updown.reset();
    ElementTest::TearDown();
  }
  // Each click presses and releases at once, so it makes one step and leaves no time for a repeat.
  void ClickUp(int times = 1) {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
  }
  void ClickDown(int times = 1) {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(arrows, Qt::LeftButton, {}, arrows->DownRect().center());
  }

  std::unique_ptr<TQWUpDown> updown;
  UpDownArrows* arrows = nullptr;
  QTimer* repeat = nullptr;  // the arrows' auto-repeat
  int repeats = 0;           // its ticks so far
  Recorder rec;
};

TEST_F(UpDownTest, ClicksStepAndStopAtTheEnds) {
  EXPECT_EQ(arrows->Position(), 4);
  EXPECT_TRUE(rec.calls.empty()) << "creation sends nothing";
  ClickUp(8);  // 5..10, then two clicks at the end
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(updown->Position, 10);
  rec.calls.clear();
  ClickDown(9);  // 9..3, then two clicks at the end
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3}));
  EXPECT_EQ(arrows->Position(), 3);
}

TEST_F(UpDownTest, HoldingAnArrowRepeatsUntilReleased) {
  QTest::mousePress(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{5})) << "the press steps at once";
  // The wait runs the event loop, which the repeat timer needs in order to tick. Three records are
  // the press and two repeats.
  EXPECT_TRUE(QTest::qWaitFor([&] { return rec.calls.size() >= 3; }, 5000));
  QTest::mouseRelease(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
  const size_t held = rec.calls.size();
  // How many steps fit into the hold depends on timing, so each value is checked by its index: 5,
  // 6, 7 and so on, up to 10 at index 5.
  for (size_t i = 0; i < held; ++i) EXPECT_EQ(rec.calls[i].value.integer, 5 + int(i));
  // A stopped timer cannot tick again, so this is the whole proof that the
  // release ended the repeat; the loop runs once more for anything posted.
  EXPECT_FALSE(repeat->isActive()) << "release ends the repeat";
  QCoreApplication::processEvents();
  EXPECT_EQ(rec.calls.size(), held) << "release sends nothing";
}

TEST_F(UpDownTest, RepeatStopsAtTheEndOfTheRange) {
  // From 8 there are two steps left. The final list holds only 9 and 10, so setting the position
  // from code must send nothing.
  updown->SetPosition(8);
  QTest::mousePress(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return rec.calls.size() >= 2; }, 5000));
  // Three more repeats arrive while the arrow is held at the end.
  const int atEnd = repeats;
  // Counts timer ticks because nothing more is recorded at the end of the range that could be
  // waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return repeats >= atEnd + 3; }, 5000));
  QTest::mouseRelease(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{9, 10}));
}

TEST_F(UpDownTest, NoKeyboardNoFocusNoTabPlace) {
  EXPECT_EQ(arrows->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(form->TabSequence().empty());
  // The key events go straight to the widget, so this shows that it ignores them even without
  // needing focus.
  QTest::keyClick(arrows, Qt::Key_Up);
  QTest::keyClick(arrows, Qt::Key_Down);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(arrows->Position(), 4);
}


TEST_F(UpDownTest, ScreenReadersFindASpinButtonWithItsValue) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(arrows);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* value = a->valueInterface();
  ASSERT_TRUE(value);
  EXPECT_EQ(value->currentValue().toInt(), 4);
  EXPECT_EQ(value->minimumValue().toInt(), 3);
  EXPECT_EQ(value->maximumValue().toInt(), 10);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);
  // The same interfaces are read again after the click, so their values must follow the widget.
  ClickUp();
  EXPECT_EQ(value->currentValue().toInt(), 5);
  EXPECT_EQ(a->text(QAccessible::Value), "5");

  // The reader's actions and values are steps of the arrows, each one sent.
  a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  value->setCurrentValue(8);
  value->setCurrentValue(42);  // stops at the end of the range
  a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  value->setCurrentValue(QStringLiteral("not a number"));
  // 5 is the click, 6 the increase, 7 and 8 come from setting 8, 9 and 10 from 42, and the last 9
  // from the decrease. The text adds nothing.
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 9}));
  EXPECT_EQ(updown->Position, 9);
}
