// The shipped background picture: warm, quiet paper that repeats without a
// visible seam (the "IMAGETILED" chart style lays it edge to edge).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cmath>
#include <cstdlib>

namespace {

QImage LoadPaper() { return QImage(QStringLiteral(RMCHART_SOURCE_PAPER)).convertToFormat(QImage::Format_RGB32); }

// Mean colour difference between column a and column b (rows when `rows`).
double LineDifference(const QImage& image, int a, int b, bool rows) {
  const int length = rows ? image.width() : image.height();
  double sum = 0;
  for (int i = 0; i < length; ++i) {
    const QRgb p = rows ? image.pixel(i, a) : image.pixel(a, i);
    const QRgb q = rows ? image.pixel(i, b) : image.pixel(b, i);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
  }
  return sum / length;
}

}  // namespace

TEST(PaperTexture, WarmOffWhiteAndSubtle) {
  const QImage paper = LoadPaper();
  ASSERT_FALSE(paper.isNull());
  EXPECT_EQ(paper.size(), QSize(256, 256));

  double red = 0, green = 0, blue = 0, gray = 0, graySquares = 0;
  for (int y = 0; y < paper.height(); ++y) {
    for (int x = 0; x < paper.width(); ++x) {
      const QRgb p = paper.pixel(x, y);
      red += qRed(p);
      green += qGreen(p);
      blue += qBlue(p);
      gray += qGray(p);
      graySquares += qGray(p) * qGray(p);
    }
  }
  const double n = paper.width() * paper.height();
  red /= n, green /= n, blue /= n, gray /= n;
  const double light = (red + green + blue) / 3.0;
  const double spread = std::sqrt(std::max(0.0, graySquares / n - gray * gray));  // standard deviation
  EXPECT_GT(light, 215.0) << "too dark to write on";
  EXPECT_GT(red, blue + 10.0) << "not warm: red " << red << " blue " << blue;
  EXPECT_GE(red, green);
  EXPECT_GE(green, blue);
  EXPECT_GT(spread, 0.5) << "a flat colour, no texture";
  EXPECT_LT(spread, 8.0) << "too busy for a chart background";
}

// JPEG works in 8x8 blocks; the tile's edge is a block edge, so compare it
// with the block edges inside the picture.
TEST(PaperTexture, TilesWithoutASeam) {
  const QImage paper = LoadPaper();
  ASSERT_FALSE(paper.isNull());
  for (const bool rows : {false, true}) {
    const int size = rows ? paper.height() : paper.width();
    double inside = 0;
    int edges = 0;
    for (int i = 8; i < size; i += 8, ++edges) inside += LineDifference(paper, i - 1, i, rows);
    inside /= edges;
    const double wrap = LineDifference(paper, size - 1, 0, rows);
    EXPECT_LT(wrap, 1.5 * inside + 0.5) << (rows ? "top and bottom" : "left and right")
                                       << " edges do not meet: " << wrap << " against " << inside;
  }
}

// The program finds its data beside bin/ in the build tree as well.
TEST(PaperTexture, BuildTreeDataFolderHasTheSamePicture) {
  QFile shipped(QStringLiteral(RMCHART_SOURCE_PAPER));
  QFile built(QStringLiteral(RMCHART_BUILD_PAPER));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << RMCHART_BUILD_PAPER;
  EXPECT_EQ(shipped.readAll(), built.readAll());
}
