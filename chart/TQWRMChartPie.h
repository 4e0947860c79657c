#pragma once
// The pie series: one pie or doughnut series, with an optional legend, in the
// chart of a chart host. It draws nothing itself; its settings and the values
// reaching its methods become calls of the charting engine on the host's
// chart, and every change ends with a redraw.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ChartSeries.h"
#include "SliceLabels.h"
#include "TElement.h"
#include "TEventLink.h"
#include "TFontRec.h"

class TQWRMChart;

// For screen readers the pie tells its host its slices ("Label1, 25,
// 25 %", named as its legend names them) and its look (ChartSeries).
class TQWRMChartPie : public TElement, public ChartSeries {
 public:
  // Random slices and random colours are made for at most this many slices,
  // however large the count asked for: where the engine stops being
  // interactive. A press on the chart (an explode step) redraws every
  // slice, and at this count it still takes 50 ms (49.6 ms in the release
  // build, bench/ExplodeBench.cpp; 110 000 slices take longer), so a count
  // typed as 2147483647 neither exhausts memory nor stalls the program.
  // A negative count makes no slices.
  // Slices read from a data string are bounded only by the text itself.
  static constexpr int32_t kMaxRandomSlices = 100000;

  // Registers InitSeries on the deferred initialisation list.
  TQWRMChartPie();
  ~TQWRMChartPie() override;

  // Settings, set once before the deferred initialisation runs.
  TQWRMChart* Chart = nullptr;
  bool RandomData = false;
  std::string Separator;  // only its first character counts
  int32_t RegionLeft = 0;
  int32_t RegionTop = 0;
  int32_t RegionWidth = 0;
  int32_t RegionHeight = 0;
  std::string RegionFooter;
  uint8_t RegionBorder = 0;
  int32_t Count = 0;
  uint8_t PieStyle = 0;  // choice 0..7
  uint8_t PieAlign = 0;  // sent as the value plus one
  int32_t Explode = 0;
  uint8_t Lucent = 0;
  int32_t StartAngle = 0;
  uint8_t ValueLabels = 0;  // choice 0..9
  bool Legend = false;
  TFontRec LegendFont;  // only its size and colour reach the chart
  uint8_t LegendAlign = 0;  // choice 0..21
  uint8_t LegendStyle = 0;  // choice 0..4
  int32_t LegendColor = 0;

  // Data points. doRandomColors reads CountData as doCount does.
  TEventLink LucentData;
  TEventLink CountData;
  TEventLink PieStyleData;
  TEventLink ExplodeData;
  TEventLink LegendAlignData;
  TEventLink LegendStyleData;
  TEventLink DataStr;

  // Adds the pie's region, series and legend to the chart and draws it. Run
  // once from the deferred initialisation list; without a chart it does
  // nothing.
  void InitSeries();

  // Methods. Before InitSeries has found a chart they only update the
  // element's own state and call nothing.
  void doSetDataStr(TData& value, uint16_t index);
  void doRandomColors(TData& value, uint16_t index);
  void doPieStyle(TData& value, uint16_t index);
  void doLucent(TData& value, uint16_t index);
  void doExplode(TData& value, uint16_t index);
  void doLegendAlign(TData& value, uint16_t index);
  void doLegendStyle(TData& value, uint16_t index);
  void doCount(TData& value, uint16_t index);

  TQWRMChart* ActiveChart() const { return activeChart_; }
  int32_t RegionIndex() const { return regionIndex_; }
  const std::vector<double>& Values() const { return values_; }
  const std::vector<int32_t>& Colors() const { return colors_; }
  int32_t SliceCount() const { return sliceCount_; }
  int32_t CurrentLucent() const { return currentLucent_; }

  // A requested number of random slices or colours, limited to 0..kMaxRandomSlices.
  static int32_t BoundedCount(int32_t requested);

  // ChartSeries: the slices drawn (the data range last sent) with their
  // legend names, the style, translucency, explode mode and legend last sent.
  int32_t ReadableSlices() const override;
  std::string ReadSlice(int32_t index) const override;
  std::string ReadLook() const override;
  void ForgetChart() override { activeChart_ = nullptr; }

 private:
  // Fills SliceCount random slices (values, colours, legend "LabelN*") and
  // sends them.
  void MakeRandomData();
  // Random colour and value for slices 1..n in that order; returns the legend.
  std::string FillRandomSlices(int32_t n);
  void SendSlices(const std::string& legend);
  // Without a chart nothing; else `change` makes its engine calls on the
  // chart, which is drawn again after them.
  void ChangeThenRedraw(const std::function<void(int32_t chartId)>& change);
  void Resize(int32_t n);
  int32_t ChartId() const;
  const double* ValuesData() const;
  const uint32_t* ColorsData() const;
  // After the slices may have changed (`before` is how many there were to
  // read): the shares are taken anew and the host told.
  void SlicesChanged(int32_t before);
  void LookChanged();

  TQWRMChart* activeChart_ = nullptr;
  int32_t regionIndex_ = 0;
  std::vector<double> values_;
  std::vector<int32_t> colors_;
  int32_t sliceCount_ = 0;
  int32_t currentLucent_ = 0;
  // The slices of the data range last sent to the chart: the ones drawn.
  int32_t shownSlices_ = 0;
  SliceLabels labels_;
  double positiveSum_ = 0;  // of the readable slices' values
  int32_t currentPieStyle_ = 0;
  int32_t currentLegendAlign_ = 0;
  int32_t currentLegendStyle_ = 0;
};

QW_METHOD_INDEX(&TQWRMChartPie::doSetDataStr, 0);
QW_METHOD_INDEX(&TQWRMChartPie::doRandomColors, 1);
QW_METHOD_INDEX(&TQWRMChartPie::doPieStyle, 2);
QW_METHOD_INDEX(&TQWRMChartPie::doLucent, 3);
QW_METHOD_INDEX(&TQWRMChartPie::doExplode, 4);
QW_METHOD_INDEX(&TQWRMChartPie::doLegendAlign, 5);
QW_METHOD_INDEX(&TQWRMChartPie::doLegendStyle, 6);
QW_METHOD_INDEX(&TQWRMChartPie::doCount, 7);
