#pragma once
// How much of the pie a legend covers, over every legend place, frame and a
// range of chart sizes and pie styles.

#include <cstdio>

#include "render/geometry/ChartGeometry.h"

namespace gallery {

// The share of the pie's body (top face, wall, bottom rim; a doughnut's
// hole is not part of it) under the legend box.
double LegendCoverShare(const rmc::RegionGeom& region);

// Prints the worst share per legend place over frames 1 to 5, sizes from
// 200 to 800 px, flat, doughnut and 3D pies and two label codes; and how
// many of the labels shown there lack the number their code asks for.
void PrintLegendCover(std::FILE* out);

}  // namespace gallery
