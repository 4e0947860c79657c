#include <QApplication>

#include "Fonts.h"
#include "ProgramEntry.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  return ProgramEntry(arguments, {ShowMadeWithNotice, RunDemonstration});
}
