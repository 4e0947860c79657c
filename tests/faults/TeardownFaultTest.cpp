// Closing the main window while other things are still going on, then
// running out of the message loop and freeing the scheme exactly as the
// program does: no crash, no call on a freed element, no chart left behind.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "core/api/rmchart_cpp.h"
#include "FaultFixture.h"
#include "PostCall.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWApplication.h"
#include "TQWMainForm.h"
#include "TQWStringTable.h"

namespace {

class Teardown : public FaultTest {
 protected:
  // The rest of the program's life after its main window closes: the
  // message loop ends, the application goes with its windows, the scheme is
  // freed. The chart's id is returned for checks after it has gone.
  int32_t RunToTheEnd() {
    const int32_t id = ChartId();
    TQWApplication::RunMessageLoop();
    EXPECT_EQ(TQWApplication::Instance(), nullptr) << "the loop ended and took the application";
    FreeScheme();
    return id;
  }

  static void ExpectChartGone(int32_t id) {
    EXPECT_TRUE(rmc::LastImage(id).isNull()) << "the chart went with its window";
    EXPECT_TRUE(rmc::RenderToImage(id, 50, 50).isNull());
  }

  void PostClose() {
    QWidget* window = Scheme().MainWindow->Control();
    PostCall(window, [window] { window->close(); });
  }
};

TEST_F(Teardown, MainWindowClosesOverTheDataEntryWindowWithItsBoxesOpen) {
  OpenDataEntry();
  TClassChildForm_33D03B0* entry = DataEntryScheme();
  auto* tree = qobject_cast<QTreeWidget*>(entry->SliceTable->Control());
  ASSERT_TRUE(tree);
  tree->setCurrentItem(tree->topLevelItem(1));
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_Return);
  Settle();
  QPointer<StringTableEditor> editor = entry->SliceTable->Editor();
  ASSERT_TRUE(editor && editor->IsOpen()) << "Enter opens the row's boxes";
  ASSERT_FALSE(editor->Boxes().empty());
  QPointer<QLineEdit> box = editor->Boxes().front();
  box->setText("typed, not yet saved");
  QPointer<QWidget> form = entry->DataForm->Control();
  ASSERT_TRUE(form->isVisible());

  PostClose();
  ExpectChartGone(RunToTheEnd());

  EXPECT_TRUE(form.isNull()) << "the data entry window went with the main window";
  EXPECT_TRUE(box.isNull());
  EXPECT_TRUE(editor.isNull());
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "no window of the program is left";
}

TEST_F(Teardown, ASelectionPostedBeforeTheCloseIsHandledFirst) {
  auto* box = qobject_cast<QComboBox*>(Scheme().PieStyleBox->Control());
  ASSERT_TRUE(box);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);  // posts the selection
  PostClose();
  TakeTrace();
  ExpectChartGone(RunToTheEnd());
  const auto trace = TakeTrace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(LastResult(trace, "RMC_SETSERIESSTYLE("), RMC_OK)
      << "the selection ran while the window was still there";
}

TEST_F(Teardown, ASelectionPostedAsTheWindowClosesGoesNowhere) {
  auto* box = qobject_cast<QComboBox*>(Scheme().PieStyleBox->Control());
  ASSERT_TRUE(box);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);  // posts the selection
  Scheme().MainWindow->Control()->close();  // before the loop gets to it
  TakeTrace();
  ExpectChartGone(RunToTheEnd());
  EXPECT_FALSE(LastResult(TakeTrace(), "RMC_SETSERIESSTYLE(").has_value())
      << "no call reaches a chart whose window has gone";
}

TEST_F(Teardown, TheDataEntryWindowClosedFirstThenTheMainWindow) {
  OpenDataEntry();
  QPointer<QWidget> form = DataEntryScheme()->DataForm->Control();
  form->close();
  Settle();
  EXPECT_FALSE(form->isVisible()) << "the data entry window only hides";
  PostClose();
  ExpectChartGone(RunToTheEnd());
  EXPECT_TRUE(form.isNull());
}

}  // namespace
