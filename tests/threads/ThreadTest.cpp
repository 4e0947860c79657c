// The engine's calls from several threads at once: what the header promises
// (README.md, Threads) holds, and ThreadSanitizer (the tsan preset) sees no
// race in it.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/api/rmchart_cpp.h"
#include "core/engine/FreshEngine.h"
#include "rmchart.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

class ThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("RMCHART_TRACE");
    engine_.emplace();
  }
  void TearDown() override { engine_.reset(); }

  // An export-only chart with a pie, a legend and a caption; its one region
  // takes the next region number, which is returned.
  static int32_t MakeChart(int32_t id, int32_t width = 160, int32_t height = 120) {
    EXPECT_EQ(RMC_CREATECHART(nullptr, id, 0, 0, width, height, kWhite, 0, 1, "", "Arial", 0, 0),
              RMC_OK);
    EXPECT_EQ(RMC_ADDREGION(id, 0, 0, -1, -1, "footer", 1), RMC_OK);
    const int32_t region = LastRegion(id);
    RMC_CaptionRecord caption{0xFFFFFFFE, 0, 10, 1, "title", {}};
    EXPECT_EQ(RMC_ADDCAPTIONI(id, region, &caption), RMC_OK);
    const double values[] = {10, 20, 30, 40};
    const uint32_t colors[] = {0xFF, 0xFF00, 0xFF0000, 0x808080};
    EXPECT_EQ(RMC_ADDGRIDLESSSERIES(id, region, values, 4, colors, 4, 58, 1, -2, 1, 1, 0, 0),
              RMC_OK);
    EXPECT_EQ(RMC_ADDLEGEND(id, region, "a*b*c*d", 3, 0xC0DCC0, 2, 0, 8, 0), RMC_OK);
    return region;
  }

  // The number of the chart's last region, read from its file.
  static int32_t LastRegion(int32_t id) {
    const std::vector<int32_t> numbers = RegionNumbers(id);
    return numbers.empty() ? 0 : numbers.back();
  }

  static std::string FileOf(int32_t id) {
    const std::string name = Scratch() + "/file-" + std::to_string(id) + "-" +
                             std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) +
                             ".rmc";
    if (RMC_WRITERMCFILE(id, name.c_str()) != RMC_OK) return {};
    QFile file(QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }

  static std::vector<int32_t> RegionNumbers(int32_t id) {
    std::vector<int32_t> numbers;
    std::istringstream lines(FileOf(id));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("region ", 0) == 0) numbers.push_back(std::stoi(line.substr(7)));
    }
    return numbers;
  }

  // On a memory file system where there is one: the tests save often, and
  // each save syncs its file.
  static const std::string& Scratch() {
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? "/dev/shm/thread_tests-XXXXXX"
                                                        : QDir::tempPath() + "/thread_tests-XXXXXX");
    static const std::string path = dir.path().toStdString();
    return path;
  }

  static void RunThreads(int count, const std::function<void(int)>& body) {
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(body, i);
    for (std::thread& t : threads) t.join();
  }

  std::optional<rmc::FreshEngine> engine_;
};

TEST_F(ThreadTest, EightThreadsDrawOneChart) {
  MakeChart(1);
  const QImage expected = rmc::RenderToImage(1, 160, 120);
  ASSERT_FALSE(expected.isNull());
  std::atomic<int> failures{0};
  RunThreads(8, [&](int) {
    for (int i = 0; i < 12; ++i) {
      if (RMC_DRAW(1) != RMC_OK) ++failures;
      if (rmc::RenderToImage(1, 160, 120) != expected) ++failures;
      if (rmc::RenderToImage(1, 100 + i, 90) .isNull()) ++failures;  // other sizes, other layouts
      if (rmc::LastImage(1) != expected) ++failures;
    }
  });
  EXPECT_EQ(failures.load(), 0);
}

