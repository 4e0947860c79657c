// The start-up chart's file holds the chart the main scheme draws at start,
// as the engine writes it, with the slices that RMCHART_SEED=1 gives (the
// seed the benchmark starts the program with). The benchmark, the gallery,
// the render cache suite and the chart file fuzzer take the start-up chart
// from that file, so they follow the scheme: when the scheme draws another
// chart, this test fails until the file is written anew with
//   RMCHART_WRITE_STARTUP_CHART=1 build-test/bin/schemes_tests --gtest_filter='StartupChartFile.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "rmchart.h"
#include "TClassMainForm_3B6FB70.h"

namespace {

// Sets an environment variable for its lifetime, then puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), previous_(qEnvironmentVariableIsSet(name)
                                   ? std::optional<QByteArray>(qgetenv(name))
                                   : std::nullopt) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (previous_) {
      qputenv(name_, *previous_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> previous_;
};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StartupChartFile : public ::testing::Test {
 protected:
  // Before the engine: its generator takes the seed when it is made.
  ScopedEnvironment seed_{"RMCHART_SEED", "1"};
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
};

TEST_F(StartupChartFile, HoldsTheChartTheMainSchemeDrawsAtStart) {
  TClassMainForm_3B6FB70 scheme;
  scheme.MainWindow->StartMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(scheme.MainWindow->Control()));
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString written = folder.filePath("startup.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(scheme.ChartHost->ChartId(), written.toLocal8Bit().constData()),
            RMC_OK);
  const QByteArray drawn = Contents(written);
  ASSERT_FALSE(drawn.isEmpty());

  const QString committed = QStringLiteral(RMCHART_STARTUP_CHART_FILE);
  if (qEnvironmentVariableIsSet("RMCHART_WRITE_STARTUP_CHART")) {
    QSaveFile out(committed);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(drawn) == drawn.size() && out.commit());
  }
  EXPECT_EQ(Contents(committed).toStdString(), drawn.toStdString())
      << committed.toStdString() << " is not the chart the main scheme draws at start; write it "
      << "anew with RMCHART_WRITE_STARTUP_CHART=1 (see this test's head)";
}

}  // namespace
