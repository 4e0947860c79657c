// Regions and their caption strips. Every region call takes the next region
// number, whether it adds a region or is refused, so that a caller counting
// its region calls never falls out of step with the engine.

#include "core/api/ApiSupport.h"
#include "core/api/EngineCall.h"
#include "core/engine/Engine.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"
#include "model/ModelRules.h"

using namespace rmc;

namespace {

// Checks and charges come first, then the number is drawn, then the finished region is appended,
// so a refused call adds nothing to the chart. The region is built aside and moved in whole.
int32_t AddRegion(int32_t chartId, int32_t left, int32_t top, int32_t width, int32_t height,
                  std::string footer, int32_t border) {
  Engine& engine = Engine::Instance();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  if (!rules::Coordinate(left) || !rules::Coordinate(top) || !rules::Coordinate(width) ||
      !rules::Coordinate(height)) {
    return RMC_E_ARGUMENT;
  }
  if (chart->model.regions.size() >= limits::kRegionsPerChart) return RMC_E_TOOLONG;
  // Kept signed, and read before the footer is moved away, because the same amount is negated
  // below when the charge has to be undone.
  const auto footerBytes = static_cast<int64_t>(footer.size());
  // The footer is charged before a number is drawn. A refusal here therefore leaves the number
  // undrawn, and the exported call draws it.
  if (const int32_t r = engine.Admit(*chart, 0, footerBytes); r != RMC_OK) return r;
  RegionModel region;
  region.number = engine.TakeRegionNumber();
  // Every positive number has been handed out: a number used again would
  // give the chart two regions that answer to it.
  if (region.number == 0) {
    // Undoes the charge made above, since no region will hold these bytes.
    engine.Admit(*chart, 0, -footerBytes);
    return RMC_E_TOOLONG;
  }
  region.left = left;
  region.top = top;
  region.width = width;
  region.height = height;
  region.footer = std::move(footer);
  region.border = border;
  chart->model.regions.push_back(std::move(region));
  return RMC_OK;
}

int32_t AddRegionRecord(int32_t chartId, const RMC_RegionRecord* record) {
  // Looked up before the record is examined, so an unknown chart gives RMC_E_NOCHART even when the
  // record is null as well.
  if (Engine::Instance().Find(chartId) == nullptr) return RMC_E_NOCHART;
  if (record == nullptr) return RMC_E_NULL;
  std::string footer;
  // The text is converted before AddRegion checks the coordinates, so a record with both faults
  // reports the text.
  if (const int32_t r = RecordText(record->text, footer); r != RMC_OK) return r;
  return AddRegion(chartId, record->left, record->top, record->width, record->height,
                   std::move(footer), record->flag);
}

int32_t AddRegionPlain(int32_t chartId, int32_t left, int32_t top, int32_t width, int32_t height,
                       const char* footer, int32_t border) {
  if (Engine::Instance().Find(chartId) == nullptr) return RMC_E_NOCHART;
  std::string text;
  // A null footer is refused with RMC_E_NULL, so a caller who wants no footer has to pass an empty
  // text.
  if (const int32_t r = CopyText(footer, limits::kText, text); r != RMC_OK) return r;
  return AddRegion(chartId, left, top, width, height, std::move(text), border);
}

// Gives the region a caption or replaces the one it has. The new caption is completed aside and
// moved in last, so a refusal at any check leaves the earlier caption as it was.
int32_t AddCaption(int32_t chartId, int32_t regionNumber, const RMC_CaptionRecord* record) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  RegionModel* region = Engine::FindRegion(*chart, regionNumber);
  if (region == nullptr) return RMC_E_NOREGION;
  if (record == nullptr) return RMC_E_NULL;
  if (!rules::FontSize(record->fontSize)) return RMC_E_ARGUMENT;
  CaptionModel caption;
  if (const int32_t r = RecordText(record->text, caption.text); r != RMC_OK) return r;
  // Only the difference in UTF-8 bytes is charged, since the old text goes away: replacing 10
  // bytes with 4 admits -6. A region without a caption counts as 0.
  const std::size_t old = region->caption ? region->caption->text.size() : 0;
  if (const int32_t r = Engine::Instance().Admit(
          *chart, 0, static_cast<int64_t>(caption.text.size()) - static_cast<int64_t>(old));
      r != RMC_OK) {
    return r;
  }
  caption.bgColor = record->bgColor;
  caption.textColor = record->textColor;
  caption.fontSize = record->fontSize;
  caption.bold = record->bold;
  region->caption = std::move(caption);
  return RMC_OK;
}

