#pragma once
// Runs rmchart-render as a script would: `input` on its standard input, its
// standard error and output kept where asked. The exit code, or -1 when it
// did not start, did not finish within a minute, or died of a signal.

#ifdef RMCHART_RENDER_TOOL

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace rmctest {

inline int RunRenderTool(const QStringList& args, QString* errors = nullptr,
                         QByteArray* output = nullptr, const QByteArray& input = {}) {
  QProcess tool;
  tool.start(RMCHART_RENDER_TOOL, args);
  if (!tool.waitForStarted(60000)) return -1;
  tool.write(input);
  tool.closeWriteChannel();
  if (!tool.waitForFinished(60000)) return -1;
  if (errors != nullptr) *errors = QString::fromLocal8Bit(tool.readAllStandardError());
  if (output != nullptr) *output = tool.readAllStandardOutput();
  return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

}  // namespace rmctest

#endif
