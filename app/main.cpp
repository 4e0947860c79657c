#include <QApplication>
#include <cstdio>

#include "DisplayCheck.h"
#include "Fonts.h"
#include "ModelState.h"
#include "ProgramEntry.h"

int main(int argc, char** argv) {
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
  InstallFontSubstitutions();
  // The element model's run-time state lives as long as the program runs,
  // and goes before the toolkit does.
  ModelState model;
  return ProgramEntry(arguments, {ShowMadeWithNotice, RunDemonstration});
}
