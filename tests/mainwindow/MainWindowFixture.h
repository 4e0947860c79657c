#pragma once
// Every test starts from a fresh process state (element model, chart
// counters, engine), builds the main window scheme as the program does and
// frees it at the end. The engine's calls are captured from before the build.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "TClassMainForm_3B6FB70.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scheme with delivery off, as the program body does.
  void Build();
  // Builds it and starts the main window (delivery on, the deferred list
  // run), then lets the queued messages of the first show through.
  void BuildAndStart();
  // Frees the scheme (elements 27 down to 1).
  void Free() { scheme_.reset(); }

  // Lets queued messages (posted calls, pending resizes) run.
  static void Settle();

  // Engine calls since the last look, without their results.
  std::vector<std::string> Calls();

  TClassMainForm_3B6FB70& S() { return *scheme_; }
  QWidget* Window() { return scheme_->MainWindow->Control(); }

  // A fresh engine, chart counters and element model for every test, gone
  // after its scheme.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
  std::unique_ptr<TClassMainForm_3B6FB70> scheme_;
};

// The part of a trace line before " -> result".
std::string CallOf(const std::string& line);
// Whether any call starts with `prefix`.
bool HasCall(const std::vector<std::string>& calls, const std::string& prefix);
// The calls that start with `prefix`.
std::vector<std::string> CallsStarting(const std::vector<std::string>& calls,
                                       const std::string& prefix);
