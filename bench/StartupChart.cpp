#include "StartupChart.h"

#include "rmchart.h"

namespace bench {

int32_t CreateStartupChart(int32_t chartId) {
  // Reading the file draws the chart.
  return RMC_CREATECHARTFROMFILE(nullptr, chartId, 0, 0, 1, RMCHART_STARTUP_CHART_FILE);
}

}  // namespace bench
