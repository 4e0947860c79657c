// Draws the application icon "QWIC" (a small pie with one slice pulled out)
// at 16, 24, 32, 48, 64, 128 and 256 pixels and as a scalable picture, and
// writes QWIC_<size>.png and QWIC.svg into the given folder. The committed
// pictures in resources/ come from this program; run it again after changing
// the drawing.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
struct Slice {
  int degrees;
  QColor color;
};

// The icon at `size` pixels square, on a painter whose device is clear.
void DrawIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);

  const Slice slices[] = {
      {130, QColor(0x2E, 0x7D, 0xD1)},
      {90, QColor(0xF2, 0xA1, 0x1F)},
      {80, QColor(0x3C, 0xB3, 0x4A)},
      {60, QColor(0xD8, 0x3B, 0x3B)},
  };
  const double s = size;
  const double pull = std::max(1.0, s / 16.0);  // how far the red slice stands out
  // The outline grows with the picture from 64 pixels on, so that it still
  // shows at a dock's or a software centre's size; it stays inside the
  // picture, the pulled slice's too.
  const double penWidth = size >= 64 ? s / 48.0 : size >= 32 ? 1.5 : 1.0;
  const double inset = pull + std::max(0.5, penWidth / 2 - 0.25);
  const QRectF pie(inset, inset, s - 2 * inset, s - 2 * inset);
  const QColor outline(0x20, 0x20, 0x20);

  int start = 90;  // Qt angles: counter-clockwise from three o'clock
  for (const Slice& slice : slices) {
    QRectF box = pie;
    if (&slice == &slices[3]) {
      const double mid = (start + slice.degrees / 2.0) * std::numbers::pi / 180.0;
      box.translate(pull * std::cos(mid), -pull * std::sin(mid));
    }
    QPainterPath path;
    path.moveTo(box.center());
    path.arcTo(box, start, slice.degrees);
    path.closeSubpath();
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, slice.color.lighter(130));
    shade.setColorAt(1, slice.color.darker(115));
    p.setBrush(shade);
    p.setPen(QPen(outline, penWidth));
    p.drawPath(path);
    start += slice.degrees;
  }
}

QImage IconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawIcon(p, size);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

bool WriteScalableIcon(const QString& path) {
  constexpr int kSize = 256;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setResolution(96);  // so that its natural size is kSize pixels
  svg.setTitle(QStringLiteral("RMChart v1.0"));
  svg.setDescription(QStringLiteral("A pie with one slice pulled out"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  DrawIcon(p, kSize);
  return p.end();
}
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = folder + QStringLiteral("/QWIC_%1.png").arg(size);
    if (!IconImage(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString svgPath = folder + QStringLiteral("/QWIC.svg");
  if (!WriteScalableIcon(svgPath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
    return 1;
  }
  return 0;
}
