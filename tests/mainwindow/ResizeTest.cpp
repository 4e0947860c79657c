// Resizing the main window: only the title box (width) and the chart host
// (width and height) follow, by exactly the change; the chart follows its
// host. Below the sizes where the anchor rule runs out they keep 0.

#include <QTest>
#include <map>

#include "ControlTable.h"
#include "MainWindowFixture.h"

namespace {

// Steps shared by the resize tests: set an outer size, then read every control's rectangle by name
// and compare it with an earlier reading.
class Resize : public MainWindowTest {
 protected:
  // Gives the main window this outer size, as dragging its frame does.
  void ResizeOuter(int width, int height) {
    QWidget* w = Window();
    // QWidget::resize takes the size without the frame, so the frame's share comes off first. With
    // a frame 8 wide, an outer width of 517 asks for 509.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->resize(width - frame.width(), height - frame.height());
    Settle();
  }

  std::map<std::string, QRect> Geometries() {
    std::map<std::string, QRect> out;
    for (const ControlRow& row : ControlRows(S())) {
      QWidget* c = row.element->Control();
      // Checked on every reading, so each test that calls Geometries also proves that the
      // element's own fields kept up with its widget.
      EXPECT_EQ(c->geometry(),
                QRect(row.element->Left, row.element->Top, row.element->Width, row.element->Height))
          << row.name << ": settings and window agree";
      out[row.name] = c->geometry();
    }
    return out;
  }

  // Every control but the two anchored ones is exactly where it started.
  void ExpectOthersUnchanged(const std::map<std::string, QRect>& before) {
    for (const auto& [name, rect] : Geometries()) {
      if (name == "TitleEdit" || name == "ChartHost") continue;
      EXPECT_EQ(rect, before.at(name)) << name;
    }
  }
};

struct Growth {
  int dw;
  int dh;
};

class ResizeBy : public Resize, public ::testing::WithParamInterface<Growth> {};

TEST_P(ResizeBy, OnlyTheTitleAndTheChartHostFollowByExactlyTheChange) {
  BuildAndStart();
  const auto before = Geometries();
  // Drops the calls made during the start, so the sizes read below come from this resize alone.
  Calls();
  const Growth g = GetParam();
  // 517 x 448 is the outer size the window starts with; Growth{-100, -100} therefore asks for 417
  // x 348.
  ResizeOuter(517 + g.dw, 448 + g.dh);
  ASSERT_EQ(S().MainWindow->OuterWidth(), 517 + g.dw);
  ASSERT_EQ(S().MainWindow->OuterHeight(), 448 + g.dh);

  const auto after = Geometries();
  // Only the right and bottom edges are adjusted, so a control that moved instead of growing fails
  // here.
  EXPECT_EQ(after.at("TitleEdit"), before.at("TitleEdit").adjusted(0, 0, g.dw, 0));
  EXPECT_EQ(after.at("ChartHost"), before.at("ChartHost").adjusted(0, 0, g.dw, g.dh));
  ExpectOthersUnchanged(before);

  // The chart takes the host's new client area.
  const std::vector<std::string> sizes = CallsStarting(Calls(), "RMC_SETCTRLSIZE(");
  ASSERT_FALSE(sizes.empty());
  // Several sizes may be reported on the way; the last one has to be the final client area.
  EXPECT_EQ(sizes.back(), "RMC_SETCTRLSIZE(10001, " + std::to_string(348 + g.dw) + ", " +
                              std::to_string(348 + g.dh) + ", 0, 1)");
  EXPECT_EQ(S().ChartHost->ClientWidth(), 348 + g.dw);
  EXPECT_EQ(S().ChartHost->ClientHeight(), 348 + g.dh);
  TData width;
  TData height;
  S().ChartHost->ChartWidth(width, 0);
  S().ChartHost->ChartHeight(height, 0);
  // The chart counts 2 more than the client area each way: with dw = 100 the client width is 448
  // and the chart width 450.
  EXPECT_EQ(width.integer, 350 + g.dw);
  EXPECT_EQ(height.integer, 350 + g.dh);
}

INSTANTIATE_TEST_SUITE_P(Steps, ResizeBy,
                         ::testing::Values(Growth{100, 100}, Growth{100, 0}, Growth{0, 100},
                                           Growth{-100, -100}),
                         [](const ::testing::TestParamInfo<Growth>& info) {
                           // GoogleTest allows no minus sign in a test name, so the sign is
                           // spelled out: Growth{-100, 0} gives WidthMinus100HeightPlus0.
                           auto part = [](int d) {
                             return (d < 0 ? "Minus" : "Plus") + std::to_string(d < 0 ? -d : d);
                           };
                           return "Width" + part(info.param.dw) + "Height" + part(info.param.dh);
                         });

TEST_F(Resize, AtTheLimitsTheAnchoredControlsReachZero) {
  BuildAndStart();
  // At 517 x 448 the title and the host are 350 wide and the host is 350 high. Taking 350 off each
  // way leaves 167 x 98, where both reach exactly zero.
  ResizeOuter(167, 98);
  EXPECT_EQ(S().TitleEdit->Control()->geometry(), QRect(135, 15, 0, 20));
  EXPECT_EQ(S().ChartHost->Control()->geometry(), QRect(135, 45, 0, 0));
}

TEST_F(Resize, BelowTheLimitsTheAnchoredControlsKeepZeroAndGrowBackExactly) {
  BuildAndStart();
  const auto before = Geometries();
  // One pixel under both limits, far under, the smallest size, then only the width under and only
  // the height under. The sizes follow one another in the same window, so each starts from what
  // the last one left.
  for (const QSize outer : {QSize(166, 97), QSize(100, 60), QSize(1, 1), QSize(160, 448),
                            QSize(517, 90)}) {
    SCOPED_TRACE(std::to_string(outer.width()) + " x " + std::to_string(outer.height()));
    ResizeOuter(outer.width(), outer.height());
    const int titleWidth = std::max(0, outer.width() - 167);
    const int hostHeight = std::max(0, outer.height() - 98);
    EXPECT_EQ(S().TitleEdit->Control()->geometry(), QRect(135, 15, titleWidth, 20));
    EXPECT_EQ(S().ChartHost->Control()->geometry(), QRect(135, 45, titleWidth, hostHeight));
    EXPECT_GE(S().ChartHost->ClientWidth(), 0);
    EXPECT_GE(S().ChartHost->ClientHeight(), 0);
    ExpectOthersUnchanged(before);
  }
  Calls();
  ResizeOuter(517, 448);
  // The size lost below zero must not come back as extra. The last step left the host 0 high at an
  // outer height of 90; adding the plain change of 358 would give 358, but it has to return to
  // 350.
  EXPECT_EQ(Geometries(), before);
  const std::vector<std::string> sizes = CallsStarting(Calls(), "RMC_SETCTRLSIZE(");
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1)");
}

TEST_F(Resize, TheChartIsNeverGivenANegativeSize) {
  BuildAndStart();
  Calls();
  ResizeOuter(100, 60);
  for (const std::string& call : CallsStarting(Calls(), "RMC_SETCTRLSIZE(")) {
    // A minus sign anywhere fails the call. This works because Calls has already cut off the
    // result together with its arrow, which holds a minus sign of its own.
    EXPECT_EQ(call.find('-'), std::string::npos) << call;
  }
  EXPECT_EQ(S().ChartHost->ClientWidth(), 0);
  EXPECT_EQ(S().ChartHost->ClientHeight(), 0);
}

}  // namespace
