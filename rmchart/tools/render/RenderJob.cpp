/*
 * Turns the command line into a checked RenderJob and carries it out. ReadCommandLine gives back
 * either a job or a text with an exit code, so bad arguments are refused before a chart is loaded.
 * RunRenderJob then loads the chart under one fixed id, draws it into memory, directly or through
 * DrawScaledPicture, and writes the bytes out at the end. A failed load or drawing therefore
 * leaves an existing output file untouched.
 */
#include "RenderJob.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>

#include "ChartCodes.h"
#include "ChartSource.h"
#include "ScaledPicture.h"
#include "core/file/AtomicFile.h"
#include "core/file/ErrorDetail.h"

namespace {

constexpr int32_t kChartId = 1;
constexpr int kMaxSide = 16384;
// Tighter than the side limit alone: 16384 x 16384 would be four times as many pixels.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;  // the engine's limit for one picture
constexpr double kMaxScale = 8;

const char* kUsage =
    "rmchart-render [options] CHARTFILE OUT [WIDTH HEIGHT [QUALITY]]\n"
    "       rmchart-render [options] --data DATA OUT [WIDTH HEIGHT [QUALITY]]";

// toInt refuses trailing text and numbers beyond int, so "400px" fails. `value` is overwritten
// even on false.
bool ReadNumber(const QString& text, int min, int max, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= min && value <= max;
}

// Serves both --format and OUT's extension, in either case of letters; `format` keeps its value
// when the name is unknown.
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

// Leaves `job` unset, which makes main print the message and exit; the nonzero code sends the text
// to standard error.
CommandLine Refuse(const QString& why) {
  CommandLine line;
  // Both texts go in with one arg call, so a "%2" typed by the user inside `why` is not taken for
  // a placeholder.
  line.message = QStringLiteral("rmchart-render: %1\nusage: %2\nTry 'rmchart-render --help'.\n")
                     .arg(why, QString::fromLatin1(kUsage));
  line.exitCode = 2;
  return line;
}

bool WriteOutput(const QString& name, const QByteArray& bytes) {
  if (name == u"-") {
    QFile out;
    // The flush belongs to the test: a short output can sit in a buffer, and an error such as a
    // full disk may show only when it is flushed.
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
  // The detail was cleared just before, so the text reported below cannot be left over from an
  // earlier call.
  if (rmc::WriteFileAtomically(name, bytes) != RMC_OK) {
    Fail(QStringLiteral("%1: cannot be written: %2")
             .arg(name, QString::fromStdString(rmc::ErrorDetail())));
    return false;
  }
  return true;
}

// A name or code of `set` from option `option`, or a refusal.
bool ReadCode(const QCommandLineParser& parser, const QCommandLineOption& option, CodeSet set,
              std::optional<int32_t>& code, CommandLine& refusal) {
  // An option not given succeeds and leaves `code` unset, which keeps "not asked for" apart from a
  // chosen code.
  if (!parser.isSet(option)) return true;
  code = CodeOfName(set, parser.value(option));
  if (!code) {
    refusal = Refuse(QStringLiteral("--%1: unknown name '%2' (%3)")
                         .arg(option.names().last(), parser.value(option), CodeNames(set)));
  }
  return code.has_value();
}

}  // namespace

// Checks run from the general to the particular: syntax, help and version, the number of
// arguments, format, scale, size, quality, then the chart edits. The format must be settled before
// scale and quality, since both depend on it.
CommandLine ReadCommandLine(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Draws an RMChart chart file, or a chart of data in CSV or JSON, to a picture\n"
      "without a display. CHARTFILE, DATA and OUT may be - for standard input and\n"
      "output. The format is OUT's extension (.png, .jpg or .jpeg, .svg, .pdf)\n"
      "unless --format names it; standard output is PNG unless --format names another."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")},
                                  QStringLiteral("The picture format: png, jpeg, svg or pdf."),
                                  QStringLiteral("FMT"));
  const QCommandLineOption data(
      {QStringLiteral("d"), QStringLiteral("data")},
      QStringLiteral("Draw a pie of DATA, CSV (a header row; name, value and colour\n"
                     "columns) or JSON ({\"values\": [...], \"labels\": [...], ...})."),
      QStringLiteral("DATA"));
  const QCommandLineOption title(QStringLiteral("title"),
                                 QStringLiteral("The chart's title (its caption)."),
                                 QStringLiteral("TEXT"));
  const QCommandLineOption style(
      QStringLiteral("style"),
      QStringLiteral("The pie style: pie_flat, pie_gradient, pie_3d, pie_3d_gradient,\n"
                     "donut_flat, donut_gradient, donut_3d, donut_3d_gradient, or 51 to 58."),
      QStringLiteral("STYLE"));
  const QCommandLineOption legend(
      QStringLiteral("legend"),
      QStringLiteral("Where the legend goes: none, top, left, right, bottom, ul, ur, ll,\n"
                     "lr, ... (rmchart(3)), or its code."),
      QStringLiteral("PLACE"));
  const QCommandLineOption labels(
      QStringLiteral("labels"),
      QStringLiteral("The slices' value labels: none, value, percent, text, text_value,\n"
                     "text_percent, value_percent, out_text, out_text_value,\n"
                     "out_text_percent, or the code."),
      QStringLiteral("LABELS"));
  const QCommandLineOption scale(
      QStringLiteral("scale"),
      QStringLiteral("Device pixels per chart pixel for PNG and JPEG, above 0 and up\n"
                     "to 8 (2 for a HiDPI picture of the same layout)."),
      QStringLiteral("N"));
  for (const QCommandLineOption* option :
       {&help, &version, &format, &data, &title, &style, &legend, &labels, &scale})
    parser.addOption(*option);
  parser.addPositionalArgument(QStringLiteral("CHARTFILE"),
                               QStringLiteral("The chart file, or - (not with --data)."));
  parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The picture file, or -."));
  // The brackets in the syntax texts here and for QUALITY are uneven on purpose: side by side in
  // the help they read [WIDTH HEIGHT [QUALITY]].
  parser.addPositionalArgument(
      QStringLiteral("WIDTH HEIGHT"),
      QStringLiteral("The chart's size, 1 to 16384 pixels a side and at most\n"
                     "67108864 pixels (64 Mpixel) in all, also once scaled\n"
                     "(default: the chart file's own, 400 x 300 for data)."),
      QStringLiteral("[WIDTH HEIGHT"));
  parser.addPositionalArgument(QStringLiteral("QUALITY"),
                               QStringLiteral("JPEG quality, 1 to 100 (default 90)."),
                               QStringLiteral("[QUALITY]]"));
  // The parser skips the first entry as the program's name; without it the first real argument
  // would be lost.
  QStringList withProgram = args;
  withProgram.prepend(QStringLiteral("rmchart-render"));
  // parse, unlike process, returns on an error instead of ending the program, so the refusal can
  // take this tool's form and exit code.
  if (!parser.parse(withProgram)) return Refuse(parser.errorText());

