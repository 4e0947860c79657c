// The Qt Charts peer: the start-up doughnut drawn with QPieSeries into a
// QImage, timed with Google Benchmark. Redraw paints the laid-out scene into
// an image of the chart's size; the redraws after a change first pull out the
// next slice (setExploded) or replace the series' slices with the other data
// set, and let the chart lay itself out again. Export paints the chart, laid
// out once at the export size, into a new image and writes it as a JPEG:
// plainly with QImage::save, and durably through QSaveFile, whose commit
// syncs the file before it renames it over the old one, as the engine does.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <array>
#include <cstdlib>
#include <string_view>

#include "PeerPie.h"

namespace {

struct PeerSlice {
  QString label;
  double value;
  QColor color;
};

std::array<PeerSlice, 4> StartSlices() {
  std::array<PeerSlice, 4> out;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = {QString::fromLatin1(peer::kLabels[i]), peer::kValues[i],
              QColor::fromRgba(peer::kColors[i])};
  return out;
}

std::array<PeerSlice, 4> DataSet(size_t which) {
  std::array<PeerSlice, 4> out;
  for (size_t i = 0; i < out.size(); ++i) {
    const peer::Slice& s = peer::kDataSets.at(which)[i];
    out[i] = {QString::fromUtf8(s.label), s.value,
              QColor(int(s.colorRef & 0xFF), int((s.colorRef >> 8) & 0xFF),
                     int((s.colorRef >> 16) & 0xFF))};
  }
  return out;
}

class PeerChart {
 public:
  PeerChart() {
    chart_ = new QChart;
    chart_->setTitle(QString::fromLatin1(peer::kTitle));
    chart_->setTitleFont(QFont(QStringLiteral("Comic Sans MS"), 14, QFont::Bold));
    chart_->setBackgroundBrush(QColor::fromRgba(peer::kBackground));
    chart_->setAnimationOptions(QChart::NoAnimation);
    series_ = new QPieSeries;
    series_->setHoleSize(0.45);
    series_->setPieSize(0.8);
    chart_->addSeries(series_);
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignLeft);
    SetSlices(StartSlices());
    scene_.addItem(chart_);
    Resize(peer::kRedrawSize);
  }

  // Replaces every slice, the largest pulled out, as the engine's pie does
  // with a new data string.
  void SetSlices(const std::array<PeerSlice, 4>& slices) {
    series_->clear();
    size_t largest = 0;
    for (size_t i = 0; i < slices.size(); ++i) {
      auto* slice = series_->append(slices[i].label, slices[i].value);
      QLinearGradient g(0, 0, 1, 1);
      g.setCoordinateMode(QGradient::ObjectMode);
      g.setColorAt(0, slices[i].color.lighter(140));
      g.setColorAt(1, slices[i].color.darker(120));
      slice->setBrush(g);
      slice->setLabel(QString::number(slices[i].value));
      slice->setLabelVisible(true);
      if (slices[i].value > slices[largest].value) largest = i;
    }
    series_->slices().at(qsizetype(largest))->setExploded(true);
    // Legend entries name the slices; the slice labels show the values.
    const auto markers = chart_->legend()->markers(series_);
    for (qsizetype i = 0; i < markers.size() && size_t(i) < slices.size(); ++i)
      markers.at(i)->setLabel(slices[size_t(i)].label);
    QCoreApplication::sendPostedEvents();
  }

  // Pulls out slice `index` alone.
  void Explode(int index) {
    const auto slices = series_->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) slices.at(i)->setExploded(i == index);
    QCoreApplication::sendPostedEvents();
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
  QChart* chart_ = nullptr;       // owned by the scene
  QPieSeries* series_ = nullptr;  // owned by the chart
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
BENCHMARK(BM_QtChartsRedraw)->Name("redraw")->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_QtChartsRedrawAfterExplodeStep(benchmark::State& state) {
  PeerChart chart;
  QImage image(peer::kRedrawSize, peer::kRedrawSize, QImage::Format_ARGB32_Premultiplied);
  int index = -1;
  for (auto _ : state) {
    index = (index + 1) % peer::kExplodeCycle;
    chart.Explode(index);
    image.fill(Qt::white);
    chart.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtChartsRedrawAfterExplodeStep)
    ->Name("redraw/explode")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_QtChartsRedrawAfterDataString(benchmark::State& state) {
  PeerChart chart;
  const std::array<std::array<PeerSlice, 4>, 2> sets = {DataSet(0), DataSet(1)};
  QImage image(peer::kRedrawSize, peer::kRedrawSize, QImage::Format_ARGB32_Premultiplied);
  size_t turn = 0;
  for (auto _ : state) {
    chart.SetSlices(sets[turn++ % sets.size()]);
    image.fill(Qt::white);
    chart.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtChartsRedrawAfterDataString)->Name("redraw/data")->Unit(benchmark::kMicrosecond)->UseRealTime();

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
BENCHMARK(BM_QtChartsExport)->Name("export")->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_QtChartsDurableExport(benchmark::State& state) {
  PeerChart chart;
  chart.Resize(peer::kExportSize);
  const QString path = QDir::temp().filePath(QStringLiteral("qtcharts_pie_bench_durable.jpg"));
  for (auto _ : state) {
    QImage image(peer::kExportSize, peer::kExportSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    chart.Paint(image);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG", peer::kJpegQuality) ||
        !file.commit()) {
      state.SkipWithError("could not write the JPEG");
      break;
    }
  }
  QFile::remove(path);
}
BENCHMARK(BM_QtChartsDurableExport)->Name("export/durable")->Unit(benchmark::kMicrosecond)->UseRealTime();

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
