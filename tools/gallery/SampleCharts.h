#pragma once
// Charts for the gallery: the program's start-up chart and variations of it.

#include <QImage>
#include <string>

#include "model/ChartModel.h"

namespace gallery {

// The chart the program shows at start (its file): 348 x 348, a caption
// region and the pie region with four slices; with `cyrillic`, the slices
// and Cyrillic names of the demo's data window example.
rmc::ChartModel StartupChart(bool cyrillic);

// A small chart of one pie region, without caption, for one style cell.
rmc::ChartModel CellChart(int width, int height);

// A generated paper-like picture for the picture control styles.
QImage PaperPicture(int width, int height);

}  // namespace gallery
