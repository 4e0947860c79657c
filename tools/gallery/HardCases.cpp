/*
 * Builds a fixed list of titled chart models and can describe such a list as JSON. Most cases
 * start from Base or OutsideLabelChart, both resting on CellChart, and then change a few fields of
 * the single region; the last one starts from StartupChart. Nothing is drawn here: HardCases
 * returns models, and HardCasesJson reads whatever list it is handed, in the order of that list.
 */
#include "HardCases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "SampleCharts.h"

namespace gallery {
namespace {

const int32_t kPalette[] = {int32_t(0xFF4E79A7), int32_t(0xFFF28E2B), int32_t(0xFF59A14F),
                            int32_t(0xFFE15759), int32_t(0xFFEDC948), int32_t(0xFFB07AA1),
                            int32_t(0xFF76B7B2), int32_t(0xFFFF9DA7), int32_t(0xFF9C755F),
                            int32_t(0xFFBAB0AC)};

// OutsideLabelChart indexes this with the slice number for up to six slices, so it needs at least
// six entries.
const char* const kRegions[] = {"Eastern region",  "Southern region", "North-western region",
                                "Central highlands", "Coastal plain", "Islands"};

// The cell chart's five slices (North to Other, with their names) in this
// sheet's palette.
rmc::ChartModel Base(int w, int h) {
  rmc::ChartModel c = CellChart(w, h);
  c.ctrlStyle = 0;
  auto& s = c.regions[0].series[0];
  // The ten palette colours replace the cell chart's five, while its five values stay. Cases with
  // more slices than that set their own values and legend text.
  s.colors.clear();
  for (int32_t col : kPalette) s.colors.push_back(col);
  return c;
}

}  // namespace

// Values and legend names are built in one loop so that they stay equal in number; each name is
// closed by "*". The legend text is filled even when legendAlignment is -1.
rmc::ChartModel OutsideLabelChart(int slices, int code, int w, int h, int legendAlignment) {
  rmc::ChartModel c = Base(w, h);
  auto& s = c.regions[0].series[0];
  s.values.clear();
  std::string legend;
  for (int i = 0; i < slices; ++i) {
    // Up to six slices fall in steps of 4: 30, 26, 22, 18, 14, 10. Beyond six, the remainder
    // scatters large and small slices: 1, 8, 4, 11, 7, 3 and so on, each between 1 and 11,
    // repeating after eleven slices. Falling by 4 there would reach negative values from the ninth
    // slice on.
    s.values.push_back(slices <= 6 ? 30.0 - 4.0 * i : 1.0 + (i * 7) % 11);
    if (slices <= 6) legend.append(kRegions[i]);
    else legend.append("Item ").append(std::to_string(i + 1));
    legend.append("*");
  }
  s.valueLabels = code;
  s.style = 51;
  c.regions[0].legend->text = legend;
  c.regions[0].legend->alignment = legendAlignment;
  return c;
}

std::vector<HardCase> HardCases() {
  std::vector<HardCase> out;
  // The chart is taken by value, so a block below may go on changing its own c and add it again
  // without touching the case already stored.
  auto add = [&](const char* title, rmc::ChartModel c) { out.push_back({QString::fromUtf8(title), c}); };

  add("1 slice, outside label, 300x250", OutsideLabelChart(1, 17, 300, 250, -1));
  add("6 long names, RIGHT legend, 350x350", OutsideLabelChart(6, 17, 350, 350, 3));
  add("4 long names, RIGHT legend, 300x250", OutsideLabelChart(4, 17, 300, 250, 3));
  add("4 slices, outside, 350x350", OutsideLabelChart(4, 16, 350, 350, -1));
  add("40 slices, outside, 350x350", OutsideLabelChart(40, 15, 350, 350, -1));
  {
    auto c = OutsideLabelChart(6, 17, 1600, 1200, 3);
    c.regions[0].series[0].style = 54;
    c.regions[0].footer = "Outside labels, footer and legend at 1600 x 1200";
    add("3D, outside labels and footer, 1600x1200", c);
  }
  {
    auto c = Base(350, 300);
    c.regions[0].series[0].valueLabels = 8;
    c.regions[0].series[0].style = 52;
    c.regions[0].legend->alignment = 15;
    add("CUSTOM_UL legend, labels 8", c);
    // This second case keeps style 52 from the first and changes only the legend place and the
    // label code.
    c.regions[0].legend->alignment = 16;
    c.regions[0].series[0].valueLabels = 7;
    add("CUSTOM_UR legend, labels 7", c);
  }
  {
    auto c = Base(350, 300);
    c.regions[0].series[0].style = 55;
    c.regions[0].series[0].valueLabels = 5;
    c.regions[0].legend->alignment = 19;
    add("CUSTOM_CENTER legend in a doughnut", c);
  }
  {
    auto c = Base(350, 350);
    // The values add up to 100, so each is also its own percentage. There are thirteen of them for
    // ten palette colours, and the legend text below needs thirteen names to match.
    std::vector<double> v = {30, 18, 12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1};
    c.regions[0].series[0].values = v;
    c.regions[0].series[0].valueLabels = 8;
    c.regions[0].series[0].style = 51;
    c.regions[0].legend->text =
        "Rent*Food*Travel*Energy*Health*Clothes*Books*Sport*Gifts*Phone*Post*Tea*Misc*";
    add("13 slices, labels 8 spill outside", c);
  }
  {
    auto c = Base(350, 350);
    c.regions[0].series[0].style = 51;
    c.regions[0].series[0].valueLabels = 1;
    c.regions[0].legend->alignment = 3;
    c.regions[0].legend->style = 3;
    add("RIGHT legend beside the rim", c);
  }
  {
    auto c = Base(640, 420);
    c.ctrlStyle = 2;
    c.regions[0].series[0].style = 54;
    c.regions[0].series[0].valueLabels = 5;
    c.regions[0].series[0].explodeMode = -2;
    add("3D pie in a 3D frame, 640x420", c);
  }
  {
    auto c = Base(350, 250);
    // The second series starts as a full copy of the first, colours included, and then gets its
    // own style and three values.
    c.regions[0].series.push_back(c.regions[0].series[0]);
    c.regions[0].series[1].style = 57;
    c.regions[0].series[1].values = {5, 9, 14};
    c.regions[0].legend->alignment = 4;
    add("two series side by side", c);
  }
  {
    auto c = OutsideLabelChart(6, 17, 100, 100, 3);
    add("100x100, outside labels, RIGHT legend", c);
    c.regions[0].legend->alignment = 4;
    c.regions[0].series[0].valueLabels = 1;
    add("100x100, BOTTOM legend", c);
  }
  {
    auto c = Base(350, 300);
    c.bgColor = 0xFFE8EEF6;
    c.regions[0].series[0].style = 51;
    c.regions[0].series[0].lucent = 1;
    c.regions[0].legend->alignment = 5;
    c.regions[0].legend->style = 2;
    add("translucent 2D, UL legend", c);
    c.regions[0].series[0].style = 53;
    c.regions[0].series[0].explodeMode = 2;
    add("translucent 3D (glass)", c);
  }
  {
    auto c = Base(640, 480);
    c.bgColor = 0xFF1A1F28;
    c.ctrlStyle = 2;
    c.regions[0].series[0].style = 54;
    c.regions[0].series[0].explodeMode = -1;
    // Darkens by clearing the top bit of each channel, so none exceeds 127, and sets full alpha:
    // 0xFF4E79A7 becomes 0xFF4E7927. The work is done unsigned and cast back because the colours
    // are stored signed.
    for (auto& col : c.regions[0].series[0].colors) col = int32_t(0xFF000000u | (uint32_t(col) & 0x7F7F7Fu));
    c.regions[0].legend->alignment = -1;
    add("3D seams, dark walls on dark, 640x480", c);
  }
  {
    auto c = Base(351, 301);
    c.regions[0].legend->alignment = 11;
    c.regions[0].legend->style = 2;
    add("centred legend, odd size 351x301", c);
  }
  {
    auto c = Base(350, 300);
    c.bgColor = 0xFFF0F8FF;
    c.regions[0].series[0].style = 58;
    c.regions[0].series[0].explodeMode = -2;
    c.regions[0].legend->alignment = 3;
    add("3D gradient doughnut", c);
  }
  {
    auto c = StartupChart(true);
    // StartupChart puts its caption in region 0, so the pie and its legend are in region 1, unlike
    // in the charts made by Base.
    c.regions[1].legend->alignment = 3;
    add("Cyrillic legend, Comic Sans MS", c);
  }
  return out;
}

// Builds the tree from the inside out: a QJsonObject or QJsonArray is stored by value, so each one
// must be complete before it is put into its parent.
QByteArray HardCasesJson(const std::vector<HardCase>& cases) {
  QJsonArray all;
  for (const HardCase& k : cases) {
    const rmc::ChartModel& c = k.chart;
    QJsonObject o;
    o["title"] = k.title;
    o["width"] = c.width;
    o["height"] = c.height;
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
      // Caption and legend are optional in a region. Their keys are left out when absent, so a
      // reader has to test for them.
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
        // Passing through uint32_t keeps the colour positive: 0xFF4E79A7 is written as 4283333031,
        // not as -11634265. A double holds every 32-bit value exactly.
        for (int32_t col : s.colors) colors.append(double(uint32_t(col)));
        so["values"] = values;
        so["colors"] = colors;
        so["style"] = s.style;
        so["explode"] = s.explodeMode;
        so["lucent"] = s.lucent;
        so["labels"] = s.valueLabels;
        so["startAngle"] = s.startAngle;
        series.append(so);
      }
      ro["series"] = series;
      regions.append(ro);
    }
    o["regions"] = regions;
    all.append(o);
  }
  return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

}  // namespace gallery
