/*
 * Keeps the values, colours and labels of one pie and turns changes to them into engine calls on
 * the host's chart. The constructor queues InitSeries, which adds region, series and legend and
 * attaches the pie to its host; while activeChart_ is null the methods reach no engine call. New
 * slices go out through SendSlices, changes of look through ChangeThenRedraw. The host is told
 * afterwards, and ReadSlice and ReadLook then answer from the state stored here.
 */
#include "TQWRMChartPie.h"

#include <algorithm>
#include <functional>

#include "ChartCounters.h"
#include "DataString.h"
#include "DeferredInit.h"
#include "Dispatch.h"
#include "NamedColor.h"
#include "PieCodes.h"
#include "SliceText.h"
#include "StyleNames.h"
#include "SysColors.h"
#include "TQWRMChart.h"
#include "rmchart.h"

namespace {
// The pie is the only series in its region.
constexpr int32_t kSeries = 1;

// Random slice colours come from the first 60 named colours, recoloured
// slices from the first 170; neither range reaches past the table.
constexpr int32_t kSliceColorLow = 1;
constexpr int32_t kSliceColorHigh = 60;
constexpr int32_t kRecolorHigh = 170;
constexpr int32_t kValueLow = 10;
constexpr int32_t kValueHigh = 60;

const int32_t kColorFallback = NamedColor(0, 0);

// Arrays always go to the library as a valid address, also when empty.
constexpr double kNoValue = 0.0;
constexpr uint32_t kNoColor = 0;

// The untyped pointer must be the very TQWRMChartPie address the constructor registered; one to
// the ChartSeries base could differ and would be cast wrongly.
void RunInitSeries(void* element) { static_cast<TQWRMChartPie*>(element)->InitSeries(); }
}  // namespace

TQWRMChartPie::TQWRMChartPie() { AddDeferredInit(&RunInitSeries, this); }

TQWRMChartPie::~TQWRMChartPie() {
  if (activeChart_) activeChart_->DetachSeries(this);
}

int32_t TQWRMChartPie::ReadableSlices() const {
  // Without a chart nothing is sent, so shownSlices_ can keep an old figure while values_ has
  // become shorter: 5 against 3 gives 3, which keeps ReadSlice inside the vector.
  return std::min(shownSlices_, static_cast<int32_t>(values_.size()));
}

std::string TQWRMChartPie::ReadSlice(int32_t index) const {
  if (index < 0 || index >= ReadableSlices()) return {};
  const auto i = static_cast<size_t>(index);
  // The index counts from 0 but slices are numbered from 1, so index 0 is read as slice 1.
  return SliceText(labels_.At(i), index + 1, values_[i], positiveSum_);
}

std::string TQWRMChartPie::ReadLook() const {
  std::string look = "pie " + PieStyleName(currentPieStyle_);
  look += currentLucent_ != 0 ? ", translucent" : ", opaque";
  // A value from 1 up is the number of the slice pulled out; one that matches no branch adds
  // nothing to the text.
  if (Explode >= 1) {
    look += ", slice " + std::to_string(Explode) + " pulled out";
  } else if (Explode == RMC_EXPLODE_ALL) {
    look += ", every slice pulled out";
  } else if (Explode == RMC_EXPLODE_LARGEST) {
    look += ", the largest slice pulled out";
  }
  const std::string place = LegendAlignName(currentLegendAlign_);
  // A legend placed at NONE is read as no legend, even with Legend set.
  if (!Legend || place == "NONE") {
    look += "; no legend";
  } else {
    look += "; legend " + place + ", " + LegendStyleName(currentLegendStyle_);
  }
  return look;
}

void TQWRMChartPie::SlicesChanged(int32_t before) {
  // The sum is taken anew before the host is told, because ReadSlice passes it on with each value.
  const int32_t n = ReadableSlices();
  positiveSum_ = 0;
  for (int32_t i = 0; i < n; ++i) positiveSum_ += PositivePart(values_[static_cast<size_t>(i)]);
  if (activeChart_) activeChart_->SeriesSlicesChanged(before);
}

void TQWRMChartPie::LookChanged() {
  if (activeChart_) activeChart_->SeriesLookChanged();
}

int32_t TQWRMChartPie::BoundedCount(int32_t requested) {
  // A request of -5 gives 0 and one of 250000 gives 100000.
  return std::clamp(requested, 0, kMaxRandomSlices);
}

