// Runs the engine's benchmarks inside a QApplication on the offscreen
// platform (unless another platform is asked for), with the program's font
// substitutions, so that text is measured with the faces the program uses.
//
//   rmchart-bench [Google Benchmark flags]
//   rmchart-bench --snapshot FILE.png   the redrawn start-up chart, to check what is timed
//   rmchart-bench --snapshots DIR       the pictures the timed cases draw, one file each
//                                       (to compare two builds pixel by pixel)
//   rmchart-bench --count CASE N        CASE's step counted under callgrind (StepCount.h)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <string_view>

#include "core/api/rmchart_cpp.h"
#include "core/engine/FreshEngine.h"
#include "DrawBench.h"
#include "Fonts.h"
#include "PeerPie.h"
#include "rmchart.h"
#include "StartupChart.h"

namespace {

// The start-up chart, its redraw, two rounds of the explode cycle (the second
// draws states the engine has drawn before), the same on the flat opaque
// doughnut, and the export's file.
int WriteSnapshots(const QString& dir) {
  if (!QDir().mkpath(dir)) return 1;
  const int32_t id = bench::kStartupChartId;
  const auto save = [&](const QString& name) {
    return rmc::LastImage(id).save(QDir(dir).filePath(name + QStringLiteral(".png")));
  };
  for (const int32_t style : {58, 56}) {
    const rmc::FreshEngine engine;
    if (bench::CreateStartupChart(id) != RMC_OK) return 1;
    const QString prefix = QStringLiteral("style%1-").arg(style);
    if (style != 58 && (RMC_SETSERIESSTYLE(id, bench::kPieRegion, 1, style) != RMC_OK ||
                        RMC_SETSERIESLUCENT(id, bench::kPieRegion, 1, 0) != RMC_OK ||
                        RMC_DRAW(id) != RMC_OK))
      return 1;
    if (!save(prefix + QStringLiteral("start")) || RMC_DRAW(id) != RMC_OK ||
        !save(prefix + QStringLiteral("redraw")))
      return 1;
    for (int step = 0; step < 2 * peer::kExplodeCycle; ++step) {
      if (RMC_SETSERIESEXPLODEMODE(id, bench::kPieRegion, 1, step % peer::kExplodeCycle + 1) !=
              RMC_OK ||
          RMC_DRAW(id) != RMC_OK || !save(prefix + QStringLiteral("explode-%1").arg(step + 1)))
        return 1;
    }
    const QByteArray jpeg = QDir(dir).filePath(prefix + QStringLiteral("export.jpg")).toLocal8Bit();
    if (RMC_DRAW2FILE(id, jpeg.constData(), peer::kExportSize, peer::kExportSize,
                      peer::kJpegQuality) != RMC_OK)
      return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  InstallProgramFonts();
  // --snapshot FILE.png writes the redrawn start-up chart, to check what is timed.
  if (argc == 3 && std::string_view(argv[1]) == "--snapshot") {
    const rmc::FreshEngine engine;
    if (bench::CreateStartupChart(bench::kStartupChartId) != RMC_OK) return 1;
    return rmc::LastImage(bench::kStartupChartId).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--snapshots")
    return WriteSnapshots(QString::fromLocal8Bit(argv[2]));
  if (const int status = bench::MaybeCountSteps(argc, argv, bench::DrawCases()); status >= 0)
    return status;
  bench::RegisterStepCases(bench::DrawCases());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
