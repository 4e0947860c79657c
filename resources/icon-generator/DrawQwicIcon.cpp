// Draws the application icon "QWIC" (a small pie with one slice pulled out)
// at 16, 32 and 48 pixels and writes QWIC_<size>.png into the given folder.
// The committed PNGs in resources/ come from this program; run it again
// after changing the drawing.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
struct Slice {
  int degrees;
  QColor color;
};

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const Slice slices[] = {
      {130, QColor(0x2E, 0x7D, 0xD1)},
      {90, QColor(0xF2, 0xA1, 0x1F)},
      {80, QColor(0x3C, 0xB3, 0x4A)},
      {60, QColor(0xD8, 0x3B, 0x3B)},
  };
  const double s = size;
  const double pull = std::max(1.0, s / 16.0);  // how far the red slice stands out
  const QRectF pie(pull + 0.5, pull + 0.5, s - 2 * pull - 1.0, s - 2 * pull - 1.0);
  const QColor outline(0x20, 0x20, 0x20);
  const double penWidth = size >= 32 ? 1.5 : 1.0;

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
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  for (int size : {16, 32, 48}) {
    const QString path = folder + QStringLiteral("/QWIC_%1.png").arg(size);
    if (!DrawIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
