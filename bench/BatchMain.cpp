// rmchart-batch: the batch rows of bench/compare. Draws a share of the batch
// charts (peers/BatchCharts.h) into memory on each of N threads through the
// engine's C interface, as a server would: every chart is made, drawn at
// 400 x 300 as PNG or raw pixels, and deleted. Prints one JSON line with the
// wall time of the whole batch (the threads start together and the clock
// stops when the last is done) and the bytes made.
//
//   rmchart-batch --threads N --charts COUNT --format png|raw [--warm]
//
// --warm draws ten charts on every thread before the clock starts (the
// engine's first use, each thread's fonts and memos left out).

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BatchCharts.h"
#include "rmchart.h"

namespace {

// Charts drawn on every thread before the clock starts with --warm.
constexpr int kWarmCharts = 10;

struct Options {
  int threads = 1;
  int charts = peer::kBatchCharts;
  int32_t format = RMC_IMAGE_PNG;
  bool warm = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--threads" && hasValue) {
      o.threads = std::atoi(argv[++i]);
    } else if (arg == "--charts" && hasValue) {
      o.charts = std::atoi(argv[++i]);
    } else if (arg == "--format" && hasValue) {
      const std::string f = argv[++i];
      if (f == "png") o.format = RMC_IMAGE_PNG;
      else if (f == "raw") o.format = RMC_IMAGE_ARGB32;
      else return false;
    } else if (arg == "--warm") {
      o.warm = true;
    } else {
      return false;
    }
  }
  return o.threads >= 1 && o.charts >= 1;
}

// Makes chart `index` under `id`, draws it into `buffer`; the picture's
// size in bytes, or -1.
long DrawOne(int32_t id, int index, int32_t format, std::vector<unsigned char>& buffer) {
  const peer::BatchChart c = peer::MakeBatchChart(index);
  if (RMC_CREATECHART(nullptr, id, 0, 0, peer::kBatchWidth, peer::kBatchHeight, 0x00FFFFFF,
                      RMC_CTRL_FLAT, 1, "", "Liberation Sans", 0, 0x00FFFFFF) != RMC_OK)
    return -1;
  long made = -1;
  RMC_RegionRecord top{};
  top.left = 5;
  top.top = 5;
  top.width = -5;
  top.height = 26;
  RMC_CaptionRecord caption{};
  caption.bgColor = 0x00804000;
  caption.textColor = 0x00FFFFFF;
  caption.fontSize = 11;
  caption.bold = 1;
  std::snprintf(caption.text, sizeof caption.text, "%s", c.title.c_str());
  std::string legend;
  for (const std::string& label : c.labels) legend += (legend.empty() ? "" : "*") + label;
  if (RMC_ADDREGIONI(id, &top) == RMC_OK &&
      RMC_ADDCAPTIONI(id, RMC_GETREGIONNUMBER(id, 1), &caption) == RMC_OK &&
      RMC_ADDREGION(id, 5, 36, -5, -5, "", 0) == RMC_OK) {
    const int32_t pie = RMC_GETREGIONNUMBER(id, 2);
    const int32_t n = static_cast<int32_t>(c.values.size());
    if (RMC_ADDGRIDLESSSERIES(id, pie, c.values.data(), n, c.colors.data(), n,
                              RMC_PIE_GRADIENT, 0, RMC_EXPLODE_NONE, 0, RMC_LABELS_PERCENT,
                              0, 0) == RMC_OK &&
        RMC_ADDLEGEND(id, pie, legend.c_str(), RMC_LEGEND_RIGHT, 0x00F0F0F0,
                      RMC_LEGENDSTYLE_RECT, 0x00000000, 8, 0) == RMC_OK) {
      int32_t size = static_cast<int32_t>(buffer.size());
      if (RMC_DRAW2BUFFER(id, format, peer::kBatchWidth, peer::kBatchHeight, 0, buffer.data(),
                          &size) == RMC_OK)
        made = size;
    }
  }
  RMC_DELETECHART(id);
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: rmchart-batch --threads N --charts COUNT --format png|raw [--warm]\n");
    return 2;
  }
  RMC_SETTEXTENCODING(RMC_TEXT_UTF8);
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::atomic<long> bytes{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < o.threads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<unsigned char> buffer(peer::kBatchWidth * peer::kBatchHeight * 4 + 4096);
      const int32_t id = 1 + t;
      for (int w = 0; o.warm && w < kWarmCharts; ++w)
        if (DrawOne(id, peer::kBatchCharts + t * kWarmCharts + w, o.format, buffer) < 0) failed = true;
      ready.fetch_add(1);
      while (!go.load()) std::this_thread::yield();
      long mine = 0;
      for (int i = t; i < o.charts; i += o.threads) {
        const long made = DrawOne(id, i, o.format, buffer);
        if (made < 0) failed = true;
        else mine += made;
      }
      bytes.fetch_add(mine);
    });
  }
  while (ready.load() < o.threads) std::this_thread::yield();
  const auto start = std::chrono::steady_clock::now();
  go = true;
  for (std::thread& th : threads) th.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (failed) {
    std::fprintf(stderr, "rmchart-batch: a chart could not be drawn\n");
    return 1;
  }
  std::printf("{\"threads\": %d, \"charts\": %d, \"seconds\": %.6f, \"bytes\": %ld}\n",
              o.threads, o.charts, seconds, bytes.load());
  return 0;
}
