// The host's control as a window: frame, client size, focus, resizes, paint,
// mouse and click events, scroll bars.
#include <QScrollBar>
#include <QTest>

#include "ChartFixture.h"
#include "core/api/rmchart_cpp.h"
#include "Dispatch.h"
#include "RMChartControl.h"

// Checks the host's control as a real Qt widget: its place, frame, focus, painting, mouse and
// scroll bars. Resizes, grabs and QTest events go in; what comes out is read from sinks linked to
// the host's events and from the engine trace. Two sizes run through the tests: the outer size,
// which the host reports, and the client size inside the frame and scroll bars, which the engine
// receives.
class HostWindowTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    StartMainChart();
  }
  // The engine's chart window inside the host.
  QWidget* ChartView() const {
    // Scroll bars are child widgets of the control as well, so they are skipped; the first other
    // widget is taken as the chart window.
    for (QObject* child : host_->Control()->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget && !qobject_cast<QScrollBar*>(widget)) return widget;
    }
    return nullptr;
  }
};

TEST_F(HostWindowTest, ControlIsAFramedTabStopNamedRMChart) {
  QWidget* control = host_->Control();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->objectName(), "RMChart");
  EXPECT_EQ(control->parentWidget(), form_->Control());
  EXPECT_EQ(control->geometry(), QRect(135, 45, 350, 350));
  EXPECT_EQ(control->contentsRect(), QRect(1, 1, 348, 348));
  EXPECT_EQ(host_->ClientWidth(), 348);
  EXPECT_EQ(host_->ChartId(), 10001);
  EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(control->isVisible());
  ASSERT_EQ(form_->TabSequence().size(), 1u);
  EXPECT_EQ(form_->TabSequence()[0], host_.get());
  // The form is asked for its focus widget because that answer does not depend on the test window
  // being active on the desktop.
  EXPECT_EQ(form_->Control()->focusWidget(), control) << "Init gives the chart the focus";

  QWidget* view = ChartView();
  ASSERT_NE(view, nullptr);
  // The chart window fills the client area exactly, so it starts at 1, 1 inside the frame.
  EXPECT_EQ(view->geometry(), QRect(1, 1, 348, 348));
}

TEST_F(HostWindowTest, ResizeSendsTheClientSizeAndKeepsTheOuterSize) {
  TestSink resized;
  Link<&TestSink::Receive>(host_->onResize, &resized);
  host_->Control()->resize(402, 301);
  // The frame takes 1 on each side, so 402 by 301 outside becomes 400 by 299 for the engine, while
  // the getters below return the outer numbers.
  EXPECT_EQ(Calls(), std::vector<std::string>{"RMC_SETCTRLSIZE(10001, 400, 299, 0, 1)"});
  EXPECT_EQ(resized.received.size(), 1u);
  TData width;
  host_->ChartWidth(width, 1);
  TData height;
  host_->ChartHeight(height, 2);
  EXPECT_EQ(width.Kind(), kInteger);
  EXPECT_EQ(width.integer, 402);
  EXPECT_EQ(height.integer, 301);
}

TEST_F(HostWindowTest, EveryPaintSendsOnPaintOnce) {
  TestSink paints;
  Link<&TestSink::Receive>(host_->onPaint, &paints);
  // Grabbing renders the widget within the call, so the paint has happened by the next line
  // without running an event loop.
  host_->Control()->grab();
  EXPECT_EQ(paints.received.size(), 1u);
  host_->Control()->grab();
  EXPECT_EQ(paints.received.size(), 2u);
  EXPECT_TRUE(paints.received[0].IsNull());
  EXPECT_TRUE(Lines().empty()) << "a paint asks the engine for nothing";
}

