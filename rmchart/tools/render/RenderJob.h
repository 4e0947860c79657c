#pragma once
// What rmchart-render was asked to do, read from its command line, and the
// doing of it through the engine's C calls.

#include <QString>
#include <QStringList>
#include <optional>

#include "ChartEdits.h"
#include "rmchart.h"

struct RenderJob {
  QString source;     // the chart file, or with `fromData` the data file; "-": standard input
  bool fromData = false;
  QString output;     // "-": standard output
  int32_t format = RMC_IMAGE_JPEG;
  int width = 0;      // 0: the chart's own size (400 x 300 for data)
  int height = 0;
  int quality = 90;
  double scale = 1;   // device pixels per chart pixel (PNG and JPEG)
  ChartEdits edits;   // --title, --style, --legend, --labels
};

// What the command line asks for: a job, or a text to print and an exit code.
struct CommandLine {
  std::optional<RenderJob> job;
  QString message;  // help or version (standard output) or an error (standard error)
  int exitCode = 0;
};

// Reads the arguments after the program name.
CommandLine ReadCommandLine(const QStringList& args);

// Draws the job's chart; returns a process exit code and prints a message
// on failure.
int RunRenderJob(const RenderJob& job);
