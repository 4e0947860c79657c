#pragma once
// The legend box: entries split from the legend text, measured and laid out
// inside a size limit. Only the entries that fit are measured, so a legend of
// a million entries costs what its visible part costs.

#include <QSizeF>
#include <string_view>
#include <vector>

#include "model/ChartModel.h"
#include "render/geometry/ChartGeometry.h"

namespace rmc {

// The legend text split at "*": "A*B*" is two entries, "A**B" three (the
// middle one empty). At most `limit` pieces are returned.
std::vector<std::string_view> SplitLegendText(std::string_view text, std::size_t limit);
// The entry that starts at `pos` (a position SplitLegendText would start an
// entry at), with `pos` moved on to the next one; false past the last.
bool NextLegendEntry(std::string_view text, std::size_t& pos, std::string_view& entry);
// How many entries the text has, without splitting it.
std::size_t CountLegendEntries(std::string_view text);

// Lays the legend out with its box at the origin, no larger than `maxSize`;
// `colors` are the slice colours of the region's first series. A legend that
// cannot show two entries (or its only one) in readable form is not drawn.
// Entries are shortened at the end, or in the middle where ends would make
// two of the shown ones read alike ("Cat…ry 10", "Cat…ry 11").
// `wideSwatches`: swatches wider than high, for patterns (hatched slices).
LegendGeom BuildLegend(const LegendModel& legend, const std::vector<int32_t>& colors,
                       const QString& family, LegendPlace place, QSizeF maxSize,
                       bool wideSwatches = false);

// Moves a built legend so that its box's top-left corner is `topLeft`.
void MoveLegend(LegendGeom& legend, QPointF topLeft);

}  // namespace rmc
