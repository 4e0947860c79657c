#pragma once
// Where trace lines go: the file that RMCHART_TRACE names when the sink is
// made (appended, flushed after every line) and, while a test captures, an
// in-memory list. One per engine state (CurrentPart.h).

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace rmc {

template <class Part>
class CurrentPart;
class FreshEngine;

class TraceSink {
 public:
  // The current sink.
  static TraceSink& Instance();

  // True when a line would go anywhere; callers skip formatting otherwise.
  bool Active() const { return active_.load(std::memory_order_relaxed); }

  void Write(const std::string& line);

  void StartCapture();
  std::vector<std::string> TakeCaptured();
  void StopCapture();

 private:
  friend class CurrentPart<TraceSink>;
  friend class FreshEngine;
  TraceSink();
  ~TraceSink();
  void UpdateActive();

  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool capturing_ = false;
  std::vector<std::string> captured_;
  std::atomic<bool> active_{false};
};

inline bool TraceActive() { return TraceSink::Instance().Active(); }

}  // namespace rmc