// One thread edits the chart while others draw it, export it and save it:
// every call is answered, and every file saved meanwhile loads.
TEST_F(ThreadTest, EditingOneChartWhileOthersDrawAndSaveIt) {
  const int32_t region = MakeChart(1);
  std::atomic<bool> editing{true};
  std::atomic<int> failures{0};
  std::thread editor([&] {
    for (int i = 0; i < 20; ++i) {
      const double values[] = {double(i + 1), 2, 3, double(i % 5)};
      if (RMC_SETSERIESDATA(1, region, 1, values, 4, 0) != RMC_OK) ++failures;
      if (RMC_SETLEGENDTEXT(1, region, i % 2 ? "x*y" : "one*two*three*four") != RMC_OK) ++failures;
      if (RMC_SETCTRLSIZE(1, 120 + i, 100 + i, 0, 1) != RMC_OK) ++failures;
      if (RMC_SETSERIESSTYLE(1, region, 1, 51 + i % 8) != RMC_OK) ++failures;
      if (RMC_ADDREGION(1, 0, 0, 10, 10, "more", 0) != RMC_OK) ++failures;
      if (RMC_SETCTRLSTYLE(1, i % 4) != RMC_OK) ++failures;
    }
    editing = false;
  });
  RunThreads(6, [&](int me) {
    const std::string picture = Scratch() + "/edit-" + std::to_string(me) + ".jpg";
    const std::string file = Scratch() + "/edit-" + std::to_string(me) + ".rmc";
    do {
      if (me < 2) {
        if (RMC_DRAW(1) != RMC_OK) ++failures;
      } else if (me < 4) {
        if (RMC_DRAW2FILE(1, picture.c_str(), 80, 60, 70) != RMC_OK) ++failures;
      } else {
        if (RMC_WRITERMCFILE(1, file.c_str()) != RMC_OK) ++failures;
        // Each saver loads its file into a chart of its own.
        if (RMC_CREATECHARTFROMFILE(nullptr, 100 + me, 0, 0, 1, file.c_str()) != RMC_OK) ++failures;
      }
    } while (editing);
  });
  editor.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(RegionNumbers(1).size(), 21u);
}

// Threads race to make charts: exactly the limit is accepted, and the ids
// and region numbers handed out are all different.
TEST_F(ThreadTest, CreatingChartsFromManyThreadsStopsAtTheLimit) {
  std::atomic<int> made{0}, full{0}, other{0};
  RunThreads(16, [&](int me) {
    for (int32_t i = 0; i < 700; ++i) {
      const int32_t id = me * 1000 + i;
      const int32_t rc =
          RMC_CREATECHART(nullptr, id, 0, 0, 10, 10, kWhite, 0, 1, "", "", 0, 0);
      if (rc == RMC_OK) {
        ++made;
        if (RMC_ADDREGION(id, 0, 0, 1, 1, "", 0) != RMC_OK) ++other;
      } else if (rc == RMC_E_TOOLONG) {
        ++full;
      } else {
        ++other;
      }
    }
  });
  EXPECT_EQ(made.load(), 10000);
  EXPECT_EQ(full.load(), 16 * 700 - 10000);
  EXPECT_EQ(other.load(), 0);
  // Every chart has one region, and the numbers are 1 to 10000, each once.
  std::set<int32_t> numbers;
  for (int me = 0; me < 16; ++me) {
    for (int32_t i = 0; i < 700; ++i) {
      for (const int32_t n : RegionNumbers(me * 1000 + i)) EXPECT_TRUE(numbers.insert(n).second) << n;
    }
  }
  EXPECT_EQ(numbers.size(), 10000u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 10000);
}

// Charts made up front, each then used by a thread of its own: drawn,
// edited, saved and loaded side by side.
TEST_F(ThreadTest, ThreadsDrawTheirOwnCharts) {
  constexpr int kThreads = 8;
  std::vector<int32_t> regions;
  for (int i = 0; i < kThreads; ++i) regions.push_back(MakeChart(i + 1, 120 + i * 10, 100));
  std::atomic<int> failures{0};
  RunThreads(kThreads, [&](int me) {
    const int32_t id = me + 1;
    const std::string file = Scratch() + "/own-" + std::to_string(id) + ".rmc";
    for (int i = 0; i < 10; ++i) {
      const double values[] = {double(me + 1), double(i + 1), 5};
      if (RMC_SETSERIESDATA(id, regions[me], 1, values, 3, 0) != RMC_OK) ++failures;
      if (RMC_DRAW(id) != RMC_OK) ++failures;
      if (rmc::LastImage(id).size() != QSize(120 + me * 10, 100)) ++failures;
      if (RMC_WRITERMCFILE(id, file.c_str()) != RMC_OK) ++failures;
      if (RMC_CREATECHARTFROMFILE(nullptr, id, 0, 0, 1, file.c_str()) != RMC_OK) ++failures;
      RMC_RND(1, 6);
    }
  });
  EXPECT_EQ(failures.load(), 0);
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(LastRegion(i + 1), regions[i]);
}

