/*
 * Fills in chart models with fixed data and paints one background picture. The models serve as
 * starting points: callers take a fresh copy and overwrite single fields, so they rely on where
 * the regions, the series and the legend sit.
 */
#include "SampleCharts.h"

#include <QPainter>

namespace gallery {

rmc::ChartModel StartupChart(bool cyrillic) {
  rmc::ChartModel c;
  c.id = 10001;
  c.width = 348;
  c.height = 348;
  c.bgColor = 0xFFF0F8FF;
  c.ctrlStyle = 3;
  c.fontName = "Comic Sans MS";
  rmc::RegionModel title;
  title.number = 1;
  title.left = 5;
  title.top = 5;
  title.width = 338;
  title.height = 24;
  title.caption = rmc::CaptionModel{0xFFFFFFFE, 0x00000000, 14, 1, "Qwelt RMChart demo PieChart"};
  rmc::RegionModel pie;
  pie.number = 2;
  pie.left = 10;
  pie.top = 35;
  pie.width = -5;
  pie.height = -5;
  pie.footer = "Qwelt builder software sreate RMChart";
  rmc::SeriesModel s;
  s.style = 58;
  s.alignment = 1;
  s.explodeMode = -2;
  s.lucent = 1;
  s.valueLabels = 1;
  // The flag changes the values and colours too, not only the legend text. These colours have a
  // zero top byte (16744448 is 0x00FF8000), while those of the other branch carry 0xFF there.
  if (cyrillic) {
    s.values = {10, 20, 30, 40};
    s.colors = {255, 65534, 48896, 16744448};
  } else {
    s.values = {37, 18, 52, 29};
    s.colors = {int32_t(0xFF669966), int32_t(0xFFFF6633), int32_t(0xFF6699FF), int32_t(0xFFCCCC33)};
  }
  pie.series.push_back(s);
  rmc::LegendModel l;
  l.text = cyrillic ? "Молоко*Мясо*Рыба*Овощи*" : "Label1*Label2*Label3*Label4*";
  l.alignment = 5;
  l.bgColor = 0x00C0DCC0;
  l.style = 1;
  l.textColor = 0;
  l.fontSize = 8;
  l.bold = 0;
  pie.legend = l;
  // The order matters: callers reach the pie of this chart as regions[1].
  c.regions = {title, pie};
  return c;
}

// Callers write to regions[0].series[0] and through regions[0].legend without checking, so the one
// region must keep both a series and a legend.
rmc::ChartModel CellChart(int width, int height) {
  rmc::ChartModel c;
  c.width = width;
  c.height = height;
  c.bgColor = 0xFFFFFFFF;
  c.ctrlStyle = 0;
  c.fontName = "Arial";
  rmc::RegionModel r;
  r.number = 1;
  r.left = 4;
  r.top = 4;
  r.width = -4;
  r.height = -4;
  rmc::SeriesModel s;
  s.style = 51;
  s.values = {35, 25, 20, 12, 8};
  s.colors = {int32_t(0xFF4E79A7), int32_t(0xFFF28E2B), int32_t(0xFF59A14F), int32_t(0xFFE15759),
              int32_t(0xFFEDC948)};
  s.startAngle = 0;
  r.series.push_back(s);
  rmc::LegendModel l;
  l.text = "North*South*East*West*Other*";
  // The legend text is set although the alignment is -1, so a caller can place the legend by
  // changing the alignment alone.
  l.alignment = -1;
  l.bgColor = 0x00F4F4F4;
  l.style = 2;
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
  // Starts one step down, so a height of 60 gets lines at 12, 24, 36 and 48.
  for (int y = 12; y < height; y += 12) p.drawLine(0, y, width, y);
  p.setPen(QPen(QColor(232, 170, 170), 1));
  p.drawLine(18, 0, 18, height);
  return img;
}

}  // namespace gallery
