// rmc::RenderToPainter: the chart drawn through a caller's painter, the way
// vector files are written.

#include <QPainter>

#include "EngineFixture.h"

namespace rmctest {
namespace {

using RenderToPainterTest = RedPieTest<160, 120>;

TEST_F(RenderToPainterTest, PaintsWhatTheEnginesOwnPictureShows) {
  QImage painted(160, 120, QImage::Format_RGB32);
  // Black, so that a spot the chart leaves unpainted differs from the engine's own picture.
  painted.fill(Qt::black);
  QPainter painter(&painted);
  ASSERT_TRUE(rmc::RenderToPainter(kChart, painter, 160, 120));
  painter.end();
  EXPECT_EQ(painted, rmc::RenderToImage(kChart, 160, 120).convertToFormat(QImage::Format_RGB32));
}

TEST_F(RenderToPainterTest, KeepsThePaintersStateSoACallerCanPlaceTheChart) {
  // Two charts side by side on one page.
  QImage page(320, 120, QImage::Format_RGB32);
  page.fill(Qt::black);
  QPainter painter(&page);
  // A pen the chart has no reason to choose: if it is still green afterwards, the painter's state
  // was put back.
  painter.setPen(Qt::green);
  ASSERT_TRUE(rmc::RenderToPainter(kChart, painter, 160, 120));
  // The second chart lands at x = 160 only if drawing adds to the caller's transform instead of
  // replacing it. Its centre is then 160 + 80 = 240.
  painter.translate(160, 0);
  ASSERT_TRUE(rmc::RenderToPainter(kChart, painter, 160, 120));
  EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
  EXPECT_EQ(painter.transform(), QTransform::fromTranslate(160, 0));
  painter.end();
  EXPECT_EQ(page.pixel(80, 60), kRedRgb);
  EXPECT_EQ(page.pixel(240, 60), kRedRgb);
  EXPECT_EQ(page.copy(160, 0, 160, 120), page.copy(0, 0, 160, 120));
}

TEST_F(RenderToPainterTest, RefusesWhatItCannotDrawAndPaintsNothing) {
  QImage untouched(50, 50, QImage::Format_RGB32);
  untouched.fill(Qt::black);
  // The copy shares its pixels until something is painted on it, so untouched stays as the
  // reference.
  QImage target = untouched;
  QPainter painter(&target);
  EXPECT_FALSE(rmc::RenderToPainter(kChart + 1, painter, 50, 50));
  EXPECT_FALSE(rmc::RenderToPainter(kChart, painter, 0, 50));
  EXPECT_FALSE(rmc::RenderToPainter(kChart, painter, 50, -1));
  EXPECT_FALSE(rmc::RenderToPainter(kChart, painter, 16385, 50));
  painter.end();
  EXPECT_EQ(target, untouched);

  // This painter was never begun on a device, so there is nothing to draw on, although chart and
  // size are fine.
  QPainter idle;
  EXPECT_FALSE(rmc::RenderToPainter(kChart, idle, 50, 50));
}

}  // namespace
}  // namespace rmctest
