/*
 * Runs the main window scheme for the tests and turns the engine's trace lines into plain call
 * texts. Each fetch takes the lines gathered since the previous one and cuts off their results, so
 * tests can compare calls by prefix.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QTest>

#include "ChartCounters.h"
#include "core/api/rmchart_cpp.h"
#include "DeferredInit.h"

void MainWindowTest::SetUp() { rmc::StartTraceCapture(); }

void MainWindowTest::TearDown() {
  // The scheme goes first, so calls made while it is freed still fall within the capture.
  scheme_.reset();
  rmc::StopTraceCapture();
}

void MainWindowTest::Build() { scheme_ = std::make_unique<TClassMainForm_3B6FB70>(); }

void MainWindowTest::BuildAndStart() {
  Build();
  scheme_->MainWindow->StartMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  Settle();
}

void MainWindowTest::Settle() {
  // Several turns, because handling one event may post another.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

std::vector<std::string> MainWindowTest::Calls() {
  std::vector<std::string> calls;
  for (const std::string& line : rmc::TakeTraceLines()) calls.push_back(CallOf(line));
  return calls;
}

std::string CallOf(const std::string& line) {
  // Searches from the end, so an arrow inside a text argument does not cut the call short.
  const size_t arrow = line.rfind(" -> ");
  return arrow == std::string::npos ? line : line.substr(0, arrow);
}

bool HasCall(const std::vector<std::string>& calls, const std::string& prefix) {
  return !CallsStarting(calls, prefix).empty();
}

std::vector<std::string> CallsStarting(const std::vector<std::string>& calls,
                                       const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}
