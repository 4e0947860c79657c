/*
 * Gives the chart tests a host and a pie with the main window's own settings, and helpers that
 * take trace lines apart or write values as the trace does. SetUp starts the capture,
 * StartMainChart brings up form, host and pie in the program's order, and a test then reads the
 * engine calls it caused through Lines.
 */
#include "ChartFixture.h"

#include <cstdio>

#include "ChartCounters.h"
#include "core/api/rmchart_cpp.h"
#include "DeferredInit.h"
#include "Dispatch.h"
#include "TClassMainForm_3B6FB70.h"
#include "TData.h"

std::unique_ptr<TQWRMChart> MakeMainHost(TestForm& form) {
  auto host = std::make_unique<TQWRMChart>(&form);
  TClassMainForm_3B6FB70::SetUpChartHost(*host);
  return host;
}

std::unique_ptr<TQWRMChartPie> MakeMainPie() {
  auto pie = std::make_unique<TQWRMChartPie>();
  TClassMainForm_3B6FB70::SetUpPieSeries(*pie);
  return pie;
}

std::string CallOf(const std::string& line) {
  // Searching from the end cuts at the last arrow, so one inside a text argument stays in the
  // call.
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
  // The 4 skips " -> ": a line ending in " -> 17" gives 17. Text that is no number makes stol
  // throw.
  return static_cast<int32_t>(std::stol(line.substr(arrow + 4)));
}

std::string Hex(uint32_t color) {
  char buffer[16];
  // Needs 11 bytes: "0x", eight digits and the closing zero.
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
  // Users go before what they use: the pie holds the host's chart interface, and the host was
  // created with the form.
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
  // Drops the calls made during the start, so that a test sees only its own.
  Lines();
}
