#pragma once
// Charts that are hard to draw well: crowded or long outside labels, legends
// at CUSTOM places, translucent and 3D bodies on dark backgrounds,
// very large and very small pictures. The gallery draws them, and writes
// their description for the matplotlib sheet that is judged beside ours.

#include <QString>
#include <vector>

#include "model/ChartModel.h"

namespace gallery {

struct HardCase {
  QString title;
  rmc::ChartModel chart;  // its width and height are the picture size
};

std::vector<HardCase> HardCases();

// The cases as JSON (one object per case: size, colours, values, names,
// styles), for drawing the same charts with another library.
QByteArray HardCasesJson(const std::vector<HardCase>& cases);

// A chart of `slices` slices with outside labels of code `code`, at `w` x `h`,
// for measuring how large the pie stays beside its labels.
rmc::ChartModel OutsideLabelChart(int slices, int code, int w, int h, int legendAlignment);

}  // namespace gallery
