// A QApplication for the widget suites, on the offscreen platform unless the
// environment names another, with the program's fonts installed as the
// program installs them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // stored window positions stay out of the user's files
  InstallProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
