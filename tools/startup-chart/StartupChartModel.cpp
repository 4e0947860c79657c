/*
 * Reads the chart file whose path is compiled in through RMCHART_STARTUP_CHART_FILE and parses it
 * into the engine's model.
 */
#include "StartupChartModel.h"

#include <QFile>
#include <stdexcept>
#include <string>

#include "core/file/ChartFile.h"

namespace startupchart {

rmc::ChartModel Model() {
  const char* path = RMCHART_STARTUP_CHART_FILE;
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error(std::string("start-up chart not read: ") + path);
  }
  const QByteArray text = file.readAll();
  rmc::ChartModel chart;
  // The view only points into text, which must therefore outlive the call.
  if (rmc::ParseChartFile(std::string_view(text.constData(), size_t(text.size())), chart) != RMC_OK) {
    throw std::runtime_error(std::string("start-up chart is not a chart file: ") + path);
  }
  return chart;
}

}  // namespace startupchart
