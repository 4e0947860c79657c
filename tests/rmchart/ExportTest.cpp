// JPEG files, the clipboard and pictures at other sizes.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QImageReader>

#include "EngineFixture.h"

namespace rmctest {
namespace {

// Checks the pictures a chart yields: JPEG files, images rendered at a requested size, the
// clipboard and the picture kept from the last draw. Each test starts from a 200 x 200 chart
// without a host, filled by one red slice, so the centre pixel tells whether the pie was drawn.
// The slice can name region 1 because SetUp makes the first region of a fresh engine. Images held
// in memory are compared exactly, decoded JPEG within a tolerance.
class ExportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(MakeChart(), RMC_OK);
    ASSERT_EQ(AddRedPie(kChart, 1), RMC_OK);
  }
  // Compares channel by channel and ignores alpha. The bound is inclusive: with tolerance 24, a
  // red of 231 still matches 255 and 230 does not.
  static bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  }
};

TEST_F(ExportTest, JpegDecodesToTheRequestedSize) {
  // Qualities 0 and 1000 lie outside JPEG's usual 1 to 100, yet the call must succeed with them.
  const struct {
    int32_t width, height, quality;
  } cases[] = {{350, 350, 75}, {640, 120, 100}, {33, 517, 1}, {80, 60, 0}, {80, 60, 1000}};
  for (const auto& c : cases) {
    const std::string name = Path("out.jpg");
    ASSERT_EQ(RMC_DRAW2FILE(kChart, name.c_str(), c.width, c.height, c.quality), RMC_OK);
    QImageReader reader(QString::fromStdString(name));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    // The pie's middle is its slice colour; JPEG keeps it close.
    if (c.quality >= 75) {
      EXPECT_TRUE(Near(image.pixel(c.width / 2, c.height / 2), kRedRgb, 24)) << c.width;
    }
  }
}

TEST_F(ExportTest, QualityChangesTheFile) {
  const std::string low = Path("low.jpg");
  const std::string high = Path("high.jpg");
  ASSERT_EQ(RMC_DRAW2FILE(kChart, low.c_str(), 300, 300, 5), RMC_OK);
  ASSERT_EQ(RMC_DRAW2FILE(kChart, high.c_str(), 300, 300, 100), RMC_OK);
  EXPECT_LT(QFileInfo(QString::fromStdString(low)).size(),
            QFileInfo(QString::fromStdString(high)).size());
}

TEST_F(ExportTest, BadSizesWriteNothing) {
  const std::string name = Path("none.jpg");
  // The last pair is refused for its 268,435,456 pixels, as neither side reaches the 16385 refused
  // just before.
  const struct {
    int32_t width, height;
  } sizes[] = {{0, 100}, {100, 0}, {-5, 100}, {100, -1}, {16385, 10}, {10, 16385}, {16384, 16384}};
  for (const auto& s : sizes) {
    EXPECT_EQ(RMC_DRAW2FILE(kChart, name.c_str(), s.width, s.height, 75), RMC_E_ARGUMENT)
        << s.width << "x" << s.height;
  }
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  EXPECT_EQ(RMC_DRAW2FILE(kChart, nullptr, 10, 10, 75), RMC_E_NULL);
}

TEST_F(ExportTest, OtherSizesAreDrawnAfreshNotScaled) {
  const QImage wide = rmc::RenderToImage(kChart, 400, 200);
  ASSERT_EQ(wide.size(), QSize(400, 200));
  // A stretched copy of the square chart would put the slice here; a new
  // layout keeps the pie round and in the middle.
  EXPECT_EQ(wide.pixel(200, 100), kRedRgb);
  // A round pie in a height of 200 spans at most x = 100 to 300, so 60 must be white. Stretching
  // would bring x = 30 of the square chart here.
  EXPECT_EQ(wide.pixel(60, 100), qRgb(255, 255, 255));
  // A bad size and an unknown id both come back as a null image, with no result code.
  EXPECT_TRUE(rmc::RenderToImage(kChart, 0, 10).isNull());
  EXPECT_TRUE(rmc::RenderToImage(999, 10, 10).isNull());
}

TEST_F(ExportTest, ClipboardGetsThePictureAtTheChartsSize) {
  QGuiApplication::clipboard()->clear();
  // Moves the chart away from its initial 200 x 200, so the clipboard picture must follow the
  // current size.
  ASSERT_EQ(RMC_SETCTRLSIZE(kChart, 120, 90, 0, 1), RMC_OK);
  ASSERT_EQ(RMC_DRAW2CLIPBOARD(kChart, 3), RMC_OK);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(120, 90));
  EXPECT_EQ(image.pixel(60, 45), kRedRgb);
}

TEST_F(ExportTest, DrawKeepsThePictureAtTheChartsSize) {
  EXPECT_TRUE(rmc::LastImage(kChart).isNull());
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  const QImage image = rmc::LastImage(kChart);
  ASSERT_EQ(image.size(), QSize(200, 200));
  EXPECT_EQ(image.pixel(100, 100), kRedRgb);
  // qRgb() sets alpha to 255, so this asks for an opaque white background as well as for no pie in
  // the corner.
  EXPECT_EQ(image.pixel(8, 8), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace rmctest
