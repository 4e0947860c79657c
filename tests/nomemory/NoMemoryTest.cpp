// Short memory, played by an operator new that fails the n-th allocation
// from now: every call is tried with its first, second, third ...
// allocation failing, until it gets through. Each try must give RMC_OK or
// RMC_E_NOMEMORY, a refused call must leave the chart's file bytes as they
// were, and the engine must go on working afterwards.
//
// Without a QGuiApplication, so nothing is drawn: layout and paint run
// through Qt's own containers, and Qt 6.4's QHash inserts are noexcept, so
// a failed allocation there ends the process whatever the engine does.

#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "core/engine/FreshEngine.h"
#include "rmchart.h"

namespace {

// Allocations left before one fails; negative: none fails.
std::atomic<long> allocationsLeft{-1};

void* Allocate(std::size_t size) {
  if (allocationsLeft.load(std::memory_order_relaxed) >= 0 &&
      allocationsLeft.fetch_sub(1, std::memory_order_relaxed) == 0) {
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int32_t kChart = 10001;

class NoMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.emplace();
    ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 200, 150, 0xFFFFFFFF, 0, 1, "", "Arial", 0, 0),
              RMC_OK);
    ASSERT_EQ(RMC_ADDREGION(kChart, 0, 0, -1, -1, "footer", 1), RMC_OK);
    RMC_CaptionRecord caption{0xFFFFFFFE, 0, 10, 1, "title", {}};
    ASSERT_EQ(RMC_ADDCAPTIONI(kChart, 1, &caption), RMC_OK);
    const double values[] = {1, 2, 3};
    const uint32_t colors[] = {0xFF, 0xFF00, 0xFF0000};
    ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, values, 3, colors, 3, 51, 1, 0, 0, 1, 0, 0), RMC_OK);
    ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, "a*b*c", 3, 0xC0DCC0, 2, 0, 8, 0), RMC_OK);
    file_ = dir_.filePath("chart.rmc").toStdString();
    ASSERT_EQ(RMC_WRITERMCFILE(kChart, file_.c_str()), RMC_OK);
  }
  void TearDown() override { engine_.reset(); }

  std::string Bytes() {
    const std::string name = dir_.filePath("snapshot.rmc").toStdString();
    if (RMC_WRITERMCFILE(kChart, name.c_str()) != RMC_OK) return "(not written)";
    QFile file(QString::fromStdString(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(not read)";
  }

  // Tries `call` with its first, second, ... allocation failing until it
  // succeeds; `changes` says whether success changes the chart's bytes.
  void Sweep(const char* what, const std::function<int32_t()>& call, bool changes) {
    for (long fail = 0; fail < 10000; ++fail) {
      const std::string before = Bytes();
      allocationsLeft = fail;
      const int32_t rc = call();
      allocationsLeft = -1;
      if (rc == RMC_OK) {
        if (!changes) {
          EXPECT_EQ(Bytes(), before) << what;
        }
        return;
      }
      ASSERT_EQ(rc, RMC_E_NOMEMORY) << what << " with allocation " << fail << " failing";
      ASSERT_EQ(Bytes(), before) << what << ": a refused call changed the chart";
    }
    ADD_FAILURE() << what << " never got through";
  }

  QTemporaryDir dir_;
  std::string file_;
  std::optional<rmc::FreshEngine> engine_;
};

TEST_F(NoMemoryTest, EveryCallAnswersShortMemoryWithItsCodeAndChangesNothing) {
  const std::string big(100000, 'x');
  const double values[] = {4, 5, 6, 7};
  const uint32_t colors[] = {1, 2, 3, 4};
  RMC_RegionRecord record{0, 0, 10, 10, "region", 1, {}};
  RMC_CaptionRecord caption{0, 0, 12, 0, "caption", {}};
  const std::string other = dir_.filePath("other.rmc").toStdString();
  const struct {
    const char* what;
    std::function<int32_t()> call;
    bool changes;
  } calls[] = {
      {"ADDREGION", [&] { return RMC_ADDREGION(kChart, 1, 2, 3, 4, big.c_str(), 0); }, true},
      {"ADDREGIONI", [&] { return RMC_ADDREGIONI(kChart, &record); }, true},
      {"ADDCAPTIONI", [&] { return RMC_ADDCAPTIONI(kChart, 1, &caption); }, true},
      {"SETCAPTIONTEXT", [&] { return RMC_SETCAPTIONTEXT(kChart, 1, big.c_str()); }, true},
      {"ADDGRIDLESSSERIES",
       [&] { return RMC_ADDGRIDLESSSERIES(kChart, 1, values, 4, colors, 4, 52, 1, 0, 0, 0, 0, 0); }, true},
      {"SETSERIESDATA", [&] { return RMC_SETSERIESDATA(kChart, 1, 1, values, 4, 9); }, true},
      {"SETSINGLEBARCOLORS", [&] { return RMC_SETSINGLEBARCOLORS(kChart, 1, colors, 4); }, true},
      {"ADDLEGEND", [&] { return RMC_ADDLEGEND(kChart, 1, big.c_str(), 3, 0, 2, 0, 8, 0); }, true},
      {"SETLEGENDTEXT", [&] { return RMC_SETLEGENDTEXT(kChart, 1, "x*y*z"); }, true},
      {"CREATECHART",
       [&] { return RMC_CREATECHART(nullptr, 20002, 0, 0, 10, 10, 0, 0, 1, "", big.c_str(), 0, 0); },
       false},
      {"WRITERMCFILE", [&] { return RMC_WRITERMCFILE(kChart, other.c_str()); }, false},
      {"CREATECHARTFROMFILE",
       [&] { return RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, file_.c_str()); }, true},
  };
  for (const auto& c : calls) Sweep(c.what, c.call, c.changes);
  // And the engine works on.
  EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, 1, "p*q"), RMC_OK);
  EXPECT_EQ(RMC_WRITERMCFILE(kChart, other.c_str()), RMC_OK);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
