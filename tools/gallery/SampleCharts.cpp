#include "SampleCharts.h"

#include <QPainter>

#include "StartupChartModel.h"
#include "rmchart.h"

namespace gallery {

rmc::ChartModel StartupChart(bool cyrillic) {
  rmc::ChartModel c = startupchart::Model();
  if (cyrillic) {
    rmc::RegionModel& pie = c.regions.back();
    pie.series.front().values = {10, 20, 30, 40};
    pie.series.front().colors = {255, 65534, 48896, 16744448};
    pie.legend->text = "Молоко*Мясо*Рыба*Овощи*";
  }
  return c;
}

rmc::ChartModel CellChart(int width, int height) {
  rmc::ChartModel c;
  c.width = width;
  c.height = height;
  c.bgColor = 0xFFFFFFFF;
  c.ctrlStyle = RMC_CTRL_FLAT;
  c.fontName = "Arial";
  rmc::RegionModel r;
  r.number = 1;
  r.left = 4;
  r.top = 4;
  r.width = -4;
  r.height = -4;
  rmc::SeriesModel s;
  s.style = RMC_PIE_FLAT;
  s.values = {35, 25, 20, 12, 8};
  s.colors = {int32_t(0xFF4E79A7), int32_t(0xFFF28E2B), int32_t(0xFF59A14F), int32_t(0xFFE15759),
              int32_t(0xFFEDC948)};
  s.startAngle = 0;
  r.series.push_back(s);
  rmc::LegendModel l;
  l.text = "North*South*East*West*Other*";
  l.alignment = RMC_LEGEND_NONE;
  l.bgColor = 0x00F4F4F4;
  l.style = RMC_LEGENDSTYLE_RECT;
  l.fontSize = 8;
  r.legend = l;
  c.regions = {r};
  return c;
}

QImage PaperPicture(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(QColor(246, 240, 222));
  QPainter p(&img);
  p.setPen(QPen(QColor(200, 214, 232), 1));
  for (int y = 12; y < height; y += 12) p.drawLine(0, y, width, y);
  p.setPen(QPen(QColor(232, 170, 170), 1));
  p.drawLine(18, 0, 18, height);
  return img;
}

}  // namespace gallery
