#pragma once
// A chart described by data rather than a chart file: what rmchart-render
// --data reads from CSV or JSON, and what the command line's --title,
// --style, --legend and --labels set on top of it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct ChartData {
  std::vector<double> values;
  QStringList labels;            // the slices' names (may be fewer than values)
  std::vector<uint32_t> colors;  // engine colour values (may be fewer than values)
  std::optional<QString> title;
  std::optional<int32_t> style;        // RMC_PIE_* / RMC_DONUT_*
  std::optional<int32_t> legend;       // RMC_LEGEND_*
  std::optional<int32_t> valueLabels;  // RMC_LABELS_*
};

// Reads `bytes` as CSV or JSON: JSON when `name` ends in .json or the first
// character that is not white space is '{', CSV otherwise. False, with a
// message that names the line or the key, for data that cannot be drawn.
bool ReadChartData(const QString& name, const QByteArray& bytes, ChartData& data,
                   QString& error);

// The readers on their own.
bool ReadCsvData(const QByteArray& bytes, ChartData& data, QString& error);
bool ReadJsonData(const QByteArray& bytes, ChartData& data, QString& error);
