#pragma once
// The engine's state lives as long as the process: its charts, its region
// sequence, its loaded pictures, its random generator and its trace file.
// The engine's own test suites, and the suites of the program's chart
// elements, need that state as a new process has it for every case they run
// in one process. A FreshEngine is such a state, for its lifetime:
//
//     rmc::FreshEngine engine;   // declared before anything that makes charts
//
// While it lives, every engine call acts on it: no charts, region numbers
// from 1, no loaded pictures, Windows-1251 texts, the generator seeded from RMCHART_SEED and the
// trace file named by RMCHART_TRACE, as they are when it is made. When it
// goes, its charts (and their widgets) go with it and the state it stood in
// front of is current again, as it was.
//
// Internal to the engine's build and its tests: not part of rmchart.h or
// rmchart_cpp.h, and not installed.

#include <cstddef>

namespace rmc {

class FreshEngine {
 public:
  FreshEngine();
  ~FreshEngine();
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;

  // The background pictures this engine keeps decoded, and their bytes.
  std::size_t KeptPictureCount() const;
  std::size_t KeptPictureBytes() const;

 private:
  struct State;
  State* state_;
};

}  // namespace rmc
