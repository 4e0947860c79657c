#include <QApplication>
#include <cstdio>

#include "AllocatorArenas.h"
#include "ChartCounters.h"
#include "DisplayCheck.h"
#include "Fonts.h"
#include "ModelState.h"
#include "ProgramEntry.h"

int main(int argc, char** argv) {
  KeepAllocatorArenasFew();
  // Before the toolkit starts: without a display Qt would abort the program.
  if (const std::string problem = CheckDisplayBeforeStart(argc, argv); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kNoDisplayExitCode;
  }
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  QApplication application(argc, argv);
  // Ties every window to the menu entry rmchart-demo.desktop, whose
  // StartupWMClass names the window class Qt gives them (the application
  // name, which the main window's caption sets), so that docks show the
  // entry's icon and group the windows under it.
  QGuiApplication::setDesktopFileName(QStringLiteral("rmchart-demo"));
  InstallProgramFonts();
  // The chart counters and the element model's run-time state live as long
  // as the program runs, and go before the toolkit does; the counters go
  // last, after whatever the model's teardown still draws.
  ChartCounters charts;
  ModelState model;
  return ProgramEntry(arguments, {ShowMadeWithNotice, RunDemonstration});
}
