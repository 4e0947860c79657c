// The soak suite starts as the program does: its allocator setting first,
// then a QApplication (offscreen unless the environment names another
// platform) with the program's fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "AllocatorArenas.h"
#include "Fonts.h"

int main(int argc, char** argv) {
  KeepAllocatorArenasFew();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  InstallProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
