/*
 * Turns a chart into the bytes of one picture format. EncodePicture first makes sure an
 * application exists, then takes one of two paths: SVG and PDF have the engine paint straight into
 * a buffer through a vector device, while PNG, JPEG and raw ARGB32 start from a rendered image
 * that is then encoded or copied. Both paths fill a local byte array, which reaches the caller
 * only on success. The two PictureFormatOf functions choose the format beforehand, from a file
 * name or a numeric code.
 */
#include "core/export/PictureEncoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstring>

#include "core/engine/Engine.h"
#include "core/engine/GuiApplication.h"
#include "core/export/JpegEncoder.h"
#include "core/export/PngEncoder.h"
#include "render/style/Colors.h"
#include "rmchart.h"

namespace rmc {

namespace {

// The engine's own screen measure: a PDF page keeps the chart's proportions
// and a viewer shows it at the size the program shows it.
constexpr int kDotsPerInch = 96;

bool PaintSvg(Engine& engine, const ChartEntry& chart, QSize size, QBuffer& out) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  // The size and the view box are equal, so chart coordinates pass into the SVG unscaled.
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kDotsPerInch);
  svg.setTitle(QStringLiteral("RMChart chart"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  const bool drawn = engine.Render(chart, painter, size);
  // end() stands first so that it runs even when drawing failed; it also finishes the document in
  // the buffer.
  return painter.end() && drawn;
}

bool PaintPdf(Engine& engine, const ChartEntry& chart, QSize size, QBuffer& out) {
  QPdfWriter pdf(&out);
  pdf.setResolution(kDotsPerInch);
  pdf.setCreator(QStringLiteral("RMChart"));
  pdf.setTitle(QStringLiteral("RMChart chart"));
  // A point is 1/72 inch: a chart of 960 x 480 pixels gives a page of 720 x 360 points, which at
  // 96 dots per inch is again 960 x 480 units.
  const QSizeF points = QSizeF(size) * 72.0 / kDotsPerInch;
  // Set before the painter begins, since a later change would not apply to the first page.
  // ExactMatch keeps Qt from swapping in a standard paper size that is merely close, and the empty
  // margins leave the whole page to the chart.
  if (!pdf.setPageLayout(
          QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                      QPageLayout::Portrait, QMarginsF()))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const bool drawn = engine.Render(chart, painter, size);
  return painter.end() && drawn;
}

// JPEG has no alpha: whatever the chart leaves translucent shows the chart's
// bitmap background colour. An opaque picture is written as it is.
QImage OnBitmapBackground(const QImage& picture, uint32_t bitmapBgColor) {
  if (!picture.hasAlphaChannel()) return picture;
  QImage opaque(picture.size(), QImage::Format_RGB32);
  // rgb() gives a fully opaque colour, so no translucency is left after the picture is drawn over
  // it.
  opaque.fill(ColorFromValue(bitmapBgColor).rgb());
  QPainter painter(&opaque);
  painter.drawImage(0, 0, picture);
  return opaque;
}

}  // namespace

PictureFormat PictureFormatOfName(const QString& fileName) {
  // Only what follows the last dot counts: "a.svg.PNG" is a PNG, and "chart" without a dot falls
  // through to JPEG. Argb32 cannot be chosen by name.
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == u"png") return PictureFormat::Png;
  if (suffix == u"svg") return PictureFormat::Svg;
  if (suffix == u"pdf") return PictureFormat::Pdf;
  return PictureFormat::Jpeg;
}

bool PictureFormatOfCode(int32_t code, PictureFormat& format) {
  switch (code) {
    case RMC_IMAGE_PNG:
      format = PictureFormat::Png;
      return true;
    case RMC_IMAGE_JPEG:
      format = PictureFormat::Jpeg;
      return true;
    case RMC_IMAGE_SVG:
      format = PictureFormat::Svg;
      return true;
    case RMC_IMAGE_PDF:
      format = PictureFormat::Pdf;
      return true;
    case RMC_IMAGE_ARGB32:
      format = PictureFormat::Argb32;
      return true;
    default:
      // An unknown code leaves `format` untouched.
      return false;
  }
}

int32_t EncodePicture(Engine& engine, const ChartEntry& chart, PictureFormat format, QSize size,
                      int32_t quality, QByteArray& out) {
  if (!EnsureGuiApplication()) return RMC_E_NOWINDOW;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool done = false;
  switch (format) {
    case PictureFormat::Svg:
      done = PaintSvg(engine, chart, size, buffer);
      break;
    case PictureFormat::Pdf:
      done = PaintPdf(engine, chart, size, buffer);
      break;
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
    case PictureFormat::Argb32: {
      const QImage picture = engine.Render(chart, size);
      if (picture.isNull()) return RMC_E_ENCODE;
      if (format == PictureFormat::Png) {
        // The buffer writes into `bytes`, so it is closed before `bytes` is replaced.
        buffer.close();
        bytes = EncodePng(picture);
        done = !bytes.isEmpty();
      } else if (format == PictureFormat::Jpeg) {
        // Qt's own writer's bytes, through libjpeg-turbo directly.
        buffer.close();
        bytes = EncodeJpeg(OnBitmapBackground(picture, chart.model.bitmapBgColor),
                           std::clamp(quality, 1, 100));
        done = !bytes.isEmpty();
      } else {
        // An opaque picture's pixels are ARGB32 already but for the alpha
        // byte Qt leaves undefined in RGB32: set while copied, in one pass.
        const bool opaque = picture.format() == QImage::Format_RGB32;
        const QImage argb = opaque ? picture : picture.convertToFormat(QImage::Format_ARGB32);
        if (argb.isNull()) return RMC_E_ENCODE;
        const int width = argb.width(), height = argb.height();
        const qsizetype row = qsizetype{width} * 4;
        // Rows are packed without gaps, 4 bytes a pixel: a 3 x 2 picture takes 24 bytes, and its
        // second row starts at byte 12.
        bytes.resize(row * height);
        for (int y = 0; y < height; ++y) {
          char* to = bytes.data() + row * y;
          if (!opaque) {
            std::memcpy(to, argb.constScanLine(y), static_cast<std::size_t>(row));
            continue;
          }
          const auto* from = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
          auto* out = reinterpret_cast<uint32_t*>(to);
          // For example, 0x00336699 becomes 0xFF336699; the colour bits stay as they are.
          for (int x = 0; x < width; ++x) out[x] = from[x] | 0xFF000000u;
        }
        done = true;
      }
      break;
    }
  }
  // PNG and JPEG have closed it already; closing it again does nothing.
  buffer.close();
  if (!done || bytes.isEmpty()) return RMC_E_ENCODE;
  out = std::move(bytes);
  return RMC_OK;
}

}  // namespace rmc
