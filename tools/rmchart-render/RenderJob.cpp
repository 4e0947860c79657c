/*
 * Turns the command line into a checked job, then carries it out through the engine and reports
 * failures on stderr. Parsing touches no chart: it hands back either a complete job or an error
 * text for the caller to print. Running loads the chart under one fixed id, settles the size, then
 * sends JPEG to the engine's export and the other formats to WritePictureFile, both of which are
 * given that same id.
 */
#include "RenderJob.h"

#include <cstdio>

#include "Cp1251.h"
#include "rmchart.h"
#include "rmchart_cpp.h"

namespace {

constexpr int32_t kChartId = 1;

// `reading` changes only the RMC_E_IO wording, because loading and exporting share this table.
const char* CodeText(int32_t code, bool reading) {
  switch (code) {
    case RMC_E_IO: return reading ? "the file cannot be read" : "the file cannot be written";
    case RMC_E_FORMAT: return "not a valid chart file";
    case RMC_E_VERSION: return "a chart file of a newer version than this engine reads";
    case RMC_E_TOOLONG: return "the file is larger than the engine accepts";
    case RMC_E_ARGUMENT: return "the size is out of range";
    case RMC_E_ENCODE: return "the picture could not be encoded";
    case RMC_E_NULL: return "missing name";
    default: return "the engine refused the call";
  }
}

// `value` is overwritten even on failure: "12x" leaves 0 there, so use it only when the result is
// true.
bool ReadNumber(const QString& text, int min, int max, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= min && value <= max;
}

std::string ToCp1251(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1251(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void Fail(const QString& message) {
  std::fprintf(stderr, "rmchart-render: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::optional<RenderJob> RenderJob::FromArguments(const QStringList& args, QString& error) {
  // Three arguments are refused because a width without a height is no size.
  if (args.size() != 2 && args.size() != 4 && args.size() != 5) {
    error = "expected CHARTFILE OUT [WIDTH HEIGHT [QUALITY]]";
    return std::nullopt;
  }
  RenderJob job;
  job.chartFile = args[0];
  job.output = args[1];
  if (!PictureFormatOf(job.output, job.format)) {
    error = QString("OUT must end in .jpg, .jpeg, .png, .svg or .pdf: %1").arg(job.output);
    return std::nullopt;
  }
  if (args.size() >= 4) {
    // The lower bound of 1 keeps 0 free to mean that no size was given.
    if (!ReadNumber(args[2], 1, 16384, job.width) || !ReadNumber(args[3], 1, 16384, job.height)) {
      error = QString("WIDTH and HEIGHT must be whole numbers from 1 to 16384: %1 %2")
                  .arg(args[2], args[3]);
      return std::nullopt;
    }
  }
  if (args.size() == 5) {
    if (job.format != PictureFormat::Jpeg) {
      error = "QUALITY applies to JPEG output only";
      return std::nullopt;
    }
    if (!ReadNumber(args[4], 1, 100, job.quality)) {
      error = QString("QUALITY must be a whole number from 1 to 100: %1").arg(args[4]);
      return std::nullopt;
    }
  }
  return job;
}

int RunRenderJob(const RenderJob& job) {
  // The engine takes names as Windows-1251 text, as the program hands them
  // over.
  const std::string chartName = ToCp1251(job.chartFile);
  const int32_t loaded = RMC_CREATECHARTFROMFILE(nullptr, kChartId, 0, 0, 1, chartName.c_str());
  if (loaded != RMC_OK) {
    Fail(QString("%1: %2").arg(job.chartFile, CodeText(loaded, true)));
    return 1;
  }
  int width = job.width;
  int height = job.height;
  // Testing the width is enough for parsed jobs, as FromArguments sets both dimensions or leaves
  // both 0.
  if (width == 0) {
    // A loaded chart is drawn at once, at its own size.
    const QSize own = rmc::LastImage(kChartId).size();
    width = own.width();
    height = own.height();
    if (width <= 0 || height <= 0) {
      Fail(QString("%1: the chart has no size; give WIDTH and HEIGHT").arg(job.chartFile));
      return 1;
    }
  }
  if (job.format == PictureFormat::Jpeg) {
    // The engine's export needs the converted name, while WritePictureFile takes the QString
    // unchanged.
    const std::string outName = ToCp1251(job.output);
    const int32_t written = RMC_DRAW2FILE(kChartId, outName.c_str(), width, height, job.quality);
    if (written != RMC_OK) {
      Fail(QString("%1: %2").arg(job.output, CodeText(written, false)));
      return 1;
    }
    return 0;
  }
  if (!WritePictureFile(kChartId, QSize(width, height), job.format, job.output)) {
    Fail(QString("%1: the picture could not be written").arg(job.output));
    return 1;
  }
  return 0;
}