  CommandLine line;
  // Comes before the arguments are counted, so --help works without a file name; it also wins over
  // --version.
  if (parser.isSet(help)) {
    // The parser names the program only through an application object,
    // which this tool does not make.
    line.message = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                             QStringLiteral("rmchart-render"));
    return line;
  }
  if (parser.isSet(version)) {
    line.message = QStringLiteral("rmchart-render %1 (librmchart %2)\n")
                       .arg(QStringLiteral(RMCHART_RENDER_VERSION),
                            QString::fromLatin1(RMC_GETVERSIONTEXT()));
    return line;
  }
  RenderJob job;
  QStringList rest = parser.positionalArguments();
  job.fromData = parser.isSet(data);
  if (job.fromData) {
    job.source = parser.value(data);
    // Two arguments would be OUT and a width without a height, so that count is refused; the same
    // gap is 3 in the other form.
    if (rest.size() != 1 && rest.size() != 3 && rest.size() != 4) {
      return Refuse(QStringLiteral("expected --data DATA OUT [WIDTH HEIGHT [QUALITY]], got %1 "
                                   "arguments after the options")
                        .arg(rest.size()));
    }
  } else {
    if (rest.size() != 2 && rest.size() != 4 && rest.size() != 5) {
      return Refuse(
          QStringLiteral("expected CHARTFILE OUT [WIDTH HEIGHT [QUALITY]], got %1 arguments")
              .arg(rest.size()));
    }
    // Taking the chart file off the front leaves `rest` as OUT, WIDTH, HEIGHT, QUALITY in both
    // forms, which the fixed indexes below rely on.
    job.source = rest.takeFirst();
  }
  job.output = rest[0];
  // --format wins over the extension: with --format svg an OUT named a.png receives SVG.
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
  if (parser.isSet(scale)) {
    bool ok = false;
    job.scale = parser.value(scale).toDouble(&ok);
    if (!ok || !(job.scale > 0) || job.scale > kMaxScale)
      return Refuse(QStringLiteral("--scale must be a number above 0 and up to 8: %1")
                        .arg(parser.value(scale)));
    if (job.format != RMC_IMAGE_PNG && job.format != RMC_IMAGE_JPEG)
      return Refuse(QStringLiteral("--scale applies to PNG and JPEG; SVG and PDF are shapes at any size"));
  }
  // Without a size, width and height stay 0, which stands for the chart's own size.
  if (rest.size() >= 3) {
    const bool sides = ReadNumber(rest[1], 1, kMaxSide, job.width) &&
                       ReadNumber(rest[2], 1, kMaxSide, job.height);
    // Widened to 64 bits before multiplying. 16384 x 4096 is exactly 67108864 and passes; 16384 x
    // 4097 does not.
    if (!sides || qint64{job.width} * job.height > kMaxPixels) {
      return Refuse(QStringLiteral("WIDTH and HEIGHT must be whole numbers from 1 to 16384, at most "
                                   "67108864 pixels (64 Mpixel) together: %1 %2")
                        .arg(rest[1], rest[2]));
    }
  }
  if (rest.size() == 4) {
    if (job.format != RMC_IMAGE_JPEG) return Refuse(QStringLiteral("QUALITY applies to JPEG only"));
    if (!ReadNumber(rest[3], 1, 100, job.quality)) {
      return Refuse(
          QStringLiteral("QUALITY must be a whole number from 1 to 100: %1").arg(rest[3]));
    }
  }
  // An empty --title still sets the optional, so it differs from no title option.
  if (parser.isSet(title)) job.edits.title = parser.value(title);
  // On a refusal ReadCode has put the message into `line`, and the chain stops there, so the first
  // bad option is the one reported.
  if (!ReadCode(parser, style, CodeSet::Style, job.edits.style, line) ||
      !ReadCode(parser, legend, CodeSet::Legend, job.edits.legend, line) ||
      !ReadCode(parser, labels, CodeSet::ValueLabels, job.edits.valueLabels, line))
    return line;
  line.job = job;
  return line;
}

