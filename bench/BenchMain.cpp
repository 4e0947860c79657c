// Runs the engine's benchmarks inside a QApplication on the offscreen
// platform (unless another platform is asked for), with the program's font
// substitutions, so that text is measured with the faces the program uses.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string_view>

#include "Fonts.h"
#include "StartupChart.h"
#include "core/FreshEngine.h"
#include "rmchart.h"
#include "rmchart_cpp.h"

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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
