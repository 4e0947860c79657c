// The chart's child widget inside a host window.

#include <QApplication>
#include <QPointer>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/QTest>

#include "EngineFixture.h"

namespace rmctest {
namespace {

// A host window that counts the presses it gets.
class Host : public QWidget {
 public:
  // Mouse presses that get through to the host end up here, so a chart that swallowed one would
  // leave the count at 0.
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class ChartViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host_ = std::make_unique<Host>();
    // Uneven margins show whether chart positions count from the host's corner or from inside its
    // margins: a chart created at (10, 20) must land at (13, 24).
    host_->setContentsMargins(3, 4, 0, 0);
    host_->resize(400, 400);
    host_->show();
  }
  void TearDown() override {
    // The host goes while the engine still lives, so the engine sees its chart's parent die. After
    // a test that has already dropped the host, this reset does nothing.
    host_.reset();
    EngineTest::TearDown();
  }
  RMC_HWND Handle() const { return reinterpret_cast<RMC_HWND>(host_.get()); }
  int32_t Create(int32_t x = 0, int32_t y = 0) {
    const int32_t r =
        RMC_CREATECHART(Handle(), kChart, x, y, 200, 150, kWhite, 0, 0, "", "Arial", 0, 0);
    if (r == RMC_OK) RMC_ADDREGION(kChart, 0, 0, 200, 150, "", 0);
    return r;
  }
  // Null means no child or more than one, so a second widget left behind fails a test just as a
  // missing one does.
  QWidget* View() const {
    const auto children = host_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return children.size() == 1 ? children[0] : nullptr;
  }
  std::unique_ptr<Host> host_;
};

TEST_F(ChartViewTest, ChildSitsInTheClientAreaAndLetsMiceThrough) {
  ASSERT_EQ(Create(10, 20), RMC_OK);
  QWidget* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->geometry(), QRect(13, 24, 200, 150));
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Qt's childAt() passes over widgets that are transparent for mouse events, hence null although
  // (50, 50) lies inside the chart's rectangle.
  EXPECT_EQ(host_->childAt(50, 50), nullptr);
  // A real press over the chart, as the window system delivers it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  // Sent to the window, not to the widget, so that Qt itself has to find the receiver. A click
  // aimed at host_ would reach it whatever the child does.
  QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(host_->presses, 1);
}

TEST_F(ChartViewTest, ChildFollowsTheSize) {
  ASSERT_EQ(Create(), RMC_OK);
  ASSERT_EQ(RMC_SETCTRLSIZE(kChart, 300, 250, 0, 1), RMC_OK);
  EXPECT_EQ(View()->size(), QSize(300, 250));
  EXPECT_TRUE(rmc::LastImage(kChart).isNull());  // never drawn: nothing re-rendered
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  EXPECT_EQ(rmc::LastImage(kChart).size(), QSize(300, 250));
  ASSERT_EQ(RMC_SETCTRLSIZE(kChart, 120, 100, 0, 1), RMC_OK);
  EXPECT_EQ(rmc::LastImage(kChart).size(), QSize(120, 100));  // drawn before: re-rendered
  ASSERT_EQ(RMC_SETCTRLSIZE(kChart, 160, 110, 0, 0), RMC_OK);
  // The widget takes the new size even though the kept picture does not, so the two may differ
  // until the next layout.
  EXPECT_EQ(View()->size(), QSize(160, 110));
  EXPECT_EQ(rmc::LastImage(kChart).size(), QSize(120, 100));  // 0: no new layout
}

