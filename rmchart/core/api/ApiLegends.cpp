// Legends: one per region at most.

#include "core/api/ApiSupport.h"
#include "core/api/EngineCall.h"
#include "core/engine/Engine.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"
#include "model/ModelRules.h"

using namespace rmc;

namespace {

// Finds a region and tells a missing chart from a missing region. The pointer may be used only
// after RMC_OK; with no chart it is not even assigned.
int32_t FindRegion(int32_t chartId, int32_t regionNumber, RegionModel*& region) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  region = Engine::FindRegion(*chart, regionNumber);
  return region != nullptr ? RMC_OK : RMC_E_NOREGION;
}

// Builds on FindRegion and adds the case of a region without a legend. The pointer leads into the
// region's own legend, so changes through it take effect directly.
int32_t FindLegend(int32_t chartId, int32_t regionNumber, LegendModel*& legend) {
  RegionModel* region = nullptr;
  if (const int32_t r = FindRegion(chartId, regionNumber, region); r != RMC_OK) return r;
  if (!region->legend) return RMC_E_NOLEGEND;
  legend = &*region->legend;
  return RMC_OK;
}

// Gives the region a legend, or a new one in place of the old. It is built and checked as a local
// object and moved in last, so a refused call keeps the old legend.
int32_t AddLegend(int32_t chartId, int32_t regionNumber, const char* text, int32_t alignment,
                  uint32_t bgColor, int32_t style, uint32_t textColor, int32_t fontSize,
                  int32_t bold) {
  RegionModel* region = nullptr;
  if (const int32_t r = FindRegion(chartId, regionNumber, region); r != RMC_OK) return r;
  LegendModel legend;
  if (const int32_t r = CopyText(text, limits::kText, legend.text); r != RMC_OK) return r;
  if (!rules::LegendAlignment(alignment) || !rules::LegendStyle(style) ||
      !rules::FontSize(fontSize)) {
    return RMC_E_ARGUMENT;
  }
  legend.alignment = alignment;
  legend.bgColor = bgColor;
  legend.style = style;
  legend.textColor = textColor;
  legend.fontSize = fontSize;
  legend.bold = bold;
  // Only the change in text size is put to Admit: 40 bytes over an old 100 count as -60, and as
  // +40 where there was no legend. Both sizes are cast to signed first, or the smaller minus the
  // larger would wrap.
  const std::size_t old = region->legend ? region->legend->text.size() : 0;
  if (const int32_t r = Engine::Instance().Admit(
          *Engine::Instance().Find(chartId), 0,
          static_cast<int64_t>(legend.text.size()) - static_cast<int64_t>(old));
      r != RMC_OK) {
    return r;
  }
  region->legend = std::move(legend);  // a second legend replaces the first
  return RMC_OK;
}

// Changes the text alone and keeps alignment, style, colours and font. It needs an existing
// legend, so RMC_ADDLEGEND must come first.
int32_t SetLegendText(int32_t chartId, int32_t regionNumber, const char* text) {
  LegendModel* legend = nullptr;
  if (const int32_t r = FindLegend(chartId, regionNumber, legend); r != RMC_OK) return r;
  std::string copy;
  if (const int32_t r = CopyText(text, limits::kText, copy); r != RMC_OK) return r;
  // Asked before the text is replaced, because the old length is part of the sum and a refusal
  // must leave the old text in place.
  if (const int32_t r = Engine::Instance().Admit(
          *Engine::Instance().Find(chartId), 0,
          static_cast<int64_t>(copy.size()) - static_cast<int64_t>(legend->text.size()));
      r != RMC_OK) {
    return r;
  }
  legend->text = std::move(copy);
  return RMC_OK;
}

// One body for the integer settings: the caller names the field and the rule that guards it, and
// the two must match. A missing legend is reported before a bad value. Admit is not needed, as no
// text changes size.
int32_t SetLegendCode(int32_t chartId, int32_t regionNumber, int32_t value,
                      int32_t LegendModel::*field, bool (*valid)(int32_t)) {
  LegendModel* legend = nullptr;
  if (const int32_t r = FindLegend(chartId, regionNumber, legend); r != RMC_OK) return r;
  if (!valid(value)) return RMC_E_ARGUMENT;
  legend->*field = value;
  return RMC_OK;
}

}  // namespace

extern "C" {

int32_t RMC_ADDLEGEND(int32_t chartId, int32_t region, const char* text, int32_t alignment,
                      uint32_t bgColor, int32_t style, uint32_t textColor, int32_t fontSize,
                      int32_t bold) {
  const int32_t result = ChartCall(chartId, [&] { return AddLegend(chartId, region, text, alignment, bgColor, style, textColor, fontSize, bold); });
  if (TraceActive()) {
    TraceLine("RMC_ADDLEGEND").Int(chartId).Int(region).Text(text).Int(alignment).Color(bgColor)
        .Int(style).Color(textColor).Int(fontSize).Int(bold).Emit(result);
  }
  return result;
}

int32_t RMC_SETLEGENDTEXT(int32_t chartId, int32_t region, const char* text) {
  const int32_t result = ChartCall(chartId, [&] { return SetLegendText(chartId, region, text); });
  if (TraceActive()) TraceLine("RMC_SETLEGENDTEXT").Int(chartId).Int(region).Text(text).Emit(result);
  return result;
}

// The rule accepts -1 and 1 to 21, so 0 is refused.
int32_t RMC_SETLEGENDALIGNMENT(int32_t chartId, int32_t region, int32_t alignment) {
  const int32_t result = ChartCall(chartId, [&] { return SetLegendCode(chartId, region, alignment, &LegendModel::alignment,
                                       rules::LegendAlignment); });
  if (TraceActive()) {
    TraceLine("RMC_SETLEGENDALIGNMENT").Int(chartId).Int(region).Int(alignment).Emit(result);
  }
  return result;
}

// Styles 1 to 5 are accepted; other values leave the legend as it was.
int32_t RMC_SETLEGENDSTYLE(int32_t chartId, int32_t region, int32_t style) {
  const int32_t result = ChartCall(chartId, [&] { return SetLegendCode(chartId, region, style, &LegendModel::style, rules::LegendStyle); });
  if (TraceActive()) TraceLine("RMC_SETLEGENDSTYLE").Int(chartId).Int(region).Int(style).Emit(result);
  return result;
}

}  // extern "C"