// One thread deletes a chart and makes it again while others draw, edit
// and save it: every call finds the chart whole or not at all.
TEST_F(ThreadTest, DeletingAChartWhileOthersUseIt) {
  MakeChart(5);
  std::atomic<bool> running{true};
  std::atomic<int> failures{0};
  std::thread deleter([&] {
    for (int i = 0; i < 30; ++i) {
      if (RMC_DELETECHART(5) != RMC_OK) ++failures;
      if (RMC_CREATECHART(nullptr, 5, 0, 0, 90, 70, kWhite, 0, 1, "", "", 0, 0) != RMC_OK) ++failures;
      if (RMC_ADDREGION(5, 0, 0, -1, -1, "again", 0) != RMC_OK) ++failures;
    }
    running = false;
  });
  RunThreads(4, [&](int me) {
    const std::string file = Scratch() + "/deleted-" + std::to_string(me) + ".rmc";
    do {
      for (const int32_t rc : {RMC_DRAW(5), RMC_SETCTRLSIZE(5, 80 + me, 60, 0, 1),
                               RMC_SETCTRLSTYLE(5, me % 4), RMC_WRITERMCFILE(5, file.c_str())}) {
        if (rc != RMC_OK && rc != RMC_E_NOCHART) ++failures;
      }
      rmc::RenderToImage(5, 40, 30);
    } while (running);
  });
  deleter.join();
  EXPECT_EQ(failures.load(), 0);
}

// The clipboard is one for the whole process: four threads, each copying
// its own export-only chart, take turns on it. Every call is answered, the
// heap stays whole, and the clipboard ends up holding one whole picture of
// the four.
TEST_F(ThreadTest, FourThreadsCopyTheirOwnChartsToTheClipboard) {
  constexpr int kThreads = 4;
  constexpr int kCopies = 400;
  std::vector<QImage> pictures;
  for (int i = 0; i < kThreads; ++i) {
    MakeChart(i + 1, 30 + i, 20);
    pictures.push_back(rmc::RenderToImage(i + 1, 30 + i, 20));
  }
  std::atomic<int> failures{0};
  RunThreads(kThreads, [&](int me) {
    for (int i = 0; i < kCopies; ++i) {
      if (RMC_DRAW2CLIPBOARD(me + 1, RMC_CLIPBOARD_IMAGE) != RMC_OK) ++failures;
    }
  });
  EXPECT_EQ(failures.load(), 0);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(pictures[0].format());
  ASSERT_FALSE(copied.isNull());
  const int width = copied.width();
  ASSERT_GE(width, 30);
  ASSERT_LT(width, 30 + kThreads);
  EXPECT_EQ(copied, pictures[width - 30]);
}

// A chart with a window belongs to the window's thread: from any other the
// call is refused and the chart stays as it was.
TEST_F(ThreadTest, AWindowedChartRefusesOtherThreads) {
  QWidget host;
  const auto parent = reinterpret_cast<RMC_HWND>(&host);
  ASSERT_EQ(RMC_CREATECHART(parent, 7, 0, 0, 100, 80, kWhite, 0, 0, "", "", 0, 0), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(7, 0, 0, -1, -1, "", 0), RMC_OK);
  const std::string before = FileOf(7);
  std::vector<int32_t> codes;
  std::thread other([&] {
    codes.push_back(RMC_DRAW(7));
    codes.push_back(RMC_SETCTRLSIZE(7, 50, 50, 0, 1));
    codes.push_back(RMC_ADDREGION(7, 0, 0, 1, 1, "", 0));
    codes.push_back(RMC_WRITERMCFILE(7, (Scratch() + "/w.rmc").c_str()));
    codes.push_back(RMC_CREATECHART(parent, 8, 0, 0, 10, 10, kWhite, 0, 0, "", "", 0, 0));
    codes.push_back(RMC_CREATECHARTFROMFILE(parent, 9, 0, 0, 0, (Scratch() + "/w.rmc").c_str()));
    codes.push_back(rmc::RenderToImage(7, 10, 10).isNull() ? RMC_E_THREAD : RMC_OK);
  });
  other.join();
  for (const int32_t code : codes) EXPECT_EQ(code, RMC_E_THREAD);
  EXPECT_EQ(FileOf(7), before);
  EXPECT_EQ(RMC_DRAW(7), RMC_OK);
  EXPECT_EQ(RMC_SETCTRLSTYLE(8, 1), RMC_E_NOCHART);
}

}  // namespace
