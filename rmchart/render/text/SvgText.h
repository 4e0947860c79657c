#pragma once
// What an SVG file may hold of a chart's texts. Qt's SVG writer escapes
// "<", ">", "&" and quotes in the text it draws, but copies control
// characters as they are (XML forbids them), and puts the font name into an
// attribute unescaped, where a quote would end it and let the rest become
// attributes of its own. Before a chart is painted into an SVG its texts and
// its font name go through these rules; every other picture is painted from
// the chart as it is.
//
// The rules work on the stored bytes and touch only ASCII, so they hold for
// any encoding the bytes are in.

#include <string>
#include <string_view>

#include "model/ChartModel.h"

namespace rmc {

// `text` without the control bytes XML does not allow (all below 0x20 but
// tab, line feed and carriage return). Raster output draws nothing for them
// either.
std::string SvgSafeText(std::string_view text);

// `fontName` without control bytes and without the characters that end or
// escape an attribute value (quotes, "<", ">", "&"); no face's name has one.
std::string SvgSafeFontName(std::string_view fontName);

// A copy of `chart` with every text and its font name made safe.
ChartModel SvgSafeChart(const ChartModel& chart);

}  // namespace rmc
