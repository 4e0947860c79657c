#pragma once
// A generated sweep of charts that stress the layout: long labels in narrow
// rooms, tall and wide rooms, names with line breaks and tabs, and busy
// background pictures. Drawn on the gallery sheet and beside matplotlib.

#include <QImage>
#include <vector>

#include "HardCases.h"

namespace gallery {

struct SweepCase {
  HardCase chart;
  bool stripes = false;  // drawn over a striped background picture
};

std::vector<SweepCase> SweepCases();

// The busy picture the striped cases are drawn over.
QImage StripesPicture(int width, int height);

}  // namespace gallery
