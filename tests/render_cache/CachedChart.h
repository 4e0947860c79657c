#pragma once
// A chart that uses every part of the model (frame, caption, footer, legend,
// a translucent 3-D doughnut with value labels), so that a change to any
// field has something to change in the picture.

#include "ChartModel.h"

namespace cachetest {

inline rmc::ChartModel FullChart() {
  rmc::ChartModel c;
  c.id = 7;
  c.width = 320;
  c.height = 300;
  c.bgColor = 0xFFF0E8E0;
  c.ctrlStyle = 3;
  c.fontName = "Arial";
  rmc::RegionModel r;
  r.number = 1;
  r.width = -5;
  r.height = -5;
  r.left = 5;
  r.top = 5;
  r.footer = "footer text";
  r.border = 1;
  r.caption = rmc::CaptionModel{0xFF202060, 0xFFFFFFFF, 12, 1, "Caption"};
  rmc::SeriesModel s;
  s.values = {37, 18, 52, 29};
  s.colors = {0x00336699, 0x00993333, 0x00339933, 0x00CCCC33};
  s.style = 58;
  s.explodeMode = -2;
  s.lucent = 1;
  s.valueLabels = 1;
  r.series.push_back(s);
  r.legend = rmc::LegendModel{"North*South*East*West", 5, 0x00F8F8F8, 2, 0x00000000, 8, 0};
  c.regions.push_back(r);
  return c;
}

}  // namespace cachetest
