#pragma once
// The chart host: the windowed element that owns one chart of the charting
// engine. It creates the chart over its control's client area with a caption
// strip across the top, keeps the chart sized to the control, and offers the
// title, frame style, clipboard, chart file and JPEG export methods. Series
// elements draw into its chart and number their regions with the same
// program-wide region counter.
//
// The chart elements carry on whatever the engine answers and keep no log:
// a refused call shows only in the engine's trace (RMCHART_TRACE), which
// holds every call with its result. The host and the pie count their region
// calls whether or not the engine accepts them, and the engine uses up a
// region number on a refused region call too, so the two stay in step.

#include <cstdint>
#include <string>

#include "ChartReading.h"
#include "TQWWin.h"
#include "rmchart.h"

class ChartSeries;
class RMChartControl;

class TQWRMChart : public TQWWin, public ChartReading {
 public:
  explicit TQWRMChart(TQWWin* parent);
  ~TQWRMChart() override;

  // Properties, set before Init.
  uint8_t ScrollBars = 0;  // 0 none, 1 horizontal, 2 vertical
  uint8_t CtrlStyle = 0;   // frame style at creation (0..5)
  uint8_t BgColor = 0;     // index into the named colour table
  std::string BgImage;     // background picture when BgImageData gives nothing
  std::string Caption;     // title at Init when CaptionData gives nothing
  std::string FileName;    // fallback file name of doLoadFromFile/doSaveToFile
  std::string JPGFileName;
  int32_t JPGWidth = 0;
  int32_t JPGHeight = 0;
  int32_t JPGQuality = 0;

  // Data points.
  TEventLink BgImageData;
  TEventLink CaptionData;
  TEventLink FileNameData;
  TEventLink JPGFileNameData;
  TEventLink JPGWidthData;
  TEventLink JPGHeightData;
  TEventLink JPGQualityData;

  // Events, sent with the null value.
  TEventLink onPaint;
  TEventLink onClick;

  // Creates the control and the chart with its caption region. Once.
  void Init() override;

  // The host itself, as series elements are given it.
  TQWRMChart* ChartInterface() { return this; }

  // Methods.
  void doCaption(TData& value, uint16_t index);
  void doCtrlStyle(TData& value, uint16_t index);
  void doCopyClipboard(TData& value, uint16_t index);
  void doSaveToFile(TData& value, uint16_t index);
  void doLoadFromFile(TData& value, uint16_t index);
  void doSaveToJPG(TData& value, uint16_t index);

  // Getters: the control's outer size at the last resize.
  void ChartWidth(TData& value, uint16_t index);
  void ChartHeight(TData& value, uint16_t index);

  int32_t ChartId() const { return chartId_; }
  int32_t RegionIndex() const { return regionIndex_; }
  int32_t LastWidth() const { return lastWidth_; }
  int32_t LastHeight() const { return lastHeight_; }
  const std::string& CaptionText() const { return captionText_; }
  const std::string& CurrentFile() const { return currentFile_; }
  int32_t CurrentStyle() const { return currentStyle_; }
  const RMC_RegionRecord& Region() const { return region_; }
  const RMC_CaptionRecord& CaptionRecord() const { return caption_; }

  bool TakesFocus() const override { return true; }

  // The series drawn into this chart tells the host of itself, so that
  // screen readers hear its slices and look with the chart's (ChartReading);
  // null when it goes. One series: a later one takes the place.
  void AttachSeries(ChartSeries* series);
  void DetachSeries(const ChartSeries* series);
  // The attached series tells of its changes: new slices (`before` is how
  // many there were) or a new look.
  void SeriesSlicesChanged(int32_t before);
  void SeriesLookChanged();

  // ChartReading: the caption text, the frame style and the series' look,
  // the series' slices.
  std::string ReadTitle() const override;
  std::string ReadLook() const override;
  int32_t ReadableSlices() const override;
  std::string ReadSlice(int32_t index) const override;

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override;
  void ApplyColor() override;
  void ApplyBorder() override;
  void ResizeHandler() override;

 private:
  RMChartControl* HostControl() const;
  RMC_HWND WindowHandle() const;
  // Pulls a text data point from a null value; a non-empty answer is pulled
  // once more and that second answer is the result.
  std::string PullAtInit(const TEventLink& dataPoint);

  int32_t lastWidth_ = 0;
  int32_t lastHeight_ = 0;
  std::string captionText_;
  int32_t chartId_ = 0;
  std::string currentFile_;
  int32_t currentStyle_ = 0;
  RMC_RegionRecord region_;
  RMC_CaptionRecord caption_;
  int32_t regionIndex_ = 0;
  bool initialized_ = false;
  ChartSeries* series_ = nullptr;
};

QW_METHOD_INDEX(&TQWRMChart::doCaption, 0);
QW_METHOD_INDEX(&TQWRMChart::doCtrlStyle, 1);
QW_METHOD_INDEX(&TQWRMChart::doCopyClipboard, 2);
QW_METHOD_INDEX(&TQWRMChart::doSaveToFile, 3);
QW_METHOD_INDEX(&TQWRMChart::doLoadFromFile, 4);
QW_METHOD_INDEX(&TQWRMChart::doSaveToJPG, 5);
QW_METHOD_INDEX(&TQWRMChart::ChartWidth, 1);
QW_METHOD_INDEX(&TQWRMChart::ChartHeight, 2);