TEST_F(ChartViewTest, ExposeShowsTheLastPictureWithoutDrawing) {
  ASSERT_EQ(Create(), RMC_OK);
  ASSERT_EQ(AddRedPie(kChart, 1), RMC_OK);
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  // A QImage gets another cache key when it is replaced or altered, so an equal key after the grab
  // proves that nothing was rendered.
  const qint64 key = rmc::LastImage(kChart).cacheKey();
  // Windows RGB keeps red in the low byte, so 0x00FF0000 is blue, the qRgb(0, 0, 255) expected
  // after the second draw.
  const uint32_t blue[] = {0x00FF0000};
  ASSERT_EQ(RMC_SETSINGLEBARCOLORS(kChart, 1, blue, 1), RMC_OK);  // not drawn yet
  // grab() makes the widget paint itself, as an expose would.
  const QImage shown = View()->grab().toImage();
  EXPECT_EQ(rmc::LastImage(kChart).cacheKey(), key);
  EXPECT_EQ(shown.pixel(100, 75), kRedRgb);
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  EXPECT_EQ(View()->grab().toImage().pixel(100, 75), qRgb(0, 0, 255));
}

TEST_F(ChartViewTest, DestroyedHostTakesTheChartWithIt) {
  ASSERT_EQ(Create(), RMC_OK);
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  // QPointer turns null when the widget is destroyed; a raw pointer would dangle after the host's
  // reset.
  QPointer<QWidget> view = View();
  host_.reset();
  EXPECT_TRUE(view.isNull());
  EXPECT_EQ(RMC_DRAW(kChart), RMC_E_NOCHART);
  EXPECT_EQ(RMC_SETCTRLSIZE(kChart, 10, 10, 0, 1), RMC_E_NOCHART);
  EXPECT_TRUE(rmc::LastImage(kChart).isNull());
  // The id is free again.
  EXPECT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 10, 10, 0, 0, 0, "", "", 0, 0), RMC_OK);
}

TEST_F(ChartViewTest, AFreshEngineRemovesTheChildWidget) {
  ASSERT_EQ(Create(), RMC_OK);
  // The host outlives the old engine here, so the child cannot vanish through Qt's parent
  // ownership: the engine has to remove it.
  StartAfresh();
  EXPECT_EQ(View(), nullptr);
  // The old host watch is gone: destroying the host now must not touch a
  // chart made later with the same id.
  ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 10, 10, 0, 0, 0, "", "", 0, 0), RMC_OK);
  host_.reset();
  EXPECT_EQ(RMC_DRAW(kChart), RMC_OK);
}

TEST_F(ChartViewTest, LoadingReplacesTheChartInTheSameWidget) {
  // Another chart, saved to a file.
  ASSERT_EQ(RMC_CREATECHART(nullptr, 20002, 0, 0, 180, 120, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(20002, 0, 0, 180, 120, "", 0), RMC_OK);  // region 1
  ASSERT_EQ(AddRedPie(20002, 1), RMC_OK);
  const std::string file = Path("other.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(20002, file.c_str()), RMC_OK);

  ASSERT_EQ(Create(), RMC_OK);  // region 2, empty
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  // Kept to compare addresses after the load: the widget must be reused, not replaced by one of
  // the same look.
  QWidget* before = View();
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(Handle(), kChart, 0, 0, 0, file.c_str()), RMC_OK);
  EXPECT_EQ(View(), before);
  EXPECT_EQ(View()->size(), QSize(180, 120));
  // It shows what the file holds at once.
  EXPECT_EQ(View()->grab().toImage().pixel(90, 60), kRedRgb);
  // Region numbers run on across charts, so the saved chart has 1 and the one from Create() has 2.
  // After the load kChart answers to 1, and 2 is gone with its old content.
  EXPECT_EQ(RMC_SETSERIESSTYLE(kChart, 1, 1, 52), RMC_OK);  // the file's region
  EXPECT_EQ(RMC_SETSERIESSTYLE(kChart, 2, 1, 52), RMC_E_NOREGION);
}

TEST_F(ChartViewTest, LoadingANewIdMakesItsWidget) {
  ASSERT_EQ(RMC_CREATECHART(nullptr, 20002, 0, 0, 180, 120, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  const std::string file = Path("other.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(20002, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(Handle(), kChart, 5, 6, 0, file.c_str()), RMC_OK);
  ASSERT_NE(View(), nullptr);
  // Position is the call's (5, 6) plus the margins (3, 4); the size comes from the file.
  EXPECT_EQ(View()->geometry(), QRect(8, 10, 180, 120));
}

}  // namespace
}  // namespace rmctest
