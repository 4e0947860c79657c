// The Qt Charts peer: the start-up doughnut drawn with QPieSeries into a
// QImage, timed with Google Benchmark. Redraw paints the laid-out scene into
// an image of the chart's size; the redraws after a change first pull out the
// next slice (setExploded) or replace the series' slices with the other data
// set, and let the chart lay itself out again; one of them paints on a pool
// thread, as the engine does. Export paints the chart, laid out once at the
// export size, into a new image and writes it as a JPEG: plainly, durably,
// or into memory. `--count CASE N` counts a case's instructions
// (StepCount.h).

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QSemaphore>
#include <QThreadPool>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "PeerPie.h"
#include "StepCount.h"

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

  // Brings the scene's item index up to date here: painting does it
  // otherwise, and the index's timer belongs to this thread.
  void SettleIndex() { (void)scene_.items(QRectF(0, 0, side_, side_)); }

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

// The chart painted on a thread of Qt's global pool while the calling
// thread waits, as the engine paints: Qt's raster fills then run inline
// instead of being handed out to its own fill threads. The scene is not
// touched by the calling thread meanwhile.
void PaintOnPoolThread(PeerChart& chart, QImage& image) {
  chart.SettleIndex();
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    image.fill(Qt::white);
    chart.Paint(image);
    done.release();
  });
  done.acquire();
}

bench::Steps Redraw() {
  auto chart = std::make_shared<PeerChart>();
  auto image = std::make_shared<QImage>(peer::kRedrawSize, peer::kRedrawSize,
                                        QImage::Format_ARGB32_Premultiplied);
  return {[chart, image] {
            image->fill(Qt::white);
            chart->Paint(*image);
            return true;
          },
          {}};
}

// setExploded on the next slice (the others back in), posted events, the
// scene painted: here, or on a pool thread.
bench::Steps ExplodeStep(bool onPoolThread) {
  auto chart = std::make_shared<PeerChart>();
  auto image = std::make_shared<QImage>(peer::kRedrawSize, peer::kRedrawSize,
                                        QImage::Format_ARGB32_Premultiplied);
  auto index = std::make_shared<int>(-1);
  return {[chart, image, index, onPoolThread] {
            *index = (*index + 1) % peer::kExplodeCycle;
            chart->Explode(*index);
            if (onPoolThread) {
              PaintOnPoolThread(*chart, *image);
            } else {
              image->fill(Qt::white);
              chart->Paint(*image);
            }
            return true;
          },
          {}};
}

bench::Steps DataStep() {
  auto chart = std::make_shared<PeerChart>();
  const std::array<std::array<PeerSlice, 4>, 2> sets = {DataSet(0), DataSet(1)};
  auto image = std::make_shared<QImage>(peer::kRedrawSize, peer::kRedrawSize,
                                        QImage::Format_ARGB32_Premultiplied);
  auto turn = std::make_shared<size_t>(0);
  return {[chart, sets, image, turn] {
            chart->SetSlices(sets[(*turn)++ % sets.size()]);
            image->fill(Qt::white);
            chart->Paint(*image);
            return true;
          },
          {}};
}

// The chart, laid out once at the export size (the peer's cheapest export),
// painted into a new image each time.
QImage ExportPicture(PeerChart& chart) {
  QImage image(peer::kExportSize, peer::kExportSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  chart.Paint(image);
  return image;
}

// Written plainly with QImage::save (no sync, in place), or durably through
// QSaveFile, whose commit syncs the file before it renames it over the old
// one, as the engine does.
bench::Steps Export(bool durable) {
  auto chart = std::make_shared<PeerChart>();
  chart->Resize(peer::kExportSize);
  const QString path = QDir::temp().filePath(
      durable ? QStringLiteral("qtcharts_pie_bench_durable.jpg") : QStringLiteral("qtcharts_pie_bench.jpg"));
  auto cleanup = std::shared_ptr<void>(nullptr, [path](void*) { QFile::remove(path); });
  return {[chart, path, durable, cleanup] {
            const QImage image = ExportPicture(*chart);
            if (!durable) return image.save(path, "JPG", peer::kJpegQuality);
            QSaveFile file(path);
            return file.open(QIODevice::WriteOnly) &&
                   image.save(&file, "JPG", peer::kJpegQuality) && file.commit();
          },
          [path] { return double(QFileInfo(path).size()); }};
}

// The same picture encoded into memory: no file.
bench::Steps ExportToMemory() {
  auto chart = std::make_shared<PeerChart>();
  chart->Resize(peer::kExportSize);
  auto size = std::make_shared<qsizetype>(0);
  return {[chart, size] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            const bool ok = ExportPicture(*chart).save(&buffer, "JPG", peer::kJpegQuality);
            *size = bytes.size();
            return ok;
          },
          [size] { return double(*size); }};
}

const std::vector<bench::StepCase>& Cases() {
  static const std::vector<bench::StepCase> cases = {
      {"redraw", Redraw},
      {"redraw/explode", [] { return ExplodeStep(false); }},
      {"redraw/explode/pool", [] { return ExplodeStep(true); }},
      {"redraw/data", DataStep},
      {"export", [] { return Export(false); }},
      {"export/durable", [] { return Export(true); }},
      {"export/memory", ExportToMemory},
  };
  return cases;
}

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
  if (const int status = bench::MaybeCountSteps(argc, argv, Cases()); status >= 0) return status;
  bench::RegisterStepCases(Cases());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
