/*
 * Follows the main scheme through its life: built, with its window hidden and event delivery off;
 * started, with the window visible and delivery on; and destroyed, when the application instance
 * is gone too. Each test makes the scheme as a local, so it is destroyed before the fixture's
 * members.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "DeferredInit.h"
#include "ModelState.h"
#include "Screen.h"
#include "TClassChildForm_33D03B0.h"
#include "TClassMainForm_3B6FB70.h"
#include "TQWApplication.h"
#include "TQWEditMulti.h"

namespace {

class MainScheme : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the engine is there before the
  // other two and outlasts them.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
};

TEST_F(MainScheme, MainWindowIsBuiltHiddenWithItsSettings) {
  TClassMainForm_3B6FB70 scheme;
  TQWMainForm* main = scheme.MainWindow;
  ASSERT_NE(main, nullptr);
  QWidget* w = main->Control();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(main->IsMainWindow());
  EXPECT_FALSE(w->isVisible()) << "shown only by the deferred start-up";
  EXPECT_FALSE(EventDelivery()) << "built with delivery off";
  EXPECT_EQ(w->windowTitle(), QString("RMChart v1.0"));
  EXPECT_EQ(TQWApplication::Instance()->Caption(), "RMChart v1.0");
  EXPECT_EQ(main->Width, 517);
  EXPECT_EQ(main->Height, 448);
  const QSize screen = ScreenSize();
  // The window is centred with integer division: on a screen 1920 wide, (1920 - 517) / 2 gives
  // 701.
  EXPECT_EQ(main->Left, (screen.width() - 517) / 2);
  EXPECT_EQ(main->Top, (screen.height() - 448) / 2);
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // A window of fixed size would have equal minimum and maximum sizes.
  EXPECT_NE(w->minimumSize(), w->maximumSize()) << "border style 2 has a sizing frame";
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
  EXPECT_TRUE(main->TabNavigationEnabled());
  EXPECT_EQ(DeferredInitCount(), 3) << "the main window's start-up, the pie series, the data entry window";
  ASSERT_NE(scheme.DataEntry->Port(), nullptr) << "the data entry scheme is built at once";
  // The cast gives null for a scheme of another type, which the next check catches before Owner()
  // is called.
  const auto* entry = dynamic_cast<TClassChildForm_33D03B0*>(scheme.DataEntry->Port()->Scheme());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Owner(), &scheme) << "the main scheme owns the container";
}

TEST_F(MainScheme, StartShowsTheWindowAndFreeingEndsTheApplication) {
  {
    TClassMainForm_3B6FB70 scheme;
    scheme.MainWindow->StartMainWindow();
    EXPECT_TRUE(scheme.MainWindow->Control()->isVisible());
    EXPECT_TRUE(EventDelivery());
  }
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
}

}  // namespace
