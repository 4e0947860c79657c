// qtcharts-batch: the Qt Charts peer of the batch rows, one worker process
// of several (Qt Charts' scene is not for many threads). Worker I of N draws
// batch charts I, I + N, ... (BatchCharts.h): a new QChart with the slices
// (gradient brushes, percentage labels), a title and a legend at the right,
// painted at 400 x 300 into an image and kept as PNG (Qt's writer, into
// memory) or as the raw pixels. It prints "ready" once set up (one chart
// drawn, fonts loaded), waits for a line on standard input, and prints one
// JSON line with the CLOCK_MONOTONIC times around its share and the bytes.
//
//   qtcharts-batch --worker I --workers N --charts COUNT --format png|raw

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "BatchCharts.h"

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Draws batch chart `index`; the bytes kept.
long DrawOne(int index, bool png) {
  const peer::BatchChart c = peer::MakeBatchChart(index);
  QGraphicsScene scene;
  auto* chart = new QChart;
  chart->setTitle(QString::fromStdString(c.title));
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* series = new QPieSeries;
  series->setPieSize(0.75);
  double total = 0;
  for (double v : c.values) total += v;
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    QPieSlice* slice = series->append(QString::fromStdString(c.labels[i]), c.values[i]);
    const QColor color = QColor::fromRgba(c.colors[i]);
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, color.lighter(140));
    g.setColorAt(1, color.darker(120));
    slice->setBrush(g);
    slice->setLabel(QString::number(100.0 * c.values[i] / total, 'f', 1) + QLatin1Char('%'));
    slice->setLabelVisible(true);
  }
  chart->addSeries(series);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  const auto markers = chart->legend()->markers(series);
  for (qsizetype i = 0; i < markers.size(); ++i)
    markers.at(i)->setLabel(QString::fromStdString(c.labels[std::size_t(i)]));
  scene.addItem(chart);
  chart->setGeometry(0, 0, peer::kBatchWidth, peer::kBatchHeight);
  QCoreApplication::sendPostedEvents();
  QImage image(peer::kBatchWidth, peer::kBatchHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, peer::kBatchWidth, peer::kBatchHeight);
    scene.render(&p, all, all);
  }
  if (!png) {
    std::vector<unsigned char> raw(std::size_t(image.sizeInBytes()));
    std::memcpy(raw.data(), image.constBits(), raw.size());
    return long(raw.size());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return -1;
  return long(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int worker = 0, workers = 1, charts = peer::kBatchCharts;
  bool png = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--worker") worker = std::atoi(argv[i + 1]);
    else if (arg == "--workers") workers = std::atoi(argv[i + 1]);
    else if (arg == "--charts") charts = std::atoi(argv[i + 1]);
    else if (arg == "--format") png = std::string(argv[i + 1]) != "raw";
  }
  if (workers < 1 || worker < 0 || worker >= workers) return 2;
  QApplication app(argc, argv);
  if (DrawOne(peer::kBatchCharts + worker, png) < 0) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  std::string go;
  std::getline(std::cin, go);
  const double start = Now();
  long bytes = 0;
  for (int i = worker; i < charts; i += workers) {
    const long made = DrawOne(i, png);
    if (made < 0) return 1;
    bytes += made;
  }
  const double end = Now();
  std::printf("{\"start\": %.6f, \"end\": %.6f, \"bytes\": %ld}\n", start, end, bytes);
  return 0;
}