// Changes the words alone; colours, font size and boldness stay as the caption has them. A null or
// overlong text is reported before a missing caption.
int32_t SetCaptionText(int32_t chartId, int32_t regionNumber, const char* text) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  RegionModel* region = Engine::FindRegion(*chart, regionNumber);
  if (region == nullptr) return RMC_E_NOREGION;
  std::string copy;
  if (const int32_t r = CopyText(text, limits::kText, copy); r != RMC_OK) return r;
  // A caption's look comes only from RMC_ADDCAPTIONI; there is no default
  // strip to put a text on.
  if (!region->caption) return RMC_E_ARGUMENT;
  // Both sizes are cast before subtracting, because a shorter text gives a negative difference,
  // which unsigned sizes would wrap into a huge one.
  if (const int32_t r = Engine::Instance().Admit(
          *chart, 0,
          static_cast<int64_t>(copy.size()) - static_cast<int64_t>(region->caption->text.size()));
      r != RMC_OK) {
    return r;
  }
  region->caption->text = std::move(copy);
  return RMC_OK;
}

// Turns a 1-based position in the chart's list into the region's number. The two can differ,
// because refused calls use numbers up and the counter belongs to the engine, not to the chart.
int32_t RegionNumber(int32_t chartId, int32_t index) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  const auto& regions = chart->model.regions;
  // The test for values below 1 comes first, so the cast to an unsigned size is never given a
  // negative index.
  if (index < 1 || static_cast<std::size_t>(index) > regions.size()) return RMC_E_NOREGION;
  return regions[static_cast<std::size_t>(index) - 1].number;
}

}  // namespace

extern "C" {

int32_t RMC_ADDREGIONI(int32_t chartId, const RMC_RegionRecord* region) {
  const int32_t result = ChartCall(chartId, [&] { return AddRegionRecord(chartId, region); });
  // AddRegion draws a number only after its own checks, so a call refused earlier, such as one for
  // an unknown chart or from the wrong thread, has drawn none yet.
  if (result != RMC_OK) Engine::Instance().TakeRegionNumber();  // used up all the same
  if (TraceActive()) TraceLine("RMC_ADDREGIONI").Int(chartId).Region(region).Emit(result);
  return result;
}

int32_t RMC_ADDREGION(int32_t chartId, int32_t left, int32_t top, int32_t width, int32_t height,
                      const char* footer, int32_t border) {
  const int32_t result = ChartCall(chartId, [&] { return AddRegionPlain(chartId, left, top, width, height, footer, border); });
  // The same rule as in RMC_ADDREGIONI, so both ways of adding a region keep a caller's count in
  // step.
  if (result != RMC_OK) Engine::Instance().TakeRegionNumber();  // used up all the same
  if (TraceActive()) {
    TraceLine("RMC_ADDREGION").Int(chartId).Int(left).Int(top).Int(width).Int(height)
        .Text(footer).Int(border).Emit(result);
  }
  return result;
}

int32_t RMC_ADDCAPTIONI(int32_t chartId, int32_t region, const RMC_CaptionRecord* caption) {
  const int32_t result = ChartCall(chartId, [&] { return AddCaption(chartId, region, caption); });
  // Tracing comes after the call, so refused calls are recorded too, with the code they returned.
  if (TraceActive()) {
    TraceLine("RMC_ADDCAPTIONI").Int(chartId).Int(region).Caption(caption).Emit(result);
  }
  return result;
}

int32_t RMC_SETCAPTIONTEXT(int32_t chartId, int32_t region, const char* text) {
  const int32_t result = ChartCall(chartId, [&] { return SetCaptionText(chartId, region, text); });
  if (TraceActive()) TraceLine("RMC_SETCAPTIONTEXT").Int(chartId).Int(region).Text(text).Emit(result);
  return result;
}

}  // extern "C"

extern "C" int32_t RMC_GETREGIONNUMBER(int32_t chartId, int32_t index) {
  // The answer shares one return value with the error codes: it is either a region's number or the
  // reason there is none.
  const int32_t result = ChartCall(chartId, [&] { return RegionNumber(chartId, index); });
  if (TraceActive()) TraceLine("RMC_GETREGIONNUMBER").Int(chartId).Int(index).Emit(result);
  return result;
}
