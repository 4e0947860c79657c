// The engine's PNG encoder must give back, once decoded, the pixels that a
// file of Qt's own PNG writer gives for the same picture, in the same
// format, with the same density, whatever the picture holds.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include "CachedChart.h"
#include "core/export/PngEncoder.h"
#include "render/compose/Renderer.h"

namespace {

QByteArray QtPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes;
}

QImage Chart(int w, int h, uint32_t background = 0xFFF0E8E0, qreal dpr = 1.0) {
  rmc::ChartModel c = cachetest::FullChart();
  c.width = w;
  c.height = h;
  c.bgColor = background;
  return rmc::RenderChart(c, QImage(), QSize(w, h), dpr);
}

// Every value of every channel, alpha included: no run for the packer to
// find, and straight alpha to be made from premultiplied pixels.
QImage Noise(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  QRandomGenerator random(29);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb p = random.generate();
      row[x] = qPremultiply(p);
    }
  }
  return image;
}

TEST(PngEncoder, DecodesToThePixelsOfQtsWriterForEveryFormatAndDensity) {
  const QImage chart = Chart(350, 350);
  ASSERT_EQ(chart.format(), QImage::Format_RGB32);
  const QImage seeThrough = Chart(240, 160, 0x80F0E8E0);
  ASSERT_TRUE(seeThrough.hasAlphaChannel());
  QImage dense = chart;
  dense.setDotsPerMeterX(5906);  // 150 dpi
  dense.setDotsPerMeterY(4000);
  QImage noDensity = chart.copy(0, 0, 40, 30);
  noDensity.setDotsPerMeterX(0);
  noDensity.setDotsPerMeterY(0);
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"RGB32 chart", chart},
      {"translucent chart", seeThrough},
      {"ARGB32", seeThrough.convertToFormat(QImage::Format_ARGB32)},
      {"RGB888", chart.convertToFormat(QImage::Format_RGB888)},
      {"noise with alpha", Noise(97, 31)},
      {"odd size", Chart(17, 9)},
      {"one pixel", chart.copy(10, 10, 1, 1)},
      {"2x picture", Chart(120, 80, 0xFFF0E8E0, 2.0)},
      {"150 by 100 dpi", dense},
      {"no density", noDensity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray ours = rmc::EncodePng(c.image);
    ASSERT_FALSE(ours.isEmpty());
    QImage mine, theirs;
    ASSERT_TRUE(mine.loadFromData(ours, "png"));
    ASSERT_TRUE(theirs.loadFromData(QtPng(c.image), "png"));
    EXPECT_EQ(mine.format(), theirs.format());
    EXPECT_EQ(mine, theirs);
    EXPECT_EQ(mine.dotsPerMeterX(), theirs.dotsPerMeterX());
    EXPECT_EQ(mine.dotsPerMeterY(), theirs.dotsPerMeterY());
  }
  EXPECT_TRUE(rmc::EncodePng(QImage()).isEmpty());
}

}  // namespace
