// The Qt Charts peer: the start-up doughnut drawn with QPieSeries into a
// QImage, timed with Google Benchmark. Redraw paints the laid-out scene into
// an image of the chart's size; export paints the chart, laid out once at the
// export size, into a new image and writes it as a JPEG. The engine makes a
// fresh layout for every export, so this is the harder comparison for it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <cstdlib>
#include <string_view>

#include "PeerPie.h"

namespace {

class PeerChart {
 public:
  PeerChart() {
    chart_ = new QChart;
    chart_->setTitle(QString::fromLatin1(peer::kTitle));
    chart_->setTitleFont(QFont(QStringLiteral("Comic Sans MS"), 14, QFont::Bold));
    chart_->setBackgroundBrush(QColor::fromRgba(peer::kBackground));
    chart_->setAnimationOptions(QChart::NoAnimation);
    auto* series = new QPieSeries;
    series->setHoleSize(0.45);
    series->setPieSize(0.8);
    int largest = 0;
    for (int i = 0; i < 4; ++i) {
      auto* slice = series->append(QString::fromLatin1(peer::kLabels[size_t(i)]),
                                   peer::kValues[size_t(i)]);
      const QColor c = QColor::fromRgba(peer::kColors[size_t(i)]);
      QLinearGradient g(0, 0, 1, 1);
      g.setCoordinateMode(QGradient::ObjectMode);
      g.setColorAt(0, c.lighter(140));
      g.setColorAt(1, c.darker(120));
      slice->setBrush(g);
      slice->setLabel(QString::number(peer::kValues[size_t(i)]));
      slice->setLabelVisible(true);
      if (peer::kValues[size_t(i)] > peer::kValues[size_t(largest)]) largest = i;
    }
    series->slices().at(largest)->setExploded(true);
    chart_->addSeries(series);
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignLeft);
    // Legend entries name the slices; the slice labels show the values.
    const auto markers = chart_->legend()->markers(series);
    for (int i = 0; i < markers.size(); ++i)
      markers.at(i)->setLabel(QString::fromLatin1(peer::kLabels[size_t(i)]));
    scene_.addItem(chart_);
    Resize(peer::kRedrawSize);
  }

  void Resize(int side) {
    chart_->setGeometry(0, 0, side, side);
    QCoreApplication::sendPostedEvents();  // the chart lays itself out on posted events
    side_ = side;
  }

  void Paint(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    scene_.render(&p, QRectF(0, 0, side_, side_), QRectF(0, 0, side_, side_));
  }

 private:
  QGraphicsScene scene_;
  QChart* chart_ = nullptr;  // owned by the scene
  int side_ = 0;
};

void BM_QtChartsRedraw(benchmark::State& state) {
  PeerChart chart;
  QImage image(peer::kRedrawSize, peer::kRedrawSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    chart.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtChartsRedraw)->Name("redraw")->Unit(benchmark::kMicrosecond);

void BM_QtChartsExport(benchmark::State& state) {
  PeerChart chart;
  chart.Resize(peer::kExportSize);  // laid out once: the peer's cheapest export
  const QString path = QDir::temp().filePath(QStringLiteral("qtcharts_pie_bench.jpg"));
  for (auto _ : state) {
    QImage image(peer::kExportSize, peer::kExportSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    chart.Paint(image);
    if (!image.save(path, "JPG", peer::kJpegQuality)) {
      state.SkipWithError("could not write the JPEG");
      break;
    }
  }
  QFile::remove(path);
}
BENCHMARK(BM_QtChartsExport)->Name("export")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // --snapshot FILE.png writes the redrawn picture, to check what is timed.
  if (argc == 3 && std::string_view(argv[1]) == "--snapshot") {
    PeerChart chart;
    QImage image(peer::kRedrawSize, peer::kRedrawSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    chart.Paint(image);
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
