#pragma once
// What --title, --style, --legend and --labels change in a chart loaded from
// a chart file: the caption of its first region with a caption, the style
// of every series, the place of every legend, the value labels of every
// series.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct ChartEdits {
  std::optional<QString> title;
  std::optional<int32_t> style;
  std::optional<int32_t> legend;
  std::optional<int32_t> valueLabels;
};

// The chart file's bytes with every series' value label code replaced:
// the engine has no call for it, so it is set in the file before loading
// (the fifth number of each "pie" line).
QByteArray WithValueLabels(const QByteArray& chartFile, int32_t code);

// Applies the title, style and legend to the loaded chart `chartId`.
// RMC_OK, or false with a message when the chart has no caption to take
// the title or the engine refuses.
bool ApplyChartEdits(int32_t chartId, const ChartEdits& edits, QString& error);