int32_t TQWRMChartPie::ChartId() const { return activeChart_ ? activeChart_->ChartId() : 0; }

const double* TQWRMChartPie::ValuesData() const {
  // data() of an empty vector may be null, so a constant's address goes out instead, with a count
  // of 0.
  return values_.empty() ? &kNoValue : values_.data();
}

const uint32_t* TQWRMChartPie::ColorsData() const {
  // The data string keeps colours as int32_t; the library takes the same 32
  // bits as uint32_t (a signed and an unsigned type may alias each other).
  return colors_.empty() ? &kNoColor : reinterpret_cast<const uint32_t*>(colors_.data());
}

void TQWRMChartPie::Resize(int32_t n) {
  // Both vectors keep the same length. Growing from 3 to 5 leaves the first three slices alone and
  // adds two zeros to each.
  const auto size = static_cast<size_t>(std::max(0, n));
  values_.resize(size, 0.0);
  colors_.resize(size, 0);
}

// Both vectors must already hold n entries, as Resize leaves them. Each slice draws its colour
// first and its value second, so swapping the two changes what a given random sequence yields. For
// n = 2 the result is "Label1*Label2*".
std::string TQWRMChartPie::FillRandomSlices(int32_t n) {
  std::string legend;
  for (int32_t i = 1; i <= n; ++i) {
    const auto slot = static_cast<size_t>(i - 1);
    colors_[slot] = NamedColor(RMC_RND(kSliceColorLow, kSliceColorHigh), kColorFallback);
    values_[slot] = static_cast<double>(RMC_RND(kValueLow, kValueHigh));
    legend += "Label";
    legend += std::to_string(i);
    legend += '*';
  }
  return legend;
}

void TQWRMChartPie::InitSeries() {
  // From here on the methods reach the engine.
  activeChart_ = Chart;
  if (!activeChart_) return;
  const int32_t id = ChartId();
  const int32_t n = BoundedCount(Count);
  Resize(n);
  TData empty;
  currentLucent_ = PullInteger(empty, LucentData, Lucent);
  std::string legend;
  if (RandomData) legend = FillRandomSlices(n);
  shownSlices_ = n;
  currentPieStyle_ = PieStyle;
  currentLegendAlign_ = LegendAlign;
  currentLegendStyle_ = LegendStyle;
  labels_.Assign(legend);

  RMC_ADDREGION(id, RegionLeft, RegionTop, RegionWidth, RegionHeight,
              RegionFooter.c_str(), RegionBorder);
  // Taken right after the add call to stay in step with the engine's numbering; the series and
  // legend calls need it.
  regionIndex_ = TakeRegionIndex();
  RMC_ADDGRIDLESSSERIES(id, regionIndex_, ValuesData(), n, ColorsData(), n,
              PieStyleCode(PieStyle), PieAlign + 1, Explode, currentLucent_,
              ValueLabelCode(ValueLabels), 0, StartAngle);
  if (Legend) {
    RMC_ADDLEGEND(id, regionIndex_, legend.c_str(), LegendAlignCode(LegendAlign),
                static_cast<uint32_t>(LegendColor), LegendStyleCode(LegendStyle),
                static_cast<uint32_t>(LegendFont.color), LegendFont.size, 0);
  }
  RMC_SETCTRLSIZE(id, activeChart_->ClientWidth(), activeChart_->ClientHeight(), 0, 1);
  RMC_DRAW(id);
  // This takes the sum of the values, which must be ready before AttachSeries makes the host
  // announce the slices.
  SlicesChanged(0);
  activeChart_->AttachSeries(this);
}

// values_ and colors_ must each hold sliceCount_ entries, because the engine gets bare addresses
// with that count. The data range counts from 1, so 5 slices are sent as 1 to 5.
void TQWRMChartPie::SendSlices(const std::string& legend) {
  const int32_t id = ChartId();
  RMC_SETSERIESDATA(id, regionIndex_, kSeries, ValuesData(), sliceCount_, 0);
  RMC_SETSINGLEBARCOLORS(id, regionIndex_, ColorsData(), sliceCount_);
  RMC_SETSERIESDATARANGE(id, regionIndex_, kSeries, 1, sliceCount_);
  shownSlices_ = sliceCount_;
  RMC_SETLEGENDTEXT(id, regionIndex_, legend.c_str());
  RMC_DRAW(id);
}

