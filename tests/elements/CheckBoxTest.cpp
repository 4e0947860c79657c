/*
 * Drives the check box element through its real Qt widget and checks what reaches a linked
 * recorder. The fixture links the recorder before Init, so an event sent during set-up would show
 * as well. Mouse, keyboard and accessibility toggles must each send the new state as an integer,
 * while changes made from code must send nothing.
 */
#include <QAccessible>
#include <QCheckBox>

#include "Recorder.h"
#include "TQWCheckBox.h"
#include "TestForm.h"

class CheckBoxTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    check = std::make_unique<TQWCheckBox>(form.get());
    check->Left = 10;
    check->Top = 200;
    check->Width = 105;
    check->Height = 20;
    check->Caption = "Lucent";
    check->Checked = true;
    Link<&Recorder::doRecord>(check->onCheck, &rec);
    check->Init();
    box = qobject_cast<QCheckBox*>(check->Control());
    ASSERT_TRUE(box);
  }
  void TearDown() override {
    // The element goes first, while the form it was built on still exists.
    check.reset();
    ElementTest::TearDown();
  }
  std::unique_ptr<TQWCheckBox> check;
  QCheckBox* box = nullptr;
  Recorder rec;
};

TEST_F(CheckBoxTest, StartsCheckedWithoutAnEvent) {
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(box->text(), "Lucent");
  EXPECT_EQ(box->palette().color(QPalette::Window), PlatformColorToQColor(clBtnFace));
  EXPECT_EQ(box->palette().color(QPalette::Base), PlatformColorToQColor(clWindow));
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(CheckBoxTest, UserTogglesSendTheNewState) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  QTest::mouseClick(box, Qt::LeftButton);
  // The box starts checked, so three toggles give 0, 1, 0 and leave it unchecked.
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_FALSE(check->IsChecked());
  for (const auto& c : rec.calls) EXPECT_EQ(c.value.kind, kInteger);
}

TEST_F(CheckBoxTest, SettingFromCodeSendsNothing) {
  check->SetChecked(false);
  // The box is unchecked by now, so this is a real change made past the element, straight on the
  // widget.
  box->setChecked(true);
  EXPECT_TRUE(rec.calls.empty());
}


TEST_F(CheckBoxTest, APressAnywhereOnItsRectangleToggles) {
  // The square, the caption, the empty room after the caption, the corners.
  const QPoint points[] = {{6, 10}, {30, 10}, {70, 10}, {90, 10}, {104, 19}, {0, 0}};
  for (const QPoint& p : points) QTest::mouseClick(box, Qt::LeftButton, {}, p);
  // Six presses must give six alternating states; a point that missed would shorten the list. The
  // widget is 105 by 20, which makes (104, 19) its last pixel.
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{0, 1, 0, 1, 0, 1}));
}

TEST_F(CheckBoxTest, ScreenReadersFindTheWholeRectangleAndTheState) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::CheckBox);
  EXPECT_EQ(a->text(QAccessible::Name), "Lucent");
  EXPECT_EQ(a->rect().size(), QSize(105, 20)) << "the rectangle that takes the press";
  EXPECT_TRUE(a->state().checkable);
  EXPECT_TRUE(a->state().checked);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(a->state().checked);
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{0})) << "a reader's toggle is a user's";
}
