/*
 * Tests the program's start: how the arguments choose between the notice and the demonstration,
 * what the notice box looks like and how it closes, and a complete run of the real main window.
 * The argument tests pass counting callbacks, so no window opens. Tests that enter a modal or main
 * event loop queue a zero-delay timer first, because the call blocks and the timer's action is
 * what ends it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QTimer>

#include "CaptionRoom.h"
#include "ChartCounters.h"
#include "DeferredInit.h"
#include "ProgramEntry.h"
#include "Screen.h"
#include "TClassMainForm_3B6FB70.h"
#include "TQWApplication.h"

namespace {

// The match is exact, including case and blanks, and looks at the first argument only. Each case
// runs one callback once and the other not at all, and the exit code is 0 either way.
TEST(ProgramEntry, OnlyAnExactFirstArgumentShowsTheNotice) {
  struct Case {
    std::vector<std::string> arguments;
    bool notice;
  } cases[] = {
      {{"/iq"}, true},
      {{"/iq", "more", "/x"}, true},  // arguments after it are ignored
      {{"/iq", "/iq"}, true},
      {{}, false},
      {{"/IQ"}, false},
      {{"/Iq"}, false},
      {{"iq"}, false},
      {{"-iq"}, false},
      {{"/iq "}, false},
      {{" /iq"}, false},
      {{"/iqx"}, false},
      {{""}, false},
      {{"x", "/iq"}, false},  // only the first argument counts
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    int notices = 0, demos = 0;
    // The callbacks are passed by position: the notice first, then the demonstration.
    const int code = ProgramEntry(c.arguments, {[&] { ++notices; }, [&] { ++demos; }});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(notices, c.notice ? 1 : 0);
    EXPECT_EQ(demos, c.notice ? 0 : 1);
    EXPECT_EQ(WantsMadeWithNotice(c.arguments), c.notice);
  }
}

// The program path is dropped, so a count of 3 gives two arguments and a count of 1 gives an empty
// list.
TEST(ProgramEntry, ArgumentsAfterTheProgramPath) {
  char program[] = "rmchart-demo";
  char first[] = "/iq";
  char second[] = "x";
  char* argv[] = {program, first, second, nullptr};
  EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{"/iq", "x"}));
  EXPECT_TRUE(ProgramArguments(1, argv).empty());
}

TEST(ProgramEntry, NoticeHasNoOwnerItsCaptionTextAndOneOkButton) {
  const auto box = MakeMadeWithNotice();
  EXPECT_EQ(box->parentWidget(), nullptr);
  EXPECT_EQ(box->windowTitle(), QString("Qwelt Info"));
  EXPECT_EQ(box->text(), QString::fromUtf8("Сделано в Qwelt."));
  EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(box->buttons().size(), 1);
}

TEST(ProgramEntry, NoticeIsWideEnoughForATitleBarToShowItsCaptionWhole) {
  const auto box = MakeMadeWithNotice();
  const int room = WidthForWholeCaption(box->windowTitle());
  // The margin of 100 pixels stands for the title bar's other contents, so a result that measured
  // the text alone would fail.
  EXPECT_GT(room, QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 100)
      << "an icon and three buttons share the title bar";
  // Doubling the caption must raise the result, which rules out a fixed width.
  EXPECT_GT(WidthForWholeCaption(box->windowTitle() + box->windowTitle()), room);
  QTimer::singleShot(0, box.get(), [b = box.get()] { b->accept(); });
  box->exec();  // the box settles its own size while shown
  EXPECT_GE(box->width(), room);
  EXPECT_LT(box->width(), room + 60) << "no wider than the caption needs";
}

TEST(ProgramEntry, NoticeEndsWhenDismissed) {
  const auto box = MakeMadeWithNotice();
  // Clicks the real button because exec returns the standard button that was pressed.
  QTimer::singleShot(0, box.get(), [b = box.get()] { b->button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(box->exec(), QMessageBox::Ok);
}

TEST(ProgramEntry, DemonstrationStartsRunsAndTearsDown) {
  const ChartCounters charts;
  const ModelState model;
  // Set inside the timer's action and checked after the run, so the test cannot pass if the action
  // never ran or stopped at one of its assertions.
  bool checked = false;
  QTimer::singleShot(0, [&] {
    TQWApplication* app = TQWApplication::Instance();
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->MainForm(), nullptr);
    QWidget* w = app->MainForm()->Control();
    checked = true;
    EXPECT_TRUE(EventDelivery());
    EXPECT_TRUE(ApplicationStarted());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString("RMChart v1.0"));
    const QSize screen = ScreenSize();
    // The window is centred with integer division: on an 800 x 600 screen its corner would be at
    // (141, 76).
    EXPECT_EQ(w->frameGeometry(),
              QRect((screen.width() - 517) / 2, (screen.height() - 448) / 2, 517, 448));
    // Closing the main window ends the loop inside RunDemonstration and lets the lines after it
    // run.
    w->close();
  });
  RunDemonstration();
  EXPECT_TRUE(checked);
  // The application object must be gone and event delivery off again once the run returns.
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
  EXPECT_FALSE(EventDelivery());
}

}  // namespace
