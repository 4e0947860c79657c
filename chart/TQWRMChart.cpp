/*
 * Makes one engine chart on the host's control, lays a caption strip over it and turns later
 * method calls into engine calls on the same chart id. The id is taken in the constructor; Init
 * makes the chart, region and caption in that order and ends with the resize handler. The object
 * also answers the accessibility code through the ChartReading methods, joining its own title and
 * frame style with the look and slices of the attached series, which it holds as a plain pointer.
 */
#include "TQWRMChart.h"

#include <cstring>

#include "ChartAccessible.h"
#include "ChartCounters.h"
#include "ChartSeries.h"
#include "NamedColor.h"
#include "RMChartControl.h"
#include "StyleNames.h"

namespace {
// The caption strip's background: an off-white one below pure white.
constexpr int32_t kCaptionBgColorIndex = 163;
// Defined colour for a BgColor index that the named colour table lacks.
const int32_t kBgColorFallback = NamedColor(0, 0);

constexpr int32_t kRegionInset = 5;
}  // namespace

TQWRMChart::TQWRMChart(TQWWin* parent) : TQWWin(parent) {
  // Both records go to the library byte for byte: every byte not written
  // below stays 0.
  std::memset(&region_, 0, sizeof region_);
  std::memset(&caption_, 0, sizeof caption_);
  lastWidth_ = 0;
  lastHeight_ = 0;
  chartId_ = TakeChartId();
}

TQWRMChart::~TQWRMChart() {
  // The control loses its pointer to this object first. The series then forgets the chart, so its
  // later methods change only their own state.
  if (RMChartControl* control = HostControl()) control->SetReading(nullptr);
  if (series_) series_->ForgetChart();
}

void TQWRMChart::AttachSeries(ChartSeries* series) {
  // The count must be read before the pointer changes, since ReadableSlices answers for whichever
  // series is attached. With none before and a pie of 5 slices coming, 0 is told as the old count.
  const int32_t before = ReadableSlices();
  series_ = series;
  SeriesSlicesChanged(before);
  SeriesLookChanged();
}

void TQWRMChart::DetachSeries(const ChartSeries* series) {
  // Only the attached series is let go: one that a later series has replaced must not clear its
  // successor.
  if (series_ != series || !series) return;
  const int32_t before = ReadableSlices();
  series_ = nullptr;
  SeriesSlicesChanged(before);
  SeriesLookChanged();
}

void TQWRMChart::SeriesSlicesChanged(int32_t before) {
  ChartAccessible::TellSlicesChanged(HostControl(), before);
}

void TQWRMChart::SeriesLookChanged() { ChartAccessible::TellLookChanged(HostControl()); }

std::string TQWRMChart::ReadTitle() const { return captionText_; }

std::string TQWRMChart::ReadLook() const {
  std::string look = "Frame " + CtrlStyleName(currentStyle_);
  if (series_) look += "; " + series_->ReadLook();
  return look;
}

int32_t TQWRMChart::ReadableSlices() const { return series_ ? series_->ReadableSlices() : 0; }

std::string TQWRMChart::ReadSlice(int32_t index) const {
  return series_ ? series_->ReadSlice(index) : std::string();
}

QWidget* TQWRMChart::CreateControl(QWidget* parentWidget) {
  return new RMChartControl(parentWidget);
}

RMChartControl* TQWRMChart::HostControl() const {
  // CreateControl makes nothing but an RMChartControl, so the static cast holds. Init and the
  // destructor test the result for null.
  return static_cast<RMChartControl*>(Control());
}

// The engine's window handle is the control's own address, not a native window id.
RMC_HWND TQWRMChart::WindowHandle() const { return reinterpret_cast<RMC_HWND>(Control()); }

void TQWRMChart::ApplyColor() {
  TQWWin::ApplyColor();
  // The chart window covers the client area; the host paints nothing itself.
  if (Control()) Control()->setAutoFillBackground(false);
}

void TQWRMChart::ApplyBorder() {
  if (RMChartControl* control = HostControl()) control->SetBorder(Border);
}

std::string TQWRMChart::PullAtInit(const TEventLink& dataPoint) {
  TData nothing;
  // Each pull starts from its own null value. A source answering "1" and then "2" gives "2"; an
  // empty second answer still lets Init fall back to the property.
  if (PullString(nothing, dataPoint, std::string()).empty()) return {};
  TData again;
  return PullString(again, dataPoint, std::string());
}