TEST_F(HostWindowTest, PressesOverTheChartReachTheHost) {
  TestSink downs;
  TestSink clicks;
  Link<&TestSink::Receive>(host_->onMouseDown, &downs);
  Link<&TestSink::Receive>(host_->onClick, &clicks);
  QWidget* view = ChartView();
  ASSERT_NE(view, nullptr);
  // The events are sent to the control, so a point in the chart window has to be converted to the
  // control's coordinates first; 170, 200 becomes 171, 201.
  const QPoint overChart = view->mapTo(host_->Control(), QPoint(170, 200));
  QTest::mouseClick(host_->Control(), Qt::LeftButton, {}, overChart);
  QTest::mousePress(host_->Control(), Qt::RightButton, {}, overChart);
  QTest::mouseRelease(host_->Control(), Qt::RightButton, {}, overChart);
  QTest::mousePress(host_->Control(), Qt::MiddleButton, {}, overChart);
  QTest::mouseRelease(host_->Control(), Qt::MiddleButton, {}, overChart);
  ASSERT_EQ(downs.received.size(), 3u);
  // The event carries the button as a number: 0 for left, 1 for right and 2 for middle.
  EXPECT_EQ(downs.received[0].integer, 0);
  EXPECT_EQ(downs.received[1].integer, 1);
  EXPECT_EQ(downs.received[2].integer, 2);
  EXPECT_EQ(clicks.received.size(), 1u) << "only the left button clicks";

  // A press that is released away from the chart is no click.
  QTest::mousePress(host_->Control(), Qt::LeftButton, {}, overChart);
  QTest::mouseRelease(host_->Control(), Qt::LeftButton, {}, QPoint(-20, -20));
  // The press itself still counts as the fourth; the click depends on where the button is
  // released.
  EXPECT_EQ(downs.received.size(), 4u);
  EXPECT_EQ(clicks.received.size(), 1u);
}

TEST_F(HostWindowTest, TheChartWindowLeavesMousePressesToTheHost) {
  QWidget* view = ChartView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
  // childAt passes over widgets that are transparent for the mouse, so it finds the control and
  // not the chart window on top of it.
  QWidget* under = form_->Control()->childAt(host_->Control()->mapTo(form_->Control(), QPoint(100, 100)));
  EXPECT_EQ(under, host_->Control());
}

TEST_F(HostWindowTest, ScrollBarsTakeRoomFromTheClientAreaAndMoveOnKeys) {
  auto host = MakeMainHost(*form_);
  host->ScrollBars = 1;
  host->Init();
  auto* control = static_cast<RMChartControl*>(host->Control());
  ASSERT_NE(control->HorizontalBar(), nullptr);
  EXPECT_EQ(control->VerticalBar(), nullptr);
  // The bar's height depends on the Qt style in use, so it is measured and then subtracted from
  // 348, not written as a fixed number.
  const int barHeight = control->HorizontalBar()->height();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(host->ClientHeight(), 348 - barHeight);
  const std::string create = FindCall(Calls(), "RMC_CREATECHART(");
  EXPECT_NE(create.find(", 348, " + std::to_string(348 - barHeight) + ", 0xFFF0F8FF"),
            std::string::npos)
      << create;
  EXPECT_EQ(host->LastHeight(), 350) << "the outer size is reported";

  QScrollBar* bar = control->HorizontalBar();
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->pageStep(), 32);
  // Keys go to the control, which has to move the bar: Right adds 1, then Page Down adds the page
  // step, 1 + 32 = 33. End and Home go to the limits.
  QTest::keyClick(control, Qt::Key_Right);
  EXPECT_EQ(bar->value(), 1);
  QTest::keyClick(control, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), 33);
  QTest::keyClick(control, Qt::Key_End);
  EXPECT_EQ(bar->value(), 100);
  QTest::keyClick(control, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(HostWindowTest, VerticalScrollBar) {
  auto host = MakeMainHost(*form_);
  // Setting 2 gives the vertical bar alone, where 1 gave the horizontal one, and the room now
  // comes off the client width.
  host->ScrollBars = 2;
  host->Init();
  auto* control = static_cast<RMChartControl*>(host->Control());
  ASSERT_NE(control->VerticalBar(), nullptr);
  EXPECT_EQ(control->HorizontalBar(), nullptr);
  EXPECT_EQ(host->ClientWidth(), 348 - control->VerticalBar()->width());
  QTest::keyClick(control, Qt::Key_Down);
  EXPECT_EQ(control->VerticalBar()->value(), 1);
}
