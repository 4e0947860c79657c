// rmchart-render CHARTFILE OUT [WIDTH HEIGHT [QUALITY]]
// Draws a chart file to a JPEG, PNG, SVG or PDF picture (by OUT's extension)
// without a display, for scripts and tests. The default size is the chart's
// own.

#include <QGuiApplication>
#include <cstdio>

#include "RenderJob.h"

int main(int argc, char** argv) {
  // Headless unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString error;
  const auto job = RenderJob::FromArguments(app.arguments().mid(1), error);
  if (!job) {
    std::fprintf(stderr, "rmchart-render: %s\n", error.toLocal8Bit().constData());
    std::fprintf(stderr, "usage: rmchart-render CHARTFILE OUT.jpg|.png|.svg|.pdf [WIDTH HEIGHT [QUALITY]]\n");
    return 2;
  }
  return RunRenderJob(*job);
}
