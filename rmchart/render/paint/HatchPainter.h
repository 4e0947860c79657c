#pragma once
// Hatch patterns: each slice's own (diagonals one way and the other,
// cross-hatch, dots, horizontal, vertical, grid, zigzag, then again in that
// order), drawn over its fill in a shade of the fill that keeps 3:1 contrast
// with it, or in black over white for print. The marks are lines and dots
// cut to the area's outline by this painter itself, so an SVG or PDF gets
// them as shapes and no clip is needed.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <cstddef>
#include <vector>

#include "model/StyleCodes.h"

namespace rmc {

enum class HatchPattern { Forward, Backward, Cross, Dots, Horizontal, Vertical, Grid, Zigzag };
inline constexpr std::size_t kHatchPatterns = 8;

// The pattern of slice (or legend entry) `index`.
HatchPattern PatternOf(std::size_t index);

// The shade the marks take over `fills` (the colours the area shows: one,
// or a gradient's stops): as dark (or light) as keeps 3:1 against each.
QColor HatchInk(const std::vector<QColor>& fills);

// The least contrast marks keep against their fill.
inline constexpr double kHatchContrast = 3.0;

// How the fill of an area looks in `mode`: white for print, else `fill`.
QColor HatchFill(HatchMode mode, const QColor& fill);

// Draws `pattern` within `area` in `ink`, its marks `spacing` apart (in
// logical pixels) on whole steps from `origin`: areas that share an origin
// share their marks, so the walls under a top continue its pattern, and
// swatches that each take their own corner show a pattern alike.
void PaintHatch(QPainter& p, const QPainterPath& area, HatchPattern pattern, const QColor& ink,
                double spacing, QPointF origin = QPointF());

// The spacing of marks on a pie of radius `rx`.
double HatchSpacing(double rx);

}  // namespace rmc
