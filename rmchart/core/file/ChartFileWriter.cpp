/*
 * Builds the text of a chart file in one string. FormatChartFile walks from the chart through its
 * regions to their series, and the helpers add their lines to the same Writer, which sets the
 * spaces and line feeds. The values carry no names, so their order has to match what Parser in
 * ChartFileReader.cpp reads.
 */
#include "core/encoding/TextEncoding.h"
#include "core/encoding/TextEscape.h"
#include "core/file/ChartFile.h"

namespace rmc {

namespace {

class Writer {
 public:
  Writer& Word(const char* word) {
    Space();
    out_ += word;
    return *this;
  }
  Writer& Int(int64_t value) {
    Space();
    out_ += std::to_string(value);
    return *this;
  }
  Writer& Color(uint32_t value) {
    Space();
    AppendColor(out_, value);
    return *this;
  }
  Writer& Real(double value) {
    Space();
    AppendReal(out_, value);
    return *this;
  }
  Writer& Text(const std::string& text) {
    Space();
    AppendQuotedUtf8(out_, text);
    return *this;
  }
  void EndLine() {
    out_ += '\n';
    lineStart_ = true;
  }
  // Moves the text out, so it has to be the last call on a Writer.
  std::string Take() { return std::move(out_); }

 private:
  // Sets the space before a token and not after it, so that a line neither starts nor ends with
  // one.
  void Space() {
    if (!lineStart_) out_ += ' ';
    lineStart_ = false;
  }
  std::string out_;
  bool lineStart_ = true;
};

void WriteSeries(Writer& w, const SeriesModel& s) {
  w.Word("pie").Int(s.style).Int(s.alignment).Int(s.explodeMode).Int(s.lucent).Int(s.valueLabels)
      .Int(s.hatchMode).Int(s.startAngle).Int(s.rangeFirst).Int(s.rangeLast).EndLine();
  // The count comes first because the reader checks it and reserves room before it reads the
  // items. An empty list gives "values 0".
  w.Word("values").Int(static_cast<int64_t>(s.values.size()));
  for (const double v : s.values) w.Real(v);
  w.EndLine();
  w.Word("slicecolors").Int(static_cast<int64_t>(s.colors.size()));
  for (const int32_t c : s.colors) w.Color(static_cast<uint32_t>(c));
  w.EndLine();
}

void WriteRegion(Writer& w, const RegionModel& r) {
  w.Word("region").Int(r.number).Int(r.left).Int(r.top).Int(r.width).Int(r.height).Int(r.border)
      .EndLine();
  w.Word("footer").Text(r.footer).EndLine();
  if (r.caption) {
    const CaptionModel& c = *r.caption;
    w.Word("caption").Color(c.bgColor).Color(c.textColor).Int(c.fontSize).Int(c.bold).Text(c.text)
        .EndLine();
  } else {
    w.Word("caption").Word("none").EndLine();
  }
  if (r.legend) {
    const LegendModel& l = *r.legend;
    w.Word("legend").Int(l.alignment).Color(l.bgColor).Int(l.style).Color(l.textColor)
        .Int(l.fontSize).Int(l.bold).Text(l.text).EndLine();
  } else {
    w.Word("legend").Word("none").EndLine();
  }
  w.Word("series").Int(static_cast<int64_t>(r.series.size())).EndLine();
  for (const SeriesModel& s : r.series) WriteSeries(w, s);
}

}  // namespace

namespace {

// Has to ask about each text that is written: one left out could put a character outside
// Windows-1251 into a version 1 file.
bool AllTextsFitCp1251(const ChartModel& chart) {
  if (!FitsCp1251(chart.bgImage) || !FitsCp1251(chart.fontName)) return false;
  for (const RegionModel& r : chart.regions) {
    if (!FitsCp1251(r.footer)) return false;
    if (r.caption && !FitsCp1251(r.caption->text)) return false;
    if (r.legend && !FitsCp1251(r.legend->text)) return false;
  }
  return true;
}

}  // namespace

std::string FormatChartFile(const ChartModel& chart) {
  Writer w;
  // The space between word and number completes the reader's magic: "RMCHART-FILE 1" or
  // "RMCHART-FILE 2".
  w.Word("RMCHART-FILE").Int(AllTextsFitCp1251(chart) ? 1 : 2).EndLine();
  w.Word("chart").Int(chart.id).Int(chart.x).Int(chart.y).Int(chart.width).Int(chart.height)
      .Int(chart.exportOnly).Int(chart.tooltipWidth).EndLine();
  w.Word("colors").Color(chart.bgColor).Color(chart.bitmapBgColor).EndLine();
  w.Word("ctrlstyle").Int(chart.ctrlStyle).EndLine();
  w.Word("bgimage").Text(chart.bgImage).EndLine();
  w.Word("font").Text(chart.fontName).EndLine();
  w.Word("regions").Int(static_cast<int64_t>(chart.regions.size())).EndLine();
  for (const RegionModel& r : chart.regions) WriteRegion(w, r);
  // Shows the reader that the file is complete and was not cut off after a line.
  w.Word("end").EndLine();
  return w.Take();
}

}  // namespace rmc
