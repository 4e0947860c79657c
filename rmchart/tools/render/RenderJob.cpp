#include "RenderJob.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <vector>

#include "core/file/AtomicFile.h"
#include "core/file/ErrorDetail.h"

namespace {

constexpr int32_t kChartId = 1;
constexpr qint64 kMaxChartFile = 64LL * 1024 * 1024;  // what the engine's reader takes

const char* kUsage = "rmchart-render [options] CHARTFILE OUT [WIDTH HEIGHT [QUALITY]]";

bool ReadNumber(const QString& text, int min, int max, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= min && value <= max;
}

bool FormatOfName(const QString& name, int32_t& format) {
  const QString word = name.toLower();
  if (word == u"png")
    format = RMC_IMAGE_PNG;
  else if (word == u"jpg" || word == u"jpeg")
    format = RMC_IMAGE_JPEG;
  else if (word == u"svg")
    format = RMC_IMAGE_SVG;
  else if (word == u"pdf")
    format = RMC_IMAGE_PDF;
  else
    return false;
  return true;
}

CommandLine Refuse(const QString& why) {
  CommandLine line;
  line.message = QStringLiteral("rmchart-render: %1\nusage: %2\nTry 'rmchart-render --help'.\n")
                     .arg(why, QString::fromLatin1(kUsage));
  line.exitCode = 2;
  return line;
}

void Fail(const QString& message) {
  std::fprintf(stderr, "rmchart-render: %s\n", message.toLocal8Bit().constData());
}

QString Shown(const QString& name, bool input) {
  return name == u"-" ? QString::fromLatin1(input ? "standard input" : "standard output") : name;
}

// The engine's reason for a refused call, with its detail when it has one.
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
  const int32_t length = RMC_LASTERRORDETAIL(nullptr, 0);
  if (length > 0) {
    std::vector<char> detail(static_cast<std::size_t>(length) + 1);
    RMC_LASTERRORDETAIL(detail.data(), length + 1);
    text += QStringLiteral(": ") + QString::fromUtf8(detail.data());
  }
  return text;
}

// Standard input in a file of its own, since the engine loads chart files
// by name; false (with a message) when it cannot be had. Read to its end
// (a pipe gives its bytes in pieces) or until it passes the reader's limit,
// which is refused as a size, not as a chart cut short. Kept through the
// engine's writer, so a full disk or a size limit says why.
bool SpoolStandardInput(QTemporaryFile& spool) {
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    Fail("standard input cannot be read");
    return false;
  }
  QByteArray bytes;
  QByteArray piece(1 << 20, '\0');
  for (;;) {
    const qint64 n = in.read(piece.data(), piece.size());
    if (n < 0) {
      Fail(QStringLiteral("standard input cannot be read: %1").arg(in.errorString()));
      return false;
    }
    if (n == 0) break;
    if (bytes.size() + n > kMaxChartFile) {
      Fail("standard input: too large: a chart file is at most 64 MiB");
      return false;
    }
    bytes.append(piece.constData(), n);
  }
  if (!spool.open()) {
    Fail(QStringLiteral("standard input cannot be kept in a temporary file: %1")
             .arg(spool.errorString()));
    return false;
  }
  spool.close();
  rmc::ClearErrorDetail();
  if (rmc::WriteFileAtomically(spool.fileName(), bytes) != RMC_OK) {
    Fail(QStringLiteral("standard input cannot be kept in a temporary file: %1")
             .arg(QString::fromStdString(rmc::ErrorDetail())));
    return false;
  }
  return true;
}

