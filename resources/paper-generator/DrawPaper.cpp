// Draws the background texture paper.jpg: warm off-white paper with a soft
// cloudy grain and a few faint fibres, 256 x 256 pixels, seamless when tiled
// (the chart's "IMAGETILED" style repeats it). The committed
// resources/paper.jpg comes from this program; the drawing is seeded, so
// runs with the same C++ library give the same picture.
//
//   paper-generator <output folder>     writes <output folder>/paper.jpg

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kSize = 256;
constexpr int kJpegQuality = 90;
const QColor kPaper(243, 236, 221);  // warm off-white

// Value noise on a lattice that wraps around: the lattice point after the
// last is the first, so the field joins itself at the picture's edges.
class WrappingNoise {
 public:
  WrappingNoise(int cells, std::mt19937& random) : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (double& v : values_) v = unit(random);
  }

  // x and y in pixels of the picture.
  double At(double x, double y) const {
    const double fx = x * cells_ / kSize;
    const double fy = y * cells_ / kSize;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    const double top = Mix(Value(x0, y0), Value(x0 + 1, y0), tx);
    const double bottom = Mix(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), tx);
    return Mix(top, bottom, ty);
  }

 private:
  static double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
  static double Mix(double a, double b, double t) { return a + (b - a) * t; }
  double Value(int x, int y) const {
    const int wx = ((x % cells_) + cells_) % cells_;
    const int wy = ((y % cells_) + cells_) % cells_;
    return values_[static_cast<size_t>(wy * cells_ + wx)];
  }

  int cells_;
  std::vector<double> values_;
};

// Cloudy unevenness of the pulp plus per-pixel grain.
void DrawGrain(QImage& image, std::mt19937& random) {
  struct Octave {
    int cells;
    double weight;
  };
  const std::array<Octave, 4> octaves = {{{4, 2.6}, {8, 2.2}, {32, 1.6}, {64, 1.2}}};
  std::vector<WrappingNoise> fields;
  for (const Octave& o : octaves) fields.emplace_back(o.cells, random);
  std::normal_distribution<double> grain(0.0, 1.6);

  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      double shade = grain(random);
      for (size_t i = 0; i < octaves.size(); ++i) shade += octaves[i].weight * fields[i].At(x, y);
      // Darker spots lean a little further towards brown, as old paper does.
      const auto channel = [&](int base, double warmth) {
        return std::clamp(static_cast<int>(std::lround(base + shade * warmth)), 0, 255);
      };
      line[x] = qRgb(channel(kPaper.red(), 1.0), channel(kPaper.green(), 1.05), channel(kPaper.blue(), 1.2));
    }
  }
}

// Short, gently bent fibres, some darker and some lighter than the paper.
// Each is drawn at the eight neighbouring tile offsets too, so a fibre that
// crosses an edge goes on at the opposite one.
void DrawFibres(QImage& image, std::mt19937& random) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  std::uniform_real_distribution<double> position(0.0, kSize);
  std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
  std::uniform_real_distribution<double> length(6.0, 22.0);
  std::uniform_real_distribution<double> bend(-5.0, 5.0);
  std::uniform_int_distribution<int> alpha(10, 26);
  std::bernoulli_distribution dark(0.65);

  for (int i = 0; i < 140; ++i) {
    const QPointF start(position(random), position(random));
    const double a = angle(random);
    const double l = length(random);
    const QPointF direction(std::cos(a), std::sin(a));
    const QPointF normal(-direction.y(), direction.x());
    const QPointF end = start + direction * l;
    const QPointF control = (start + end) / 2.0 + normal * bend(random);
    QPainterPath fibre(start);
    fibre.quadTo(control, end);

    const QColor tone = dark(random) ? QColor(150, 128, 96, alpha(random)) : QColor(255, 253, 246, alpha(random) * 2);
    painter.setPen(QPen(tone, dark(random) ? 0.8 : 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) painter.drawPath(fibre.translated(dx * kSize, dy * kSize));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: paper-generator <output folder>\n");
    return 2;
  }
  std::mt19937 random(20240521u);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  DrawGrain(image, random);
  DrawFibres(image, random);

  const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("paper.jpg"));
  if (!image.save(path, "JPG", kJpegQuality)) {
    std::fprintf(stderr, "paper-generator: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
