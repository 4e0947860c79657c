// Redraw and export of the start-up chart through the C API, and the redraw
// after a change: an explode step (a press on the chart) and a new data
// string (the data entry window's "Set data"). The same explode step on the
// flat, opaque gradient doughnut (style 56) draws the picture the Qt Charts
// peer draws. The paint runs on a pool thread, so every case here is sized
// and reported by wall time.

#include "DrawBench.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <memory>
#include <string>

#include "core/api/rmchart_cpp.h"
#include "core/engine/FreshEngine.h"
#include "core/export/JpegEncoder.h"
#include "DataText.h"
#include "PeerPie.h"
#include "PieOnHost.h"
#include "rmchart.h"
#include "StartupChart.h"
#include "TData.h"

namespace bench {
namespace {

// The start-up chart on an engine of its own, kept alive by the step.
std::shared_ptr<rmc::FreshEngine> StartupChart(int32_t style = 58, int32_t lucent = 1) {
  auto engine = std::make_shared<rmc::FreshEngine>();
  const int32_t id = kStartupChartId;
  if (CreateStartupChart(id) != RMC_OK) return nullptr;
  if (style != 58 && RMC_SETSERIESSTYLE(id, kPieRegion, 1, style) != RMC_OK) return nullptr;
  if (lucent != 1 && RMC_SETSERIESLUCENT(id, kPieRegion, 1, lucent) != RMC_OK) return nullptr;
  if (RMC_DRAW(id) != RMC_OK) return nullptr;
  return engine;
}

Steps Redraw() {
  auto engine = StartupChart();
  if (!engine) return {};
  return {[engine] { return RMC_DRAW(kStartupChartId) == RMC_OK; }, {}};
}

// What a press on the chart does: the next explode mode (1 to 4, then 1
// again), then a draw. Every draw has a model unlike the last one.
Steps ExplodeStep(int32_t style, int32_t lucent) {
  auto engine = StartupChart(style, lucent);
  if (!engine) return {};
  auto mode = std::make_shared<int32_t>(0);
  return {[engine, mode] {
            *mode = *mode % peer::kExplodeCycle + 1;
            return RMC_SETSERIESEXPLODEMODE(kStartupChartId, kPieRegion, 1, *mode) == RMC_OK &&
                   RMC_DRAW(kStartupChartId) == RMC_OK;
          },
          {}};
}

// The presses of the explode cycle's first round on a chart just started
// (created and drawn once, as the program starts it): every press asks for
// a layout the chart has not made yet. `presses`: how many of the round's
// presses a start takes (1: only the first press counts).
Steps FirstPresses(int32_t style, int32_t lucent, int32_t presses) {
  struct Started {
    std::shared_ptr<rmc::FreshEngine> engine;
    int32_t mode = 0;
  };
  auto started = std::make_shared<Started>();
  auto start = [started, style, lucent] {
    started->engine.reset();  // the engine before goes first: engines nest
    started->engine = StartupChart(style, lucent);
    started->mode = 0;
  };
  start();
  if (!started->engine) return {};
  return {[started] {
            started->mode = started->mode % peer::kExplodeCycle + 1;
            return started->engine &&
                   RMC_SETSERIESEXPLODEMODE(kStartupChartId, kPieRegion, 1, started->mode) == RMC_OK &&
                   RMC_DRAW(kStartupChartId) == RMC_OK;
          },
          {},
          [started, start, presses] {
            if (started->mode >= presses) start();
          }};
}

// What "Set data" does: a 4-slice data string through the pie series on a
// real chart host (reader, library calls, draw). Two strings take turns, so
// every draw shows other slices than the last.
Steps DataStep() {
  auto chart = std::make_shared<PieOnHost>();
  const std::array<std::string, 2> texts = {ChangeDataString(0), ChangeDataString(1)};
  auto turn = std::make_shared<std::size_t>(0);
  return {[chart, texts, turn] {
            // The pie takes its part of the value, so each call gets a fresh
            // one (a copy of a short text: nothing next to the draw).
            TData value = TData::String(texts[(*turn)++ % texts.size()]);
            chart->Pie().doSetDataStr(value, 0);
            return chart->Pie().SliceCount() == 4;
          },
          {}};
}

Steps Export() {
  auto engine = StartupChart();
  if (!engine) return {};
  const QString file = QDir::temp().filePath(QStringLiteral("rmchart_bench.jpg"));
  const QByteArray path = file.toLocal8Bit();
  // The file is removed when the last copy of the step goes.
  auto cleanup = std::shared_ptr<void>(nullptr, [file](void*) { QFile::remove(file); });
  return {[engine, path, cleanup] {
            return RMC_DRAW2FILE(kStartupChartId, path.constData(), peer::kExportSize,
                                 peer::kExportSize, peer::kJpegQuality) == RMC_OK;
          },
          [file] { return double(QFileInfo(file).size()); }};
}

// The export without the file: the picture rendered at the export size and
// encoded as the export encodes it.
Steps ExportToMemory() {
  auto engine = StartupChart();
  if (!engine) return {};
  auto size = std::make_shared<qsizetype>(0);
  return {[engine, size] {
            const QImage picture =
                rmc::RenderToImage(kStartupChartId, peer::kExportSize, peer::kExportSize);
            const QByteArray bytes = rmc::EncodeJpeg(picture, peer::kJpegQuality);
            *size = bytes.size();
            return !bytes.isEmpty();
          },
          [size] { return double(*size); }};
}

}  // namespace

const std::vector<StepCase>& DrawCases() {
  static const std::vector<StepCase> cases = {
      {"redraw", Redraw},
      {"redraw/explode", [] { return ExplodeStep(58, 1); }},
      {"redraw/explode/flat", [] { return ExplodeStep(56, 0); }},
      {"redraw/explode/first", [] { return FirstPresses(58, 1, 1); }},
      {"redraw/explode/first-round", [] { return FirstPresses(58, 1, peer::kExplodeCycle); }},
      {"redraw/explode/flat/first", [] { return FirstPresses(56, 0, 1); }},
      {"redraw/data", DataStep},
      {"export", Export},
      {"export/memory", ExportToMemory},
  };
  return cases;
}

}  // namespace bench
