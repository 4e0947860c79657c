/*
 * Loads a render job's chart into the engine under a given id and settles the size to draw it at.
 * Data jobs are read, parsed, overlaid with the command line's edits and built by MakeDataChart;
 * chart files are loaded by name and edited afterwards. The first step that fails prints its
 * message through Fail and ends the load with 1 or 2; 0 means that the chart, width and height are
 * ready.
 */
#include "ChartSource.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <vector>

#include "ChartData.h"
#include "DataChart.h"
#include "RenderJob.h"

namespace {

constexpr qint64 kMaxInput = 64LL * 1024 * 1024;  // what the engine's reader takes
constexpr int kDataWidth = 400;
constexpr int kDataHeight = 300;

// The bytes of a file or of standard input, at most kMaxInput; false with a
// message printed.
bool ReadInput(const QString& name, QByteArray& bytes) {
  QFile in;
  const bool opened = name == u"-" ? in.open(stdin, QIODevice::ReadOnly)
                                   : (in.setFileName(name), in.open(QIODevice::ReadOnly));
  if (!opened) {
    Fail(QStringLiteral("%1: cannot be read: %2").arg(Shown(name, true), in.errorString()));
    return false;
  }
  // Asks for one byte over the limit, so that input of exactly 64 MiB passes and anything longer
  // shows itself without being read whole.
  bytes = in.read(kMaxInput + 1);
  if (bytes.size() > kMaxInput) {
    Fail(QStringLiteral("%1: larger than 64 MiB").arg(Shown(name, true)));
    return false;
  }
  // A read that breaks off can still return bytes, so the error state is checked as well as the
  // size.
  if (in.error() != QFileDevice::NoError) {
    Fail(QStringLiteral("%1: cannot be read: %2").arg(Shown(name, true), in.errorString()));
    return false;
  }
  return true;
}

// `bytes` in a file of its own, since the engine loads chart files by name.
bool Spool(const QByteArray& bytes, QTemporaryFile& spool) {
  // The flush brings out a write error, such as a full disk, here and not as a damaged chart at
  // load time.
  if (!spool.open() || spool.write(bytes) != bytes.size() || !spool.flush()) {
    Fail(QStringLiteral("the chart cannot be kept in a temporary file: %1")
             .arg(spool.errorString()));
    return false;
  }
  spool.close();
  return true;
}

// Returns 2 when the data itself or the values passed on are refused, 1 when reading or the engine
// fails otherwise.
int LoadData(const RenderJob& job, int32_t chartId, int32_t& width, int32_t& height) {
  QByteArray bytes;
  if (!ReadInput(job.source, bytes)) return 1;
  ChartData data;
  QString error;
  if (!ReadChartData(job.source, bytes, data, error)) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.source, true), error));
    return 2;
  }
  // Edits go in after the file is read, so the command line wins over what the data says.
  if (job.edits.title) data.title = job.edits.title;
  if (job.edits.style) data.style = job.edits.style;
  if (job.edits.legend) data.legend = job.edits.legend;
  if (job.edits.valueLabels) data.valueLabels = job.edits.valueLabels;
  // The job's width decides for both sides: with none given, the height is the default too, 400 by
  // 300.
  width = job.width > 0 ? job.width : kDataWidth;
  height = job.width > 0 ? job.height : kDataHeight;
  QString call;
  const int32_t made = MakeDataChart(chartId, width, height, data, call);
  if (made != RMC_OK) {
    Fail(QStringLiteral("%1: %2: %3")
             .arg(Shown(job.source, true), call, QString::fromUtf8(RMC_ERRORTEXT(made))));
    return made == RMC_E_ARGUMENT || made == RMC_E_TOOLONG ? 2 : 1;
  }
  return 0;
}

int LoadChartFile(const RenderJob& job, int32_t chartId, int32_t& width, int32_t& height) {
  // Declared out here because the temporary file is deleted with this object, and the engine opens
  // it by name further down.
  QTemporaryFile spool;
  QString chartPath = job.source;
  // New value labels have to be in the bytes before the load, as ApplyChartEdits does not set
  // them; other named files are loaded straight from their own path.
  if (job.source == u"-" || job.edits.valueLabels) {
    QByteArray bytes;
    if (!ReadInput(job.source, bytes)) return 1;
    if (job.edits.valueLabels) bytes = WithValueLabels(bytes, *job.edits.valueLabels);
    if (!Spool(bytes, spool)) return 1;
    chartPath = spool.fileName();
  }
  const QByteArray chartName = QFile::encodeName(chartPath);
  const int32_t loaded = RMC_CREATECHARTFROMFILE(nullptr, chartId, 0, 0, 1, chartName.constData());
  if (loaded != RMC_OK) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.source, true), EngineReason(loaded, true)));
    return 1;
  }
  QString error;
  if (!ApplyChartEdits(chartId, job.edits, error)) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.source, true), error));
    return 2;
  }
  width = job.width;
  height = job.height;
  // The chart's own size is asked for only when the job gives none; otherwise the call is skipped
  // and the job's size stands.
  if (width == 0 &&
      (RMC_GETCHARTSIZE(chartId, &width, &height) != RMC_OK || width <= 0 || height <= 0)) {
    Fail(QStringLiteral("%1: the chart has no size; give WIDTH and HEIGHT")
             .arg(Shown(job.source, true)));
    return 1;
  }
  return 0;
}

}  // namespace

void Fail(const QString& message) {
  std::fprintf(stderr, "rmchart-render: %s\n", message.toLocal8Bit().constData());
}

QString Shown(const QString& name, bool input) {
  return name == u"-" ? QString::fromLatin1(input ? "standard input" : "standard output") : name;
}

QString EngineReason(int32_t code, bool reading) {
  QString text;
  switch (code) {
    case RMC_E_IO:
      text = reading ? "cannot be read" : "cannot be written";
      break;
    case RMC_E_FORMAT:
      text = "not a valid chart file";
      break;
    default:
      text = QString::fromUtf8(RMC_ERRORTEXT(code));
      break;
  }
  // The first call, without a buffer, only gets the length; the second fills a buffer with one
  // byte more for the closing zero.
  const int32_t length = RMC_LASTERRORDETAIL(nullptr, 0);
  if (length > 0) {
    std::vector<char> detail(static_cast<std::size_t>(length) + 1);
    RMC_LASTERRORDETAIL(detail.data(), length + 1);
    text += QStringLiteral(": ") + QString::fromUtf8(detail.data());
  }
  return text;
}

int LoadChart(const RenderJob& job, int32_t chartId, int32_t& width, int32_t& height) {
  return job.fromData ? LoadData(job, chartId, width, height)
                      : LoadChartFile(job, chartId, width, height);
}
