#pragma once
// A fresh engine for every test, and the small charts the suites draw.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/api/rmchart_cpp.h"
#include "core/engine/FreshEngine.h"
#include "rmchart.h"

namespace rmctest {

inline constexpr int32_t kChart = 10001;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;  // ARGB
inline constexpr uint32_t kRed = 0x000000FF;    // Windows RGB
inline constexpr QRgb kRedRgb = 0xFFFF0000;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("RMCHART_TRACE");
    unsetenv("RMCHART_SEED");
    engine_.emplace();
  }
  void TearDown() override {
    rmc::StopTraceCapture();
    unsetenv("RMCHART_TRACE");
    unsetenv("RMCHART_SEED");
    engine_.reset();
  }

  // The engine as a new process has it, from the environment as it is now.
  void StartAfresh() {
    engine_.reset();
    engine_.emplace();
  }

  // An export-only chart with one region over all of it.
  static int32_t MakeChart(int32_t id = kChart, int32_t width = 200, int32_t height = 200) {
    const int32_t r = RMC_CREATECHART(nullptr, id, 0, 0, width, height, kWhite, RMC_CTRL_FLAT, 0, "",
                                      "Arial", 0, 0);
    if (r != RMC_OK) return r;
    // The region reaches to the right and bottom edges at any size.
    return RMC_ADDREGION(id, 0, 0, -1, -1, "", 0);
  }

  // A pie of one red slice in `region`.
  static int32_t AddRedPie(int32_t id, int32_t region) {
    const double values[] = {10};
    const uint32_t colors[] = {kRed};
    return RMC_ADDGRIDLESSSERIES(id, region, values, 1, colors, 1, RMC_PIE_FLAT, 1, RMC_EXPLODE_NONE,
                                 0, RMC_LABELS_NONE, 0, 0);
  }

  // The chart's file, as the engine writes it: a snapshot of its whole state.
  std::string Snapshot(int32_t id = kChart) {
    const QString name = dir_.filePath("snapshot.rmc");
    QFile::remove(name);
    EXPECT_EQ(RMC_WRITERMCFILE(id, name.toLocal8Bit().constData()), RMC_OK);
    return ReadFile(name);
  }

  static std::string ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }

  static void WriteRaw(const QString& name, const std::string& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // Runs `write` with the file size limit at `bytes` (a full disk, as far
  // as a writer can tell; root is held to it as well) and SIGXFSZ at its
  // default action, in this process and in the processes it starts: a
  // write past the limit ends the process unless the writer holds the
  // signal back, as the engine and its tool must.
  template <class Write>
  static auto WithFileSizeLimit(rlim_t bytes, Write write) {
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit tight = saved;
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
  }

  std::string Path(const char* leaf) const { return dir_.filePath(leaf).toStdString(); }

  QTemporaryDir dir_;
  std::optional<rmc::FreshEngine> engine_;
};

// An engine holding chart kChart of Width x Height with one red slice.
template <int32_t Width, int32_t Height>
class RedPieTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(MakeChart(kChart, Width, Height), RMC_OK);
    ASSERT_EQ(AddRedPie(kChart, 1), RMC_OK);
  }
};

}  // namespace rmctest
