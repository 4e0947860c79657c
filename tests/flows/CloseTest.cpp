// Once the main window begins to close, nothing the controls do reaches the
// chart any more.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include "Dispatch.h"
#include "FlowFixture.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWStringTable.h"

namespace {

class Closing : public FlowTest {
 protected:
  // Waits for four rows as well as for the window, because the table may still be filling when the
  // window first shows; the tests start from a complete data entry form.
  void OpenDataEntry() {
    Click(scheme->DataStrButton);
    TClassChildForm_33D03B0* data = DataScheme();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(data->DataForm->Control()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return data->SliceTable->RowCount() == 4; }, 5000));
  }
  // close() returns true only when the window accepted the close. The scheme object stays alive,
  // so tests can go on using its elements, and Settle gives messages posted earlier their chance
  // to run after the close.
  void CloseMainWindow() {
    ASSERT_TRUE(scheme->MainWindow->Control()->close());
    Settle();
  }
};

TEST_F(Closing, WithTheDataEntryWindowOpenNoCallFollowsTheClose) {
  OpenDataEntry();
  // A QPointer turns null when the widget is destroyed, so the later check accepts both a deleted
  // window and a hidden one.
  QPointer<QWidget> dataForm = DataScheme()->DataForm->Control();
  // Calls() empties the trace, so the checks below see only what the close itself causes.
  Calls();
  CloseMainWindow();
  EXPECT_FALSE(EventDelivery());
  EXPECT_TRUE(dataForm.isNull() || !dataForm->isVisible()) << "the data entry window went too";
  EXPECT_TRUE(Calls().empty());
  // Destroys the scheme inside the test so that its teardown can be observed; TearDown then resets
  // a pointer that is already empty.
  scheme.reset();
  Settle();
  EXPECT_TRUE(Calls().empty()) << "the teardown makes no call either";
}

TEST_F(Closing, APickPostedJustBeforeTheCloseIsDropped) {
  // PickByKeys does not settle, so the call for the pick is still queued when the window closes.
  PickByKeys(scheme->ChartStyleBox, 3);
  ASSERT_EQ(Box(scheme->ChartStyleBox)->currentIndex(), 3);
  ASSERT_TRUE(Calls().empty()) << "still waiting in the event loop";
  CloseMainWindow();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Closing, SetDataPressedAfterTheCloseSendsNothing) {
  OpenDataEntry();
  TClassChildForm_33D03B0* data = DataScheme();
  CloseMainWindow();
  Calls();
  // The window is gone for the user; from code its button can still be hit.
  if (QWidget* button = data->SetDataButton->Control()) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    Settle();
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Closing, ControlsUsedAfterTheCloseReachNothing) {
  CloseMainWindow();
  Calls();
  ASSERT_NE(scheme->ChartHost->Control(), nullptr) << "the widgets live until the scheme goes";
  for (TQWWin* element : std::vector<TQWWin*>{scheme->RandomColorsButton, scheme->CopyButton,
                                              scheme->SaveButton, scheme->LucentCheck,
                                              scheme->ChartHost}) {
    if (QWidget* control = element->Control()) {
      QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
  }
  if (QWidget* arrows = scheme->CountUpDown->Control()) {
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, 2));
  }
  if (QWidget* title = scheme->TitleEdit->Control()) QTest::keyClicks(title, "abc");
  Settle();
  EXPECT_TRUE(Calls().empty());
  // Catches a press that stepped the counter without any call reaching the chart.
  EXPECT_EQ(scheme->ExplodeCounter->Value, 0);
}

}  // namespace
