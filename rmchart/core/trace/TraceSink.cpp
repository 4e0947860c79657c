/*
 * Writes finished trace lines to a file, an in-memory list or both. The mutex guards both targets,
 * while an atomic flag lets callers ask without locking whether a line is wanted.
 */
#include "core/trace/TraceSink.h"

#include <cstdlib>

#include "core/file/FileSizeSignal.h"
#include "core/state/CurrentPart.h"

namespace rmc {

TraceSink& TraceSink::Instance() { return CurrentPart<TraceSink>::Get(); }

TraceSink::TraceSink() {
  const char* name = std::getenv("RMCHART_TRACE");
  if (name != nullptr && *name != '\0') file_ = std::fopen(name, "a");
  UpdateActive();
}

TraceSink::~TraceSink() {
  if (file_ != nullptr) std::fclose(file_);
}

void TraceSink::UpdateActive() {
  // Must run after each change of file_ or capturing_, with the mutex held once the sink is
  // shared.
  active_.store(file_ != nullptr || capturing_, std::memory_order_relaxed);
}

void TraceSink::Write(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (file_ != nullptr) {
    // A trace file at the file size limit loses lines; the call goes on.
    const FileSizeSignalHeld sizeSignal;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }
  // Tested again under the lock, since capture may have stopped after the caller saw the sink
  // active.
  if (capturing_) captured_.push_back(line);
}

void TraceSink::StartCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
  captured_.clear();
  UpdateActive();
}

// The swap empties the list but leaves capturing on, so the next take returns only newer lines.
std::vector<std::string> TraceSink::TakeCaptured() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  lines.swap(captured_);
  return lines;
}

void TraceSink::StopCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = false;
  captured_.clear();
  UpdateActive();
}

}  // namespace rmc
