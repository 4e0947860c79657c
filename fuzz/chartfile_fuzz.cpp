// The chart file reader takes whatever file the user points the program at.
// Two kinds of input per run:
//  - the bytes as a chart file: the reader must answer with one of its
//    codes, leave the chart it was given untouched unless it succeeds, hand
//    on only charts that keep the engine's rules (layout and paint rely on
//    them), and a chart it accepts must be written back and read again
//    unchanged;
//  - the bytes as raw material for a chart (texts of any characters, reals of any
//    bits, colours of any value): whatever the writer writes, the reader
//    must give back exactly.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/encoding/TextEncoding.h"
#include "core/file/ChartFile.h"
#include "Cp1251.h"
#include "FuzzCheck.h"
#include "model/Limits.h"
#include "model/ModelRules.h"
#include "ModelEqual.h"
#include "rmchart.h"

namespace {

// A chart with every optional part filled, so that a failed read can be
// seen to have changed nothing.
rmc::ChartModel Sentinel() {
  rmc::ChartModel c;
  c.id = 10001;
  c.width = 348;
  c.height = 348;
  c.bgColor = 0xFFF0F8FF;
  c.ctrlStyle = RMC_CTRL_3DLIGHT;
  c.bgImage = "paper.jpg";
  c.fontName = "Comic Sans MS";
  rmc::RegionModel r;
  r.number = 1;
  r.width = 338;
  r.height = 24;
  r.footer = "footer";
  r.caption = rmc::CaptionModel{0xFFFFFFFE, 0, 14, 1, "title"};
  r.legend = rmc::LegendModel{"a*b*", RMC_LEGEND_TOP, 0, RMC_LEGENDSTYLE_NORECT, 0, 8, 0};
  rmc::SeriesModel s;
  s.values = {10, 20.5};
  s.colors = {255, 65534};
  r.series.push_back(s);
  c.regions.push_back(r);
  return c;
}

// Reads pieces off the front of the fuzz input.
class Material {
 public:
  Material(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // A model text (UTF-8): the bytes as they are when they are UTF-8 (any
  // character), else as the Windows-1251 text they would be.
  std::string Text() {
    const size_t n = std::min<size_t>(Byte(), size_);
    std::string t(reinterpret_cast<const char*>(data_), n);
    Skip(n);
    return rmc::IsUtf8(t) ? t : Cp1251ToUtf8(t);
  }
  double Real() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  uint32_t Color() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return v;
  }
  bool Empty() const { return size_ == 0; }

 private:
  uint8_t Byte() {
    if (size_ == 0) return 0;
    const uint8_t b = *data_;
    Skip(1);
    return b;
  }
  void Skip(size_t n) {
    data_ += n;
    size_ -= n;
  }
  const uint8_t* data_;
  size_t size_;
};

void CheckKeepsTheRules(const rmc::ChartModel& c) {
  namespace rules = rmc::rules;
  namespace limits = rmc::limits;
  FUZZ_CHECK(rules::ChartSize(c.width, c.height));
  FUZZ_CHECK(rules::Coordinate(c.x) && rules::Coordinate(c.y));
  FUZZ_CHECK(rules::CtrlStyle(c.ctrlStyle));
  FUZZ_CHECK(rmc::IsUtf8(c.bgImage) && rmc::IsUtf8(c.fontName));
  FUZZ_CHECK(rmc::CharacterCount(c.bgImage) <= limits::kFileName &&
             rmc::CharacterCount(c.fontName) <= limits::kText);
  FUZZ_CHECK(c.regions.size() <= limits::kRegionsPerChart);
  for (size_t i = 0; i < c.regions.size(); ++i) {
    const rmc::RegionModel& r = c.regions[i];
    FUZZ_CHECK(r.number >= 1);
    for (size_t k = 0; k < i; ++k) FUZZ_CHECK(c.regions[k].number != r.number);
    FUZZ_CHECK(rules::Coordinate(r.left) && rules::Coordinate(r.top));
    FUZZ_CHECK(rules::Coordinate(r.width) && rules::Coordinate(r.height));
    FUZZ_CHECK(rmc::IsUtf8(r.footer) && rmc::CharacterCount(r.footer) <= limits::kText);
    if (r.caption) {
      FUZZ_CHECK(rules::FontSize(r.caption->fontSize));
      FUZZ_CHECK(rmc::IsUtf8(r.caption->text) &&
                 rmc::CharacterCount(r.caption->text) <= limits::kText);
    }
    if (r.legend) {
      FUZZ_CHECK(rules::LegendAlignment(r.legend->alignment));
      FUZZ_CHECK(rules::LegendStyle(r.legend->style));
      FUZZ_CHECK(rules::FontSize(r.legend->fontSize));
      FUZZ_CHECK(rmc::IsUtf8(r.legend->text) &&
                 rmc::CharacterCount(r.legend->text) <= limits::kText);
    }
    FUZZ_CHECK(r.series.size() <= limits::kSeriesPerRegion);
    for (const rmc::SeriesModel& s : r.series) {
      FUZZ_CHECK(rules::SeriesStyle(s.style));
      FUZZ_CHECK(rules::ValueLabels(s.valueLabels));
      FUZZ_CHECK(rules::Angle(s.startAngle));
      FUZZ_CHECK(rules::Range(s.rangeFirst, s.rangeLast));
      FUZZ_CHECK(s.values.size() <= static_cast<size_t>(limits::kValues));
      FUZZ_CHECK(s.colors.size() <= static_cast<size_t>(limits::kValues));
    }
  }
}

void CheckWrittenChartReadsBack(const rmc::ChartModel& chart) {
  const std::string text = rmc::FormatChartFile(chart);
  rmc::ChartModel back;
  FUZZ_CHECK(rmc::ParseChartFile(text, back) == RMC_OK);
  const char* differs = fuzzmodel::Differs(chart, back);
  if (differs) std::fprintf(stderr, "field read back differently: %s\n", differs);
  FUZZ_CHECK(differs == nullptr);
  FUZZ_CHECK(rmc::FormatChartFile(back) == text);
}

void FuzzFile(std::string_view file) {
  const rmc::ChartModel before = Sentinel();
  rmc::ChartModel chart = before;
  const int32_t rc = rmc::ParseChartFile(file, chart);
  FUZZ_CHECK(rc == RMC_OK || rc == RMC_E_FORMAT || rc == RMC_E_VERSION || rc == RMC_E_TOOLONG);
  if (rc != RMC_OK) {
    FUZZ_CHECK(fuzzmodel::Differs(chart, before) == nullptr);
    return;
  }
  CheckKeepsTheRules(chart);
  CheckWrittenChartReadsBack(chart);
}

void FuzzWriter(const uint8_t* data, size_t size) {
  Material m(data, size);
  rmc::ChartModel chart = Sentinel();
  chart.bgColor = m.Color();
  chart.bitmapBgColor = m.Color();
  chart.bgImage = m.Text();
  chart.fontName = m.Text();
  rmc::RegionModel& r = chart.regions.front();
  r.footer = m.Text();
  r.caption->text = m.Text();
  r.caption->bgColor = m.Color();
  r.legend->text = m.Text();
  rmc::SeriesModel& s = r.series.front();
  s.values.clear();
  s.colors.clear();
  while (!m.Empty()) {
    s.values.push_back(m.Real());
    s.colors.push_back(static_cast<int32_t>(m.Color()));
  }
  CheckWrittenChartReadsBack(chart);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFile(std::string_view(reinterpret_cast<const char*>(data), size));
  FuzzWriter(data, size);
  return 0;
}