int RunRenderJob(const RenderJob& job) {
  // Names and texts go to the engine as the system's bytes, UTF-8.
  RMC_SETTEXTENCODING(RMC_TEXT_UTF8);
  int32_t width = 0;
  int32_t height = 0;
  // LoadChart has printed its own message by then, so its code is passed on as it is.
  if (const int failed = LoadChart(job, kChartId, width, height); failed != 0) return failed;
  // Rounded the same way as in DrawScaledPicture, so the size checked is the size drawn: 400 x 300
  // at 1.5 is 600 x 450.
  const qint64 deviceWidth = std::lround(width * job.scale);
  const qint64 deviceHeight = std::lround(height * job.scale);
  // Needed although the command line was checked: the scale multiplies the size, and a chart's own
  // size was not known there. A 1 x 1 chart at 0.3 rounds to 0 and is refused.
  if (deviceWidth < 1 || deviceHeight < 1 || deviceWidth > kMaxSide || deviceHeight > kMaxSide ||
      deviceWidth * deviceHeight > kMaxPixels) {
    Fail(QStringLiteral("%1 x %2 pixels at scale %3 is %4 x %5, beyond 16384 a side or 64 Mpixel")
             .arg(width)
             .arg(height)
             .arg(job.scale)
             .arg(deviceWidth)
             .arg(deviceHeight));
    return 2;
  }
  QByteArray picture;
  int32_t drawn = RMC_OK;
  // SVG and PDF jobs take the direct branch unless a scale slips past ReadCommandLine, which
  // refuses --scale for them.
  if (job.scale != 1) {
    drawn = DrawScaledPicture(kChartId, job.format, width, height, job.quality, job.scale, picture);
  } else {
    // A first guess that holds nearly every picture; the engine says how
    // much it needs when it does not.
    picture.resize(qsizetype{width} * height * 4 + 65536);
    int32_t size = static_cast<int32_t>(picture.size());
    drawn = RMC_DRAW2BUFFER(kChartId, job.format, width, height, job.quality, picture.data(), &size);
    if (drawn == RMC_E_BUFFER) {
      picture.resize(size);
      drawn = RMC_DRAW2BUFFER(kChartId, job.format, width, height, job.quality, picture.data(),
                              &size);
    }
    // Cuts the buffer to the bytes the engine reported, or the unused tail would be written to the
    // output too.
    if (drawn == RMC_OK) picture.resize(size);
  }
  if (drawn != RMC_OK) {
    Fail(QStringLiteral("%1: %2").arg(Shown(job.output, false), EngineReason(drawn, false)));
    return 1;
  }
  return WriteOutput(job.output, picture) ? 0 : 1;
}