void TQWRMChartPie::MakeRandomData() {
  Resize(sliceCount_);
  // Without a chart the work stops after sizing: added slices stay 0 and no random number is
  // drawn.
  if (!activeChart_) return;
  const std::string legend = FillRandomSlices(sliceCount_);
  SendSlices(legend);
  labels_.Assign(legend);
}

void TQWRMChartPie::doSetDataStr(TData& value, uint16_t) {
  const int32_t before = ReadableSlices();
  const std::string text = PullString(value, DataStr, std::string());
  // A separator of "; " counts as ';', and an empty one reaches the parser as '\0'.
  const char separator = Separator.empty() ? '\0' : Separator.front();
  DataSlices slices = ParseDataString(text, separator, &GetSysColor);
  values_ = std::move(slices.values);
  colors_ = std::move(slices.colors);
  sliceCount_ = static_cast<int32_t>(values_.size());
  // The legend is sent before it is moved into labels_, since the move leaves the string's content
  // unspecified.
  if (activeChart_) SendSlices(slices.legend);
  labels_.Assign(std::move(slices.legend));
  SlicesChanged(before);
}

void TQWRMChartPie::ChangeThenRedraw(const std::function<void(int32_t chartId)>& change) {
  if (!activeChart_) return;
  const int32_t id = ChartId();
  // The change runs before this method returns, so the callers' lambdas may capture locals by
  // reference.
  change(id);
  RMC_DRAW(id);
}

void TQWRMChartPie::doRandomColors(TData& value, uint16_t) {
  const int32_t n = BoundedCount(PullInteger(value, CountData, Count));
  sliceCount_ = n;
  colors_.resize(static_cast<size_t>(n), 0);
  ChangeThenRedraw([&](int32_t id) {
    for (int32_t& color : colors_) {
      color = NamedColor(RMC_RND(kSliceColorLow, kRecolorHigh), kColorFallback);
    }
    RMC_SETSINGLEBARCOLORS(id, regionIndex_, ColorsData(), n);
  });
}

void TQWRMChartPie::doPieStyle(TData& value, uint16_t) {
  const int32_t choice = PullInteger(value, PieStyleData, 0);
  // The raw choice is kept for ReadLook, while the engine gets the code it maps to.
  currentPieStyle_ = choice;
  ChangeThenRedraw([&](int32_t id) {
    RMC_SETSERIESSTYLE(id, regionIndex_, kSeries, PieStyleCode(choice));
  });
  LookChanged();
}

void TQWRMChartPie::doLucent(TData& value, uint16_t) {
  currentLucent_ = PullInteger(value, LucentData, 0);
  ChangeThenRedraw([&](int32_t id) {
    RMC_SETSERIESLUCENT(id, regionIndex_, kSeries, currentLucent_);
  });
  LookChanged();
}

void TQWRMChartPie::doExplode(TData& value, uint16_t) {
  // The setting itself is overwritten, because ReadLook reads the explode mode from there.
  Explode = PullInteger(value, ExplodeData, 0);
  ChangeThenRedraw([&](int32_t id) {
    RMC_SETSERIESEXPLODEMODE(id, regionIndex_, kSeries, Explode);
  });
  LookChanged();
}

void TQWRMChartPie::doLegendAlign(TData& value, uint16_t) {
  const int32_t choice = PullInteger(value, LegendAlignData, 0);
  currentLegendAlign_ = choice;
  ChangeThenRedraw([&](int32_t id) {
    RMC_SETLEGENDALIGNMENT(id, regionIndex_, LegendAlignCode(choice));
  });
  LookChanged();
}

void TQWRMChartPie::doLegendStyle(TData& value, uint16_t) {
  const int32_t choice = PullInteger(value, LegendStyleData, 0);
  currentLegendStyle_ = choice;
  ChangeThenRedraw([&](int32_t id) {
    RMC_SETLEGENDSTYLE(id, regionIndex_, LegendStyleCode(choice));
  });
  LookChanged();
}

void TQWRMChartPie::doCount(TData& value, uint16_t) {
  const int32_t n = BoundedCount(PullInteger(value, CountData, 0));
  const int32_t before = ReadableSlices();
  sliceCount_ = n;
  Count = n;
  // Without RandomData only the counts change; the drawn slices and their values stay.
  if (RandomData) MakeRandomData();
  SlicesChanged(before);
}
