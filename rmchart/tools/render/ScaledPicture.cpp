/*
 * Draws a chart at another pixel density by fetching it from the engine as SVG, painting that onto
 * a QImage of the scaled size and encoding the image into `out`. The engine is asked twice, first
 * for the size and then for the bytes.
 */
#include "ScaledPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "rmchart.h"

int32_t DrawScaledPicture(int32_t chartId, int32_t format, int width, int height, int quality,
                          double scale, QByteArray& out) {
  int32_t size = 0;
  // With no buffer given, RMC_E_BUFFER is the expected answer and brings the size; RMC_OK here
  // would mean there is nothing to fetch.
  int32_t result = RMC_DRAW2BUFFER(chartId, RMC_IMAGE_SVG, width, height, 0, nullptr, &size);
  if (result != RMC_E_BUFFER) return result == RMC_OK ? RMC_E_ENCODE : result;
  QByteArray svg(size, '\0');
  result = RMC_DRAW2BUFFER(chartId, RMC_IMAGE_SVG, width, height, 0, svg.data(), &size);
  if (result != RMC_OK) return result;
  svg.resize(size);

  // The engine's drawing call made the process's Qt application if it had
  // none, so fonts and painting are at hand here.
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return RMC_E_ENCODE;
  const int deviceWidth = static_cast<int>(std::lround(width * scale));
  const int deviceHeight = static_cast<int>(std::lround(height * scale));
  const bool jpeg = format == RMC_IMAGE_JPEG;
  // JPEG has no transparency, so it gets an opaque format and a white ground.
  QImage picture(deviceWidth, deviceHeight,
                 jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return RMC_E_NOMEMORY;
  picture.fill(jpeg ? Qt::white : Qt::transparent);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, deviceWidth, deviceHeight));
  }
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
  if (jpeg) writer.setQuality(quality);
  if (!writer.write(jpeg ? picture : picture.convertToFormat(QImage::Format_ARGB32)))
    return RMC_E_ENCODE;
  return RMC_OK;
}
