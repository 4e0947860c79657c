/*
 * Picks a picture format from a file name and writes a chart, known by its id, to a file in that
 * format. WritePictureFile has one of the Paint functions fill a memory buffer and hands the bytes
 * to rmc::WriteWholeFile only if painting succeeded and gave some, so a failed drawing never
 * reaches the file.
 */
#include "PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "rmchart_cpp.h"

namespace {

// One chart pixel is one unit of the vector picture; at 96 dots per inch
// (the engine's own screen measure) a PDF page keeps the chart's proportions
// and a viewer shows it at the size the program shows it.
constexpr int kDotsPerInch = 96;

bool PaintSvg(int32_t chartId, QSize size, QBuffer& out) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kDotsPerInch);
  svg.setTitle("RMChart chart");
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  const bool drawn = rmc::RenderToPainter(chartId, painter, size.width(), size.height());
  // end() stands first so that it runs even when drawing failed; it finishes the document before
  // the buffer is read.
  return painter.end() && drawn;
}

bool PaintPdf(int32_t chartId, QSize size, QBuffer& out) {
  QPdfWriter pdf(&out);
  pdf.setResolution(kDotsPerInch);
  pdf.setCreator("rmchart-render");
  pdf.setTitle("RMChart chart");
  // A point is 1/72 inch, so 348 chart pixels become 348 * 72 / 96 = 261 points, which at 96 dots
  // per inch is again 348 units.
  const QSizeF points = QSizeF(size) * 72.0 / kDotsPerInch;
  // ExactMatch keeps the page from snapping to a standard size close by, and the empty margins let
  // the chart fill the page.
  if (!pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(),
                                               QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()))) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const bool drawn = rmc::RenderToPainter(chartId, painter, size.width(), size.height());
  return painter.end() && drawn;
}

bool PaintPng(int32_t chartId, QSize size, QBuffer& out) {
  const QImage image = rmc::RenderToImage(chartId, size.width(), size.height());
  return !image.isNull() && image.save(&out, "png");
}

}  // namespace

// Only the last suffix counts, in any case of letters: "a.b.PNG" is Png. When it returns false,
// format is left unchanged.
bool PictureFormatOf(const QString& fileName, PictureFormat& format) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == "jpg" || suffix == "jpeg") format = PictureFormat::Jpeg;
  else if (suffix == "png") format = PictureFormat::Png;
  else if (suffix == "svg") format = PictureFormat::Svg;
  else if (suffix == "pdf") format = PictureFormat::Pdf;
  else return false;
  return true;
}

bool WritePictureFile(int32_t chartId, QSize size, PictureFormat format, const QString& fileName) {
  QByteArray bytes;
  QBuffer out(&bytes);
  if (!out.open(QIODevice::WriteOnly)) return false;
  bool painted = false;
  switch (format) {
    case PictureFormat::Png: painted = PaintPng(chartId, size, out); break;
    case PictureFormat::Svg: painted = PaintSvg(chartId, size, out); break;
    case PictureFormat::Pdf: painted = PaintPdf(chartId, size, out); break;
    // PictureFormatOf accepts jpg and jpeg, but this function returns false for them and writes
    // nothing.
    case PictureFormat::Jpeg: return false;
  }
  out.close();
  return painted && !bytes.isEmpty() && rmc::WriteWholeFile(fileName, bytes) == RMC_OK;
}