void TQWRMChart::Init() {
  // The flag is set before any work, so a nested or repeated call cannot create the chart or take
  // a region number twice.
  if (initialized_) return;
  initialized_ = true;
  ChartAccessible::Install();
  TQWWin::Init();
  RMChartControl* control = HostControl();
  if (control) {
    control->SetReading(this);
    // Init runs the resize handler itself at its end; the resize Qt would
    // deliver at the first show would only repeat it.
    control->setAttribute(Qt::WA_PendingResizeEvent, false);
    control->setFocusPolicy(Qt::StrongFocus);
    control->SetClickHandler([this] { FireEvent(onClick, TData::Null()); });
    control->SetPaintHandler([this] { FireEvent(onPaint, TData::Null()); });
    control->update();
    if (ScrollBars != 0) control->SetScrollBars(ScrollBars);
  }

  std::string bgImage = PullAtInit(BgImageData);
  if (bgImage.empty()) bgImage = BgImage;
  captionText_ = PullAtInit(CaptionData);
  if (captionText_.empty()) captionText_ = Caption;
  currentStyle_ = CtrlStyle;

  RMC_CREATECHART(WindowHandle(), chartId_, 0, 0, ClientWidth(), ClientHeight(),
                 static_cast<uint32_t>(NamedColor(BgColor, kBgColorFallback)), currentStyle_, 0,
                 bgImage.c_str(), Font.name.c_str(), 0, 0);

  region_.left = kRegionInset;
  region_.top = kRegionInset;
  // The inset is taken off both sides: a client width of 400 gives a region 390 wide starting at
  // 5.
  region_.width = ClientWidth() - 2 * kRegionInset;
  region_.height = Font.size + 10;
  region_.text[0] = '\0';
  region_.flag = 0;
  // The number is taken right after the add call to match the engine's own numbering, and the
  // caption calls below need it.
  RMC_ADDREGIONI(chartId_, &region_);
  regionIndex_ = TakeRegionIndex();

  caption_.bgColor = static_cast<uint32_t>(NamedColor(kCaptionBgColorIndex, kBgColorFallback));
  caption_.textColor = ColorToRGB(Font.color);
  caption_.fontSize = Font.size;
  caption_.bold = 1;
  caption_.text[0] = '\0';
  RMC_ADDCAPTIONI(chartId_, regionIndex_, &caption_);
  RMC_SETCAPTIONTEXT(chartId_, regionIndex_, captionText_.c_str());

  if (control) {
    control->hide();
    control->show();
    control->raise();
    control->setFocus(Qt::OtherFocusReason);
  }
  ResizeHandler();
}

void TQWRMChart::ResizeHandler() {
  // The getters give back this outer size, while the engine gets the client size, read only after
  // BaseResize.
  lastWidth_ = OuterWidth();
  lastHeight_ = OuterHeight();
  BaseResize();
  RMC_SETCTRLSIZE(chartId_, ClientWidth(), ClientHeight(), 0, 1);
}

void TQWRMChart::doCaption(TData& value, uint16_t) {
  captionText_ = PullString(value, CaptionData, std::string());
  RMC_SETCAPTIONTEXT(chartId_, regionIndex_, captionText_.c_str());
  RMC_DRAW(chartId_);
  ChartAccessible::TellTitleChanged(HostControl());
}

void TQWRMChart::doCtrlStyle(TData& value, uint16_t) {
  // The style is kept unchecked; ReadLook names a value outside 0..5 as "style N".
  currentStyle_ = ToInteger(value);
  RMC_SETCTRLSTYLE(chartId_, currentStyle_);
  RMC_DRAW(chartId_);
  ChartAccessible::TellLookChanged(HostControl());
}

void TQWRMChart::doCopyClipboard(TData&, uint16_t) {
  RMC_DRAW2CLIPBOARD(chartId_, RMC_CLIPBOARD_IMAGE);
}

void TQWRMChart::doSaveToFile(TData& value, uint16_t) {
  currentFile_ = PullString(value, FileNameData, FileName);
  RMC_WRITERMCFILE(chartId_, currentFile_.c_str());
}

void TQWRMChart::doLoadFromFile(TData& value, uint16_t) {
  currentFile_ = PullString(value, FileNameData, FileName);
  RMC_CREATECHARTFROMFILE(WindowHandle(), chartId_, 0, 0, 0, currentFile_.c_str());
  // The chart from the file lives under the same id, so it is sent the control's present client
  // size here.
  ResizeHandler();
}

void TQWRMChart::doSaveToJPG(TData& value, uint16_t) {
  // Separate statements fix the order in which the data points are asked: name, width, height,
  // quality. As arguments of one call their order would be unspecified.
  const std::string name = PullString(value, JPGFileNameData, JPGFileName);
  const int32_t width = PullInteger(value, JPGWidthData, JPGWidth);
  const int32_t height = PullInteger(value, JPGHeightData, JPGHeight);
  const int32_t quality = PullInteger(value, JPGQualityData, JPGQuality);
  RMC_DRAW2FILE(chartId_, name.c_str(), width, height, quality);
}

void TQWRMChart::ChartWidth(TData& value, uint16_t) { value = TData::Integer(lastWidth_); }
void TQWRMChart::ChartHeight(TData& value, uint16_t) { value = TData::Integer(lastHeight_); }