bool WriteOutput(const QString& name, const QByteArray& bytes) {
  if (name == u"-") {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
      Fail(QStringLiteral("standard output cannot be written: %1").arg(out.errorString()));
      return false;
    }
    return true;
  }
  // Through the engine's own writer: whole or not at all, never over a
  // device, FIFO or socket, the old file's mode kept.
  rmc::ClearErrorDetail();
  if (rmc::WriteFileAtomically(name, bytes) != RMC_OK) {
    Fail(QStringLiteral("%1: cannot be written: %2")
             .arg(name, QString::fromStdString(rmc::ErrorDetail())));
    return false;
  }
  return true;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws an RMChart chart file to a picture without a display.\n"
                     "CHARTFILE and OUT may be - for standard input and output. The format is\n"
                     "OUT's extension (.png, .jpg or .jpeg, .svg, .pdf) unless --format names\n"
                     "it; standard output is PNG unless --format names another."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")},
                                  QStringLiteral("The picture format: png, jpeg, svg or pdf."),
                                  QStringLiteral("FMT"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(format);
  parser.addPositionalArgument(QStringLiteral("CHARTFILE"),
                               QStringLiteral("The chart file, or -."));
  parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The picture file, or -."));
  parser.addPositionalArgument(
      QStringLiteral("WIDTH HEIGHT"),
      QStringLiteral("The picture's size, 1 to 16384 pixels (default: the chart's own)."),
      QStringLiteral("[WIDTH HEIGHT"));
  parser.addPositionalArgument(QStringLiteral("QUALITY"),
                               QStringLiteral("JPEG quality, 1 to 100 (default 90)."),
                               QStringLiteral("[QUALITY]]"));
  QStringList withProgram = args;
  withProgram.prepend(QStringLiteral("rmchart-render"));
  if (!parser.parse(withProgram)) return Refuse(parser.errorText());

  CommandLine line;
  if (parser.isSet(help)) {
    // The parser names the program only through an application object,
    // which this tool does not make.
    line.message = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                             QStringLiteral("rmchart-render"));
    return line;
  }
  if (parser.isSet(version)) {
    const int32_t v = RMC_GETVERSION();
    line.message = QStringLiteral("rmchart-render %1 (librmchart %2.%3.%4)\n")
                       .arg(QStringLiteral(RMCHART_RENDER_VERSION))
                       .arg((v >> 16) & 0xFF)
                       .arg((v >> 8) & 0xFF)
                       .arg(v & 0xFF);
    return line;
  }
  const QStringList rest = parser.positionalArguments();
  if (rest.size() != 2 && rest.size() != 4 && rest.size() != 5) {
    return Refuse(
        QStringLiteral("expected CHARTFILE OUT [WIDTH HEIGHT [QUALITY]], got %1 arguments")
            .arg(rest.size()));
  }
  RenderJob job;
  job.chartFile = rest[0];
  job.output = rest[1];
  if (parser.isSet(format)) {
    if (!FormatOfName(parser.value(format), job.format)) {
      return Refuse(
          QStringLiteral("unknown format '%1' (png, jpeg, svg or pdf)").arg(parser.value(format)));
    }
  } else if (job.output == u"-") {
    job.format = RMC_IMAGE_PNG;
  } else if (!FormatOfName(QFileInfo(job.output).suffix(), job.format)) {
    return Refuse(QStringLiteral("OUT must end in .png, .jpg, .jpeg, .svg or .pdf, or --format "
                                 "must name the format: %1")
                      .arg(job.output));
  }
  if (rest.size() >= 4 &&
      (!ReadNumber(rest[2], 1, 16384, job.width) || !ReadNumber(rest[3], 1, 16384, job.height))) {
    return Refuse(QStringLiteral("WIDTH and HEIGHT must be whole numbers from 1 to 16384: %1 %2")
                      .arg(rest[2], rest[3]));
  }
  if (rest.size() == 5) {
    if (job.format != RMC_IMAGE_JPEG) return Refuse(QStringLiteral("QUALITY applies to JPEG only"));
    if (!ReadNumber(rest[4], 1, 100, job.quality)) {
      return Refuse(
          QStringLiteral("QUALITY must be a whole number from 1 to 100: %1").arg(rest[4]));
    }
  }
  line.job = job;
  return line;
}

int RunRenderJob(const RenderJob& job) {
  // Names go to the engine as the system's bytes.
  RMC_SETTEXTENCODING(RMC_TEXT_UTF8);
  QTemporaryFile spool;
  QString chartPath = job.chartFile;
  if (job.chartFile == u"-") {
    if (!SpoolStandardInput(spool)) return 1;
    chartPath = spool.fileName();
  }
  const QByteArray chartName = QFile::encodeName(chartPath);
  const int32_t loaded = RMC_CREATECHARTFROMFILE(nullptr, kChartId, 0, 0, 1, chartName.constData());
  if (loaded != RMC_OK) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.chartFile, true), EngineReason(loaded, true)));
    return 1;
  }
  int32_t width = job.width;
  int32_t height = job.height;
  if (width == 0 &&
      (RMC_GETCHARTSIZE(kChartId, &width, &height) != RMC_OK || width <= 0 || height <= 0)) {
    Fail(QStringLiteral("%1: the chart has no size; give WIDTH and HEIGHT")
             .arg(Shown(job.chartFile, true)));
    return 1;
  }
  // A first guess that holds nearly every picture; the engine says how
  // much it needs when it does not.
  QByteArray picture(qsizetype{width} * height * 4 + 65536, '\0');
  int32_t size = static_cast<int32_t>(picture.size());
  int32_t drawn =
      RMC_DRAW2BUFFER(kChartId, job.format, width, height, job.quality, picture.data(), &size);
  if (drawn == RMC_E_BUFFER) {
    picture.resize(size);
    drawn =
        RMC_DRAW2BUFFER(kChartId, job.format, width, height, job.quality, picture.data(), &size);
  }
  if (drawn != RMC_OK) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.output, false), EngineReason(drawn, false)));
    return 1;
  }
  picture.resize(size);
  return WriteOutput(job.output, picture) ? 0 : 1;
}
