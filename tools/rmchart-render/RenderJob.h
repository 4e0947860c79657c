#pragma once
// What rmchart-render was asked to do, read from its command line.

#include <QString>
#include <QStringList>
#include <optional>

#include "PictureFile.h"

struct RenderJob {
  QString chartFile;
  QString output;
  PictureFormat format = PictureFormat::Jpeg;
  int width = 0;     // 0: the chart's own size
  int height = 0;
  int quality = 90;

  // Reads the arguments after the program name; on failure returns nothing
  // and sets `error`.
  static std::optional<RenderJob> FromArguments(const QStringList& args, QString& error);
};

// Draws the job's chart; returns a process exit code and prints a message
// on failure.
int RunRenderJob(const RenderJob& job);
