#pragma once
// How much of the chart the pie keeps beside its outside labels.

#include <cstdio>

namespace gallery {

// Prints, for 1, 4, 6 and 40 slices with outside labels at a few chart sizes,
// the pie's diameter over the smaller of the chart's width and height.
void PrintPieRatios(std::FILE* out);

}  // namespace gallery
