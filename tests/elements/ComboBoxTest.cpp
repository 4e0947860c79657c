/*
 * Checks how a combo box element splits its item text, reports picks and presents itself to screen
 * readers. A user's pick is posted rather than sent at once, so the tests turn the event loop
 * before they look at the receiver, also where they expect nothing. Selections made from code stay
 * silent, and a pick still waiting when the element is destroyed must not arrive.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

#include "Recorder.h"
#include "TQWComboBox.h"
#include "TQWLabel.h"
#include "TestForm.h"

TEST(SplitLines, CutsAtLineBreaks) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLines("FLAT\r\nFLATSHADOW\r\n3D"), (V{"FLAT", "FLATSHADOW", "3D"}));
  EXPECT_EQ(SplitLines("a\r\n"), (V{"a"})) << "a last break adds no item";
  // A carriage return with its line feed counts as one break, so two pairs in a row leave exactly
  // one empty item between a and b.
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\nb\rc"), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitLines(""), V{});
}

class ComboBoxTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    combo = std::make_unique<TQWComboBox>(form.get());
    combo->Left = 10;
    combo->Top = 95;
    combo->Width = 110;
    combo->Height = 21;
    combo->Items = "PIE_FLAT\r\nPIE_GRADIENT\r\nPIE_3D\r\nPIE_3D_GRADIENT\r\nDONUT_FLAT";
    // Linked before Init, so that the selection of the first item during set-up would be recorded
    // if it were sent.
    Link<&Recorder::doRecord>(combo->onSelect, &rec);
    combo->Init();
    box = qobject_cast<QComboBox*>(combo->Control());
    ASSERT_TRUE(box);
  }
  void TearDown() override {
    combo.reset();
    ElementTest::TearDown();
  }
  std::unique_ptr<TQWComboBox> combo;
  QComboBox* box = nullptr;
  Recorder rec;
};

TEST_F(ComboBoxTest, ItemsInOrderFirstSelectedNothingSent) {
  ASSERT_EQ(box->count(), 5);
  EXPECT_EQ(box->itemText(0), "PIE_FLAT");
  EXPECT_EQ(box->itemText(4), "DONUT_FLAT");
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_FALSE(box->isEditable());
  EXPECT_EQ(box->palette().color(QPalette::Base), PlatformColorToQColor(clWindow));
  TurnEventLoop();
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ComboBoxTest, AKeyboardPickArrivesInALaterMessage) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), 1);
  EXPECT_TRUE(rec.calls.empty()) << "not delivered synchronously";
  TurnEventLoop();
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].value.kind, kInteger);
  EXPECT_EQ(rec.calls[0].value.integer, 1);
}

TEST_F(ComboBoxTest, AMousePickInTheListSendsItsIndex) {
  // The receiver sees the box already showing the pick.
  class Reader : public TElement {
   public:
    QComboBox* box = nullptr;
    // Neither an item index nor Qt's -1 for no selection, so an event that never came cannot pass
    // for a pick.
    int seen = -2;
    int value = -2;
    void doRead(TData& v, uint16_t) {
      seen = box->currentIndex();
      value = v.integer;
    }
  } reader;
  reader.box = box;
  LinkIndexed<&Reader::doRead>(combo->onSelect, &reader, 0);

  box->showPopup();
  QAbstractItemView* view = box->view();
  // The list opens as a window of its own; the item's rectangle is taken and clicked only once
  // that window is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QRect item = view->visualRect(box->model()->index(3, 0));
  QTest::mouseMove(view->viewport(), item.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  TurnEventLoop();
  EXPECT_EQ(reader.value, 3);
  EXPECT_EQ(reader.seen, 3);
}

TEST_F(ComboBoxTest, SelectingFromCodeSendsNothing) {
  combo->SetItemIndex(2);
  // Set on the widget, past the element; ItemIndex() must still report 4, not the 2 the element
  // was given before.
  box->setCurrentIndex(4);
  // Without this turn a wrongly posted event would still be waiting, and the empty check would
  // pass for nothing.
  TurnEventLoop();
  EXPECT_EQ(combo->ItemIndex(), 4);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ComboBoxTest, APostedPickIsDroppedWhenTheBoxWent) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  // The pick is still queued at this point. The recorder belongs to the fixture and outlives the
  // element, so a late delivery would be seen; box must not be used from here on.
  combo.reset();
  TurnEventLoop();
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ComboBoxTest, ScreenReadersHearItsNameAndItsItem) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::ComboBox);
  // Unnamed and unlabelled, a box is known by what it shows.
  EXPECT_EQ(a->text(QAccessible::Name), "PIE_FLAT");
  TQWLabel label(form.get());
  label.Caption = "Pie style";
  label.Names(combo.get());
  label.Init();
  // Moves the shown item to show that the label now gives the name, while the item has become the
  // value.
  box->setCurrentIndex(2);
  EXPECT_EQ(a->text(QAccessible::Name), "Pie style");
  EXPECT_EQ(a->text(QAccessible::Value), "PIE_3D");
  ASSERT_EQ(a->childCount(), 1);
  EXPECT_EQ(a->child(0)->object(), box->view()) << "the items' list";
  EXPECT_EQ(a->indexOfChild(a->child(0)), 0);
  EXPECT_TRUE(a->state().collapsed);
  a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(a->state().expanded);
  // The list is open here, so the same control's press action has to close it.
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(box->view()->isVisible());
}

TEST(AccessibleName, TheSettingNamesTheControlWhenNoLabelDoes) {
  // There is no fixture here, so the test makes its own element model. Declared first, it is
  // destroyed last, after the combo box and then the form.
  ModelState model;
  TestForm form;
  form.Init();
  TQWComboBox unlabelled(&form);
  unlabelled.Items = "FLAT\r\n3D";
  // Without this setting the name would be the item shown, as for the unlabelled box in the test
  // above.
  unlabelled.AccessibleName = "Chart style";
  unlabelled.Init();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(unlabelled.Control())->text(QAccessible::Name),
            "Chart style");
}
