#pragma once
// What the chart element tests share: a plain form to hold the host, data
// point sources and event sinks, the host and pie with the main window's
// settings, and a fixture that starts every test from a fresh process state
// with the engine's calls captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "TQWRMChart.h"
#include "TQWRMChartPie.h"
#include "TQWWin.h"

// A top-level window element with nothing in it.
class TestForm : public TQWWin {
 public:
  TestForm() : TQWWin(nullptr) {
    Width = 500;
    Height = 420;
  }

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override { return new QWidget(parentWidget); }
};

// A data point source: answers every pull with `answer` and counts the pulls.
class TestSource : public TElement {
 public:
  explicit TestSource(TData answer) : answer(std::move(answer)) {}
  void Get(TData& value, uint16_t) {
    ++pulls;
    value = answer;
  }
  TData answer;
  int pulls = 0;
};

// An event sink: records every value it receives.
class TestSink : public TElement {
 public:
  void Receive(TData& value, uint16_t) { received.push_back(value); }
  std::vector<TData> received;
};

QW_METHOD_INDEX(&TestSource::Get, 0);
QW_METHOD_INDEX(&TestSink::Receive, 0);

// The host as the main window scheme sets it up (350 x 350 at (135, 45),
// one-pixel frame, Comic Sans MS 14 in the desktop colour, "3DLIGHT", and so
// on), taken from the scheme itself so that the suites follow any change.
std::unique_ptr<TQWRMChart> MakeMainHost(TestForm& form);
// The pie series as the main window scheme sets it up (Chart is left unset).
std::unique_ptr<TQWRMChartPie> MakeMainPie();

// A trace line without its " -> result" part.
std::string CallOf(const std::string& line);
std::vector<std::string> CallsOf(const std::vector<std::string>& lines);
// The first call that starts with `prefix`, or an empty text.
std::string FindCall(const std::vector<std::string>& calls, const std::string& prefix);
// The number an RMC_RND line returned.
int32_t RndResult(const std::string& line);
bool IsRnd(const std::string& line);

// Trace formatting of the argument kinds, as the engine writes them.
std::string Hex(uint32_t color);
std::string Reals(const std::vector<double>& values);
std::string Colors(const std::vector<int32_t>& colors);

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The calls made since the last look (results included).
  std::vector<std::string> Lines();
  // The same without the results.
  std::vector<std::string> Calls() { return CallsOf(Lines()); }

  // A form with an initialised host, a pie initialised into it; the trace is
  // emptied afterwards. Delivery is on, as after the main window's start.
  void StartMainChart();

  // A fresh engine, chart counters and element model for every test, gone
  // after its elements.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
  std::unique_ptr<TestForm> form_;
  std::unique_ptr<TQWRMChart> host_;
  std::unique_ptr<TQWRMChartPie> pie_;
};
