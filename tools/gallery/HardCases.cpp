/*
 * Builds a list of charts that strain the layout, with long names, tiny and huge sizes, many
 * slices and legends in awkward places, and turns such a list into JSON. Base and
 * OutsideLabelChart start from a sample chart and replace some of its fields; HardCases then
 * adjusts the result for each case and stores a copy under a title. HardCasesJson works only from
 * the list passed to it and leaves the charts unchanged.
 */
#include "HardCases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "SampleCharts.h"
#include "rmchart.h"

namespace gallery {
namespace {

// With 0xFF in the top byte these constants do not fit int32_t, and a braced list refuses a
// narrowing conversion, so each needs its cast.
const int32_t kPalette[] = {int32_t(0xFF4E79A7), int32_t(0xFFF28E2B), int32_t(0xFF59A14F),
                            int32_t(0xFFE15759), int32_t(0xFFEDC948), int32_t(0xFFB07AA1),
                            int32_t(0xFF76B7B2), int32_t(0xFFFF9DA7), int32_t(0xFF9C755F),
                            int32_t(0xFFBAB0AC)};

// OutsideLabelChart indexes this list for up to 6 slices; its limit and the length here must
// change together.
const char* const kRegions[] = {"Eastern region",  "Southern region", "North-western region",
                                "Central highlands", "Coastal plain", "Islands"};

// The cell chart's five slices (North to Other, with their names) in this
// sheet's palette.
rmc::ChartModel Base(int w, int h) {
  rmc::ChartModel c = CellChart(w, h);
  c.ctrlStyle = RMC_CTRL_FLAT;
  // Relies on CellChart giving at least one region with one series. Only the colours are replaced,
  // so the values and the legend text stay the sample's.
  auto& s = c.regions[0].series[0];
  s.colors.clear();
  for (int32_t col : kPalette) s.colors.push_back(col);
  return c;
}

}  // namespace

// Makes a flat pie with the given number of slices, one legend name per value. The label code and
// the legend alignment are stored as given, and the sample's region must already have a legend to
// write into.
rmc::ChartModel OutsideLabelChart(int slices, int code, int w, int h, int legendAlignment) {
  rmc::ChartModel c = Base(w, h);
  auto& s = c.regions[0].series[0];
  s.values.clear();
  std::string legend;
  for (int i = 0; i < slices; ++i) {
    // Up to 6 slices the values fall evenly: 30, 26, 22, 18, 14, 10. Beyond that 30 - 4i would
    // reach zero and below, so the remainder keeps them between 1 and 11 in a mixed order: 1, 8,
    // 4, 11, 7 and so on.
    s.values.push_back(slices <= 6 ? 30.0 - 4.0 * i : 1.0 + (i * 7) % 11);
    if (slices <= 6) legend.append(kRegions[i]);
    else legend.append("Item ").append(std::to_string(i + 1));
    // Ends each name, the last one too: two slices give "Eastern region*Southern region*".
    legend.append("*");
  }
  s.valueLabels = code;
  s.style = RMC_PIE_FLAT;
  c.regions[0].legend->text = legend;
  c.regions[0].legend->alignment = legendAlignment;
  return c;
}

std::vector<HardCase> HardCases() {
  std::vector<HardCase> out;
  // Stores a copy of the chart, so a block below can change its chart and add it again without
  // touching the earlier case. Changes carry over to the later cases of the same block.
  auto add = [&](const char* title, rmc::ChartModel c) { out.push_back({QString::fromUtf8(title), c}); };

  add("1 slice, outside label, 300x250", OutsideLabelChart(1, 17, 300, 250, -1));
  add("6 long names, RIGHT legend, 350x350", OutsideLabelChart(6, 17, 350, 350, 3));
  add("4 long names, RIGHT legend, 300x250", OutsideLabelChart(4, 17, 300, 250, 3));
  add("4 slices, outside, 350x350", OutsideLabelChart(4, 16, 350, 350, -1));
  // The values sum to 242, so a slice of value 1 spans only about 1.5 degrees and its label has to
  // compete with close neighbours.
  add("40 slices, outside, 350x350", OutsideLabelChart(40, 15, 350, 350, -1));
  {
    auto c = OutsideLabelChart(6, 17, 1600, 1200, 3);
    c.regions[0].series[0].style = RMC_PIE_3D_GRADIENT;
    c.regions[0].footer = "Outside labels, footer and legend at 1600 x 1200";
    add("3D, outside labels and footer, 1600x1200", c);
  }
  {
    auto c = Base(350, 300);
    c.regions[0].series[0].valueLabels = RMC_LABELS_TEXT_PERCENT;
    c.regions[0].series[0].style = RMC_PIE_GRADIENT;
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_UL;
    add("CUSTOM_UL legend, labels 8", c);
    // The gradient style set above still holds here; only the legend's place and the labels
    // change.
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_UR;
    c.regions[0].series[0].valueLabels = RMC_LABELS_TEXT_VALUE;
    add("CUSTOM_UR legend, labels 7", c);
  }
  {
    auto c = Base(350, 300);
    c.regions[0].series[0].style = RMC_DONUT_FLAT;
    c.regions[0].series[0].valueLabels = RMC_LABELS_PERCENT;
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_CENTER;
    add("CUSTOM_CENTER legend in a doughnut", c);
  }
  {
    auto c = Base(350, 350);
    // These sum to 100, so each value is also its percentage. The legend below needs the same 13
    // names in the same order.
    std::vector<double> v = {30, 18, 12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1};
    c.regions[0].series[0].values = v;
    c.regions[0].series[0].valueLabels = RMC_LABELS_TEXT_PERCENT;
    c.regions[0].series[0].style = RMC_PIE_FLAT;
    c.regions[0].legend->text =
        "Rent*Food*Travel*Energy*Health*Clothes*Books*Sport*Gifts*Phone*Post*Tea*Misc*";
    add("13 slices, labels 8 spill outside", c);
  }
  {
    auto c = Base(350, 350);
    c.regions[0].series[0].style = RMC_PIE_FLAT;
    c.regions[0].series[0].valueLabels = RMC_LABELS_VALUE;
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    c.regions[0].legend->style = RMC_LEGENDSTYLE_RECTSHADOW;
    add("RIGHT legend beside the rim", c);
  }
  {
    auto c = Base(640, 420);
    c.ctrlStyle = RMC_CTRL_3D;
    c.regions[0].series[0].style = RMC_PIE_3D_GRADIENT;
    c.regions[0].series[0].valueLabels = RMC_LABELS_PERCENT;
    c.regions[0].series[0].explodeMode = RMC_EXPLODE_LARGEST;
    add("3D pie in a 3D frame, 640x420", c);
  }
  {
    auto c = Base(350, 250);
    // push_back may be given an element of its own vector. The copy brings colours and style
    // along, and series[1] exists only after this line.
    c.regions[0].series.push_back(c.regions[0].series[0]);
    c.regions[0].series[1].style = RMC_DONUT_3D;
    c.regions[0].series[1].values = {5, 9, 14};
    c.regions[0].legend->alignment = RMC_LEGEND_BOTTOM;
    add("two series side by side", c);
  }
  {
    auto c = OutsideLabelChart(6, 17, 100, 100, 3);
    add("100x100, outside labels, RIGHT legend", c);
    // Still the six long names in 100x100; only the legend's place and the label kind differ from
    // the case just added.
    c.regions[0].legend->alignment = RMC_LEGEND_BOTTOM;
    c.regions[0].series[0].valueLabels = RMC_LABELS_VALUE;
    add("100x100, BOTTOM legend", c);
  }
  {
    auto c = Base(350, 300);
    c.bgColor = 0xFFE8EEF6;
    c.regions[0].series[0].style = RMC_PIE_FLAT;
    c.regions[0].series[0].lucent = 1;
    c.regions[0].legend->alignment = RMC_LEGEND_UL;
    c.regions[0].legend->style = RMC_LEGENDSTYLE_RECT;
    add("translucent 2D, UL legend", c);
    // Keeps lucent, the background and the UL legend from the 2D case, so the two differ only in
    // style and explode mode.
    c.regions[0].series[0].style = RMC_PIE_3D;
    c.regions[0].series[0].explodeMode = 2;
    add("translucent 3D (glass)", c);
  }
  {
    auto c = Base(640, 480);
    c.bgColor = 0xFF1A1F28;
    c.ctrlStyle = RMC_CTRL_3D;
    c.regions[0].series[0].style = RMC_PIE_3D_GRADIENT;
    c.regions[0].series[0].explodeMode = RMC_EXPLODE_ALL;
    // Clears the top bit of each channel, so none exceeds 127, and sets the top byte to 0xFF:
    // 0xFF4E79A7 becomes 0xFF4E7927. The unsigned cast keeps the bit work free of the sign.
    for (auto& col : c.regions[0].series[0].colors) col = int32_t(0xFF000000u | (uint32_t(col) & 0x7F7F7Fu));
    c.regions[0].legend->alignment = RMC_LEGEND_NONE;
    add("3D seams, dark walls on dark, 640x480", c);
  }
  {
    // Odd sides put the middle at half a pixel, 175.5 across and 150.5 down, which shows how
    // centring rounds.
    auto c = Base(351, 301);
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_TOP;
    c.regions[0].legend->style = RMC_LEGENDSTYLE_RECT;
    add("centred legend, odd size 351x301", c);
  }
  {
    auto c = Base(350, 300);
    c.bgColor = 0xFFF0F8FF;
    c.regions[0].series[0].style = RMC_DONUT_3D_GRADIENT;
    c.regions[0].series[0].explodeMode = RMC_EXPLODE_LARGEST;
    c.regions[0].legend->alignment = RMC_LEGEND_RIGHT;
    add("3D gradient doughnut", c);
  }
  {
    auto c = StartupChart(true);
    // Needs StartupChart to return a second region that has a legend.
    c.regions[1].legend->alignment = RMC_LEGEND_RIGHT;
    add("Cyrillic legend, Comic Sans MS", c);
  }
  {
    // Two halves with long Cyrillic names beside a RIGHT legend.
    auto c = OutsideLabelChart(2, 17, 350, 300, RMC_LEGEND_RIGHT);
    // Replaces the 30 and 26 that two slices would get, so the halves are exactly equal.
    c.regions[0].series[0].values = {50, 50};
    const std::string name = "Государственное бюджетное учреждение здравоохранения";
    c.regions[0].legend->text = name + "*" + name + "*";
    add("50/50, long Cyrillic names, RIGHT legend, 350x300", c);
  }
  {
    // Large labels on a large 3D pie: the ones that fit on their slices stay there.
    auto c = OutsideLabelChart(6, RMC_LABELS_TEXT_PERCENT, 3000, 3000, RMC_LEGEND_NONE);
    c.regions[0].series[0].style = RMC_PIE_3D_GRADIENT;
    add("3D, labels 8 on the slices, 3000x3000", c);
  }
  {
    // Legends standing at CUSTOM places: the pie and its labels keep clear.
    auto c = OutsideLabelChart(5, RMC_LABELS_OUT_TEXT_PERCENT, 350, 300, RMC_LEGEND_CUSTOM_CENTER);
    add("CUSTOM_CENTER over a full pie, labels 17", c);
    // From here each case builds on the one before: the doughnut style lasts for one case, then
    // the 3D pie stays for the last two.
    c.regions[0].series[0].style = RMC_DONUT_FLAT;
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM;
    add("CUSTOM beside a doughnut, labels 17", c);
    c.regions[0].series[0].style = RMC_PIE_3D;
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_CR;
    add("CUSTOM_CR, 3D, labels 17", c);
    c.regions[0].legend->alignment = RMC_LEGEND_CUSTOM_BOTTOM;
    c.regions[0].series[0].valueLabels = RMC_LABELS_TEXT_PERCENT;
    add("CUSTOM_BOTTOM, 3D, labels 8", c);
  }
  {
    // Hatch patterns for colour-blind readers, and alone for print.
    auto c = OutsideLabelChart(8, RMC_LABELS_PERCENT, 350, 300, RMC_LEGEND_RIGHT);
    c.regions[0].series[0].style = RMC_PIE_3D_GRADIENT;
    c.regions[0].series[0].hatchMode = RMC_HATCH_PATTERNS;
    add("hatch 1, 3D gradient, RIGHT legend", c);
    c.regions[0].series[0].style = RMC_DONUT_FLAT;
    c.regions[0].series[0].hatchMode = RMC_HATCH_PRINT;
    add("hatch 2 (print), doughnut", c);
  }
  {
    // Shortened labels beside a side legend in a tall narrow chart: numbers kept.
    auto c = OutsideLabelChart(6, 17, 200, 1200, RMC_LEGEND_RIGHT);
    add("200x1200, RIGHT legend, labels 17", c);
    auto small = OutsideLabelChart(6, 17, 100, 100, RMC_LEGEND_NONE);
    add("100x100, labels 17, no legend", small);
  }
  return out;
}

// Writes one object per case in list order, with regions and series nested in their own order. The
// frame style and the legend style are not written, so cases that differ only there look alike in
// those fields.
QByteArray HardCasesJson(const std::vector<HardCase>& cases) {
  QJsonArray all;
  for (const HardCase& k : cases) {
    const rmc::ChartModel& c = k.chart;
    QJsonObject o;
    o["title"] = k.title;
    o["width"] = c.width;
    o["height"] = c.height;
    // A JSON number here is a double, which holds any 32-bit integer exactly.
    o["background"] = double(c.bgColor);
    o["font"] = QString::fromStdString(c.fontName);
    QJsonArray regions;
    for (const rmc::RegionModel& r : c.regions) {
      QJsonObject ro;
      ro["left"] = r.left;
      ro["top"] = r.top;
      ro["width"] = r.width;
      ro["height"] = r.height;
      ro["footer"] = QString::fromStdString(r.footer);
      // A region without a caption or legend gets no such key, so a reader must test for it.
      if (r.caption) ro["caption"] = QString::fromStdString(r.caption->text);
      if (r.legend) {
        QJsonObject lo;
        lo["text"] = QString::fromStdString(r.legend->text);
        lo["alignment"] = r.legend->alignment;
        lo["fontSize"] = r.legend->fontSize;
        ro["legend"] = lo;
      }
      QJsonArray series;
      for (const rmc::SeriesModel& s : r.series) {
        QJsonObject so;
        QJsonArray values, colors;
        for (double v : s.values) values.append(v);
        // Made unsigned first, or the top bit would turn the number negative: 0xFF4E79A7 is
        // written as 4283333031, not -11634265.
        for (int32_t col : s.colors) colors.append(double(uint32_t(col)));
        so["values"] = values;
        so["colors"] = colors;
        so["style"] = s.style;
        so["explode"] = s.explodeMode;
        so["lucent"] = s.lucent;
        so["labels"] = s.valueLabels;
        so["startAngle"] = s.startAngle;
        so["hatch"] = s.hatchMode;
        series.append(so);
      }
      // Assigning stores the array as it is now; anything appended to series later would not reach
      // ro. The same holds for each inner object, so they are filled first and attached last.
      ro["series"] = series;
      regions.append(ro);
    }
    o["regions"] = regions;
    all.append(o);
  }
  return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

}  // namespace gallery
