// rmchart-render [--format FMT] CHARTFILE OUT [WIDTH HEIGHT [QUALITY]]
// Draws a chart file to a PNG, JPEG, SVG or PDF picture without a display,
// for scripts and tests. It makes no Qt application: the engine draws with
// its own offscreen one, as it does for any program.

#include <QFile>
#include <csignal>
#include <cstdio>

#include "RenderJob.h"

int main(int argc, char** argv) {
  // Past a file size limit a write then fails with EFBIG ("File too
  // large"), which the tool reports, instead of the signal ending it
  // without a word. The tool is a program and may choose this; the
  // engine only holds the signal back around its own writes.
#if defined(SIGXFSZ)
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // File names stay the system's bytes: decoded as Qt encodes them back.
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QFile::decodeName(argv[i]);
  const CommandLine line = ReadCommandLine(args);
  if (!line.job) {
    const QByteArray text = line.message.toLocal8Bit();
    std::fputs(text.constData(), line.exitCode == 0 ? stdout : stderr);
    return line.exitCode;
  }
  return RunRenderJob(*line.job);
}
