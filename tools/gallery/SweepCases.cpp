/*
 * Builds a list of chart models with awkward names and room shapes, each with a flag saying
 * whether it goes over a striped picture. Most come from Chart, which takes OutsideLabelChart and
 * swaps in longer names; some then replace those names once more. StripesPicture makes the picture
 * for the flagged ones.
 */
#include "SweepCases.h"

#include <QImage>
#include <string>

#include "SampleCharts.h"

namespace gallery {
namespace {

const char* const kLong[] = {"North-western coastal region", "Southern highlands district",
                             "Central plain and river valley", "Islands of the far east"};

// The names repeat after four, so a fifth slice has the same name as the first. There must be one
// name for each slice, each closed by "*".
rmc::ChartModel Chart(int w, int h, int slices, int code, int legend) {
  rmc::ChartModel c = OutsideLabelChart(slices, code, w, h, legend);
  std::string names;
  for (int i = 0; i < slices; ++i) names += std::string(kLong[i % 4]) + "*";
  c.regions[0].legend->text = names;
  return c;
}

}  // namespace

// Pixels with equal x + y share a colour, which gives diagonal bands: sums 0 to 5 are light, 6 to
// 11 dark, and so on.
QImage StripesPicture(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      img.setPixelColor(x, y, ((x + y) / 6) % 2 ? QColor(20, 20, 24) : QColor(235, 235, 240));
  return img;
}

std::vector<SweepCase> SweepCases() {
  std::vector<SweepCase> out;
  auto add = [&](QString title, rmc::ChartModel c, bool stripes = false) {
    out.push_back({{std::move(title), std::move(c)}, stripes});
  };
  // Long labels in rooms from narrow to roomy, beside a legend and without.
  for (int w : {160, 240, 350})
    for (int legend : {-1, 3})
      add(QString("long labels %1x260, legend %2").arg(w).arg(legend), Chart(w, 260, 3, 17, legend));
  // Tall and wide rooms.
  add("tall 200x600, RIGHT legend", Chart(200, 600, 6, 17, 3));
  add("wide 700x180, 6 labels", Chart(700, 180, 6, 17, -1));
  {
    // Names with line breaks and tabs.
    auto c = Chart(350, 300, 4, 17, 3);
    c.regions[0].legend->text = "Two\nlines*Carriage\r\nreturn*Tab\there*Plain*";
    c.regions[0].footer = "Footer\twith a tab";
    add("line breaks and tabs, 350x300", c);
  }
  {
    // 30 entries sharing a prefix.
    auto c = Chart(260, 220, 30, 0, 3);
    // These names differ only in the number at their end. They replace the long names that Chart
    // has set.
    std::string names;
    for (int i = 1; i <= 30; ++i) names += "Category " + std::to_string(i) + "*";
    c.regions[0].legend->text = names;
    add("30 entries sharing a prefix, 260x220", c);
  }
  {
    auto c = Chart(350, 300, 5, 17, 3);
    c.ctrlStyle = 4;
    c.regions[0].series[0].lucent = 1;
    c.regions[0].legend->style = 1;
    add("busy picture, lucent, outside labels", c, true);
  }
  {
    auto c = Chart(120, 120, 5, 8, -1);
    c.regions[0].series[0].style = 55;
    add("doughnut 120x120, labels 8", c);
  }
  // Calls OutsideLabelChart directly, so the names stay short, "Item 1" to "Item 100".
  add("100 slices, outside labels, 500x400", OutsideLabelChart(100, 15, 500, 400, -1));
  return out;
}

}  // namespace gallery
