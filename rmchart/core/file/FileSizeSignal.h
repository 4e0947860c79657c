#pragma once
// A write past the process's file size limit (RLIMIT_FSIZE) raises SIGXFSZ,
// whose default action ends the process; with the signal held back the
// write fails with EFBIG instead, which the writer can report. A library
// must not change the process's signal dispositions, so the signal is only
// blocked on the writing thread while a FileSizeSignalHeld lives, and a
// SIGXFSZ the write raised meanwhile is taken off the thread before the
// old signal mask comes back. One that was pending before is left for the
// program, as it was.

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#endif

namespace rmc {

class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld();
  ~FileSizeSignalHeld();
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
#if defined(__unix__) || defined(__APPLE__)
  sigset_t previous_{};
  bool held_ = false;
  bool pendingBefore_ = false;
#endif
};

}  // namespace rmc
