// A translucent 3D body is glass: the walls that an opaque one hides read
// through its tops, while the background still shows through everywhere.

#include <gtest/gtest.h>

#include "OnePieChart.h"

namespace {

using namespace rmctest;

TEST(Glass, HiddenWallsReadThroughTranslucentTopsOnly) {
  for (int32_t style : {53, 57}) {
    SCOPED_TRACE(style);
    auto c = OnePie({1}, {kRed}, style, 300);
    const auto pie = FirstPie(rmc::LayoutChart(c, QSize(300, 300)));
    ASSERT_GT(pie.depth, 8);
    // On the top: just inside the far rim, over the back wall, and at the
    // right of the ring or pie, away from every hidden wall.
    const QPointF overBackWall = pie.center + QPointF(0, -pie.ry + pie.depth / 2);
    const QPointF clear = pie.center + QPointF(pie.rx * 0.75, 0);
    const QImage opaque = Render(c);
    EXPECT_TRUE(Near(At(opaque, overBackWall), At(opaque, clear), 2));
    Series(c).lucent = 1;
    const QImage glass = Render(c);
    const QColor back = At(glass, overBackWall), open = At(glass, clear);
    // The white background shows through both alike (red has no green);
    // the dark back wall deepens the red of one.
    EXPECT_GT(open.green(), 80);
    EXPECT_NEAR(back.green(), open.green(), 3);
    EXPECT_LT(back.red(), open.red() - 15) << back.name().toStdString() << " " << open.name().toStdString();
  }
}

}  // namespace
