#include "ChartFixture.h"

#include <cstdio>

#include "ChartCounters.h"
#include "DeferredInit.h"
#include "Dispatch.h"
#include "TData.h"
#include "rmchart_cpp.h"

std::unique_ptr<TQWRMChart> MakeMainHost(TestForm& form) {
  auto host = std::make_unique<TQWRMChart>(&form);
  host->Left = 135;
  host->Top = 45;
  host->Width = 350;
  host->Height = 350;
  host->Font.name = "Comic Sans MS";
  host->Font.size = 14;
  host->Font.style = 0;
  host->Font.color = clBackground;
  host->Font.charset = 0;
  host->TabPosition = 1;
  host->Border = 1;
  host->ScrollBars = 0;
  host->CtrlStyle = 3;
  host->BgColor = 0;
  host->BgImage = "paper.jpg";
  host->Caption = "Qwelt RMChart demo PieChart";
  host->FileName = "";
  host->JPGFileName = "MyChart.jpg";
  host->JPGWidth = 350;
  host->JPGHeight = 350;
  host->JPGQuality = 75;
  return host;
}

std::unique_ptr<TQWRMChartPie> MakeMainPie() {
  auto pie = std::make_unique<TQWRMChartPie>();
  pie->RandomData = true;
  pie->Separator = std::string(";");
  pie->RegionLeft = 10;
  pie->RegionTop = 35;
  pie->RegionWidth = -5;
  pie->RegionHeight = -5;
  pie->RegionFooter = "Qwelt builder software sreate RMChart";
  pie->RegionBorder = 0;
  pie->Count = 4;
  pie->PieStyle = 7;
  pie->PieAlign = 0;
  pie->Explode = -2;
  pie->Lucent = 1;
  pie->StartAngle = 0;
  pie->ValueLabels = 1;
  pie->Legend = true;
  pie->LegendFont.name = "Arial";
  pie->LegendFont.size = 8;
  pie->LegendFont.style = 1;
  pie->LegendFont.color = 0;
  pie->LegendFont.charset = 1;
  pie->LegendAlign = 5;
  pie->LegendStyle = 0;
  pie->LegendColor = 0xC0DCC0;
  return pie;
}

std::string CallOf(const std::string& line) {
  const size_t arrow = line.rfind(" -> ");
  return arrow == std::string::npos ? line : line.substr(0, arrow);
}

std::vector<std::string> CallsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> calls;
  calls.reserve(lines.size());
  for (const auto& line : lines) calls.push_back(CallOf(line));
  return calls;
}

std::string FindCall(const std::vector<std::string>& calls, const std::string& prefix) {
  for (const auto& call : calls) {
    if (call.rfind(prefix, 0) == 0) return call;
  }
  return {};
}

bool IsRnd(const std::string& line) { return line.rfind("RMC_RND(", 0) == 0; }

int32_t RndResult(const std::string& line) {
  const size_t arrow = line.rfind(" -> ");
  EXPECT_NE(arrow, std::string::npos) << line;
  if (arrow == std::string::npos) return 0;
  return static_cast<int32_t>(std::stol(line.substr(arrow + 4)));
}

std::string Hex(uint32_t color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", color);
  return buffer;
}

std::string Reals(const std::vector<double>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ' ';
    out += RealToText(values[i]);
  }
  return out + "]";
}

std::string Colors(const std::vector<int32_t>& colors) {
  std::string out = "[";
  for (size_t i = 0; i < colors.size(); ++i) {
    if (i > 0) out += ' ';
    out += Hex(static_cast<uint32_t>(colors[i]));
  }
  return out + "]";
}

void ChartTest::SetUp() {
  rmc::StartTraceCapture();
  rmc::TakeTraceLines();
}

void ChartTest::TearDown() {
  pie_.reset();
  host_.reset();
  form_.reset();
  rmc::StopTraceCapture();
}

std::vector<std::string> ChartTest::Lines() { return rmc::TakeTraceLines(); }

void ChartTest::StartMainChart() {
  form_ = std::make_unique<TestForm>();
  form_->Init();
  host_ = MakeMainHost(*form_);
  host_->Init();
  pie_ = MakeMainPie();
  pie_->Chart = host_->ChartInterface();
  // As the main window's start: delivery on, the window shown, then the
  // deferred initialisation.
  SetEventDelivery(true);
  form_->Control()->show();
  RunDeferredInits();
  Lines();
}
