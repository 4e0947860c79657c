#pragma once
// The engine's state lives as long as the process: its charts, its region
// sequence, its loaded pictures, its random generator and its trace file.
// The engine's own test suites, and the suites of the program's chart
// elements, need that state as a new process has it for every case they run
// in one process. A FreshEngine gives it for its lifetime:
//
//     rmc::FreshEngine engine;   // declared before anything that makes charts
//
// Construction removes every chart (and its widget), restarts region numbers
// at 1, forgets the loaded pictures, seeds the generator again from
// RMCHART_SEED and reopens the trace file named by RMCHART_TRACE;
// destruction removes the charts made meanwhile.
//
// Internal to the engine's build and its tests: not part of rmchart.h or
// rmchart_cpp.h, and not installed.

#include "rmchart.h"

namespace rmc {

class RMC_API FreshEngine {
 public:
  FreshEngine();
  ~FreshEngine();
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;
};

}  // namespace rmc
