// The export's encoder must write the file Qt's own JPEG writer writes for
// the same picture: the same bytes, so the same pixels once decoded.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "CachedChart.h"
#include "core/export/JpegEncoder.h"
#include "render/compose/Renderer.h"

namespace {

// Gives the reference bytes: Qt's writer encodes into memory at the same quality. A failed write
// is reported but does not stop the test, so the bytes returned may then be empty or incomplete.
QByteArray QtJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setQuality(quality);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes;
}

// The size goes into the model and into the render call alike, so the two agree.
QImage Chart(int w, int h, qreal dpr = 1.0) {
  rmc::ChartModel c = cachetest::FullChart();
  c.width = w;
  c.height = h;
  return rmc::RenderChart(c, QImage(), QSize(w, h), dpr);
}

TEST(JpegEncoder, WritesTheBytesOfQtsWriterForEveryQualityFormatAndDensity) {
  const QImage chart = Chart(350, 350);
  // The case labelled RGB32 below uses this picture unconverted, so its label holds only if the
  // renderer gave this format.
  ASSERT_EQ(chart.format(), QImage::Format_RGB32);
  struct Case {
    const char* name;
    QImage image;
  };
  // Neither 17 nor 9 is a multiple of JPEG's 8-pixel block, so the right and bottom blocks are
  // only partly filled.
  QImage odd = Chart(17, 9);
  QImage dense = chart;
  dense.setDotsPerMeterX(5906);  // 150 dpi
  dense.setDotsPerMeterY(5906);
  QImage metric = chart;
  // 4000 dots per metre are 101.6 per inch but exactly 40 per centimetre; the vertical density
  // differs, so swapped axes would show.
  metric.setDotsPerMeterX(4000);  // 40 dots per centimetre
  metric.setDotsPerMeterY(6000);
  const std::vector<Case> cases = {
      {"RGB32", chart},
      {"ARGB32", chart.convertToFormat(QImage::Format_ARGB32)},
      {"ARGB32 premultiplied", chart.convertToFormat(QImage::Format_ARGB32_Premultiplied)},
      {"RGB888", chart.convertToFormat(QImage::Format_RGB888)},
      {"odd size", odd},
      {"one pixel", chart.copy(10, 10, 1, 1)},
      {"2x picture", Chart(120, 80, 2.0)},
      {"150 dpi", dense},
      {"dots per centimetre", metric},
  };
  for (const Case& c : cases) {
    for (int quality : {1, 50, 75, 100}) {
      SCOPED_TRACE(std::string(c.name) + " q" + std::to_string(quality));
      const QByteArray ours = rmc::EncodeJpeg(c.image, quality);
      // Without this, two empty results would compare as equal.
      ASSERT_FALSE(ours.isEmpty());
      EXPECT_EQ(ours, QtJpeg(c.image, quality));
    }
  }
}

TEST(JpegEncoder, DecodesToThePixelsOfQtsFileAndClampsTheQuality) {
  const QImage chart = Chart(350, 350);
  const QByteArray ours = rmc::EncodeJpeg(chart, 75);
  const QImage decoded = QImage::fromData(ours, "jpg");
  ASSERT_FALSE(decoded.isNull());
  EXPECT_EQ(decoded.size(), chart.size());
  // One decoder reads both files, so a difference can only come from their bytes.
  EXPECT_EQ(decoded, QImage::fromData(QtJpeg(chart, 75), "jpg"));
  // Quality 0 counts as 1, and 500 as 100.
  EXPECT_EQ(rmc::EncodeJpeg(chart, 0), rmc::EncodeJpeg(chart, 1));
  EXPECT_EQ(rmc::EncodeJpeg(chart, 500), rmc::EncodeJpeg(chart, 100));
}

TEST(JpegEncoder, GivesNothingForAPictureItCannotEncode) {
  EXPECT_TRUE(rmc::EncodeJpeg(QImage(), 75).isEmpty());
  // Past JPEG's largest side: refused before any pixel is read.
  const QImage tooWide(70000, 1, QImage::Format_RGB32);
  // JPEG stores each side in 16 bits, at most 65535. If the image could not be allocated it is
  // null, which the first check already covers.
  if (!tooWide.isNull()) {
    EXPECT_TRUE(rmc::EncodeJpeg(tooWide, 75).isEmpty());
  }
}

}  // namespace
