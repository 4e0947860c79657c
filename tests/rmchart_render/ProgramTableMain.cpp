// The engine's fonts in a process that has installed the program's face
// table first, as the demo does right after its application object is made.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  InstallProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
