// Every kind that sends events, with delivery off: the user's action or the
// method call still does what it does to the element itself, and nothing
// reaches the linked target. One row per kind; each row builds its element
// with delivery on, links every event it sends, then switches delivery off
// and acts. (The file dialogs, which need a modal loop, have their own case
// in FileDialogTest.)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "Dispatch.h"
#include "Recorder.h"
#include "TQWButton.h"
#include "TQWCheckBox.h"
#include "TQWComboBox.h"
#include "TQWCounterEx.h"
#include "TQWEdit.h"
#include "TQWHub.h"
#include "TQWUpDown.h"
#include "TestForm.h"
#include "UpDownArrows.h"

namespace {

// One row of the table. The element is a local of run, so it is destroyed before the recorder it
// is linked to and while the form still exists.
struct QuietCase {
  const char* kind;
  // An ASSERT inside run leaves just that function; the test body then still checks the recorder.
  std::function<void(TQWWin* form, Recorder& rec)> run;
};

// Gives the control a place and a usable size before Init, so that simulated clicks have something
// to hit.
void Place(TQWWin& control, int top) {
  control.Left = 10;
  control.Top = top;
  control.Width = 110;
  control.Height = 21;
}

const QuietCase kCases[] = {
    {"CheckBox",
     [](TQWWin* form, Recorder& rec) {
       TQWCheckBox check(form);
       Place(check, 200);
       check.Caption = "Lucent";
       // Starts checked, so that the click has a visible effect: the box must end up unchecked.
       check.Checked = true;
       Link<&Recorder::doRecord>(check.onCheck, &rec);
       check.Init();
       auto* box = qobject_cast<QCheckBox*>(check.Control());
       ASSERT_TRUE(box);
       SetEventDelivery(false);
       QTest::mouseClick(box, Qt::LeftButton);
       EXPECT_FALSE(box->isChecked()) << "the box still toggles";
     }},
    {"Button",
     [](TQWWin* form, Recorder& rec) {
       TQWButton button(form);
       Place(button, 40);
       button.Caption = "Save Chart to File";
       Link<&Recorder::doRecord>(button.onClick, &rec);
       button.Init();
       auto* push = qobject_cast<QPushButton*>(button.Control());
       ASSERT_TRUE(push);
       SetEventDelivery(false);
       QTest::mouseClick(push, Qt::LeftButton);
     }},
    {"Edit",
     [](TQWWin* form, Recorder& rec) {
       TQWEdit edit(form);
       Place(edit, 225);
       edit.InitialText = std::string(1, '4');  // GCC 12 warns falsely (-Wrestrict) on the literal "4"
       edit.NumberMode = true;
       Link<&Recorder::doRecord>(edit.onChange, &rec);
       edit.Init();
       auto* box = qobject_cast<QLineEdit*>(edit.Control());
       ASSERT_TRUE(box);
       box->setFocus();
       SetEventDelivery(false);
       // The typed 7 replaces the "4" and is a valid number, so with delivery on it would be sent.
       // The doText call below covers the second route to onChange.
       box->selectAll();
       QTest::keyClick(box, Qt::Key_7);
       TData v = TData::Integer(8);
       edit.doText(v, 0);
       EXPECT_EQ(box->text(), "8") << "the text still changes";
     }},
    {"ComboBox",
     [](TQWWin* form, Recorder& rec) {
       TQWComboBox combo(form);
       Place(combo, 95);
       combo.Items = "PIE_FLAT\r\nPIE_GRADIENT\r\nPIE_3D";
       Link<&Recorder::doRecord>(combo.onSelect, &rec);
       combo.Init();
       auto* box = qobject_cast<QComboBox*>(combo.Control());
       ASSERT_TRUE(box);
       box->setFocus();
       // Pressed while delivery is still on. The pick is posted and not sent at once, so the
       // switch below falls between the key and its event.
       QTest::keyClick(box, Qt::Key_Down);
       SetEventDelivery(false);  // switched off before the posted pick arrives
       // Gives the posted pick time to arrive; without these rounds the recorder would be empty
       // simply because nothing had run yet.
       for (int i = 0; i < 3; ++i) QApplication::processEvents();
       EXPECT_EQ(box->currentIndex(), 1) << "the box still moves";
     }},
    {"UpDown",
     [](TQWWin* form, Recorder& rec) {
       TQWUpDown updown(form);
       Place(updown, 225);
       // Overrides the 110 by 21 set by Place with a size that suits a pair of arrows.
       updown.Width = 20;
       updown.Height = 20;
       updown.Min = 3;
       updown.Max = 10;
       updown.Position = 4;
       updown.Increment = 1;
       Link<&Recorder::doRecord>(updown.onPosition, &rec);
       updown.Init();
       // static_cast makes no check at run time, unlike the qobject_cast in the other rows, so
       // this relies on Control returning an UpDownArrows.
       auto* arrows = static_cast<UpDownArrows*>(updown.Control());
       ASSERT_TRUE(arrows);
       SetEventDelivery(false);
       QTest::mouseClick(arrows, Qt::LeftButton, {}, arrows->UpRect().center());
       // One click on the upper arrow adds Increment 1 to Position 4, within the range 3 to 10.
       EXPECT_EQ(updown.Position, 5) << "the arrows still step";
     }},
    {"CounterEx",
     [](TQWWin*, Recorder& rec) {
       TQWCounterEx counter;
       counter.Max = 4;
       Link<&Recorder::doRecord>(counter.onNext, &rec);
       // Both events go to the same recorder, so either of them would make the test fail.
       Link<&Recorder::doRecord>(counter.onMax, &rec);
       SetEventDelivery(false);
       for (int i = 0; i < 5; ++i) {  // past Max, so the wrap would fire too
         TData press = TData::Integer(0);
         counter.doNext(press, 0);
       }
       // Four presses reach Max 4 and the fifth wraps to 1.
       EXPECT_EQ(counter.Value, 1) << "the counter still counts and wraps";
     }},
    {"Hub",
     [](TQWWin*, Recorder& rec) {
       TQWHub hub(2);
       Link<&Recorder::doRecord>(hub.onOut(0), &rec);
       Link<&Recorder::doRecord>(hub.onOut(1), &rec);
       SetEventDelivery(false);
       TData value = TData::Integer(1);
       hub.doSplit(value, 0);
     }},
};

class QuietWhileDeliveryOff : public ElementTest,
                              public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietWhileDeliveryOff, NothingReachesTheLinkedTarget) {
  // Guards the starting state: if delivery were already off, a row would no longer show that
  // switching it off is what silences the element.
  ASSERT_TRUE(EventDelivery()) << "the element is built with delivery on";
  Recorder rec;
  GetParam().run(form.get(), rec);
  EXPECT_TRUE(rec.calls.empty()) << GetParam().kind << " sent " << rec.calls.size() << " value(s)";
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuietWhileDeliveryOff, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuietCase>& info) {
                           // Becomes part of the test name, so each kind must be unique and made
                           // of letters, digits or underscores.
                           return std::string(info.param.kind);
                         });

}  // namespace
