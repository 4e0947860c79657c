#pragma once
// Builds one trace line: NAME(arg, arg, ...) -> result. Arguments are
// formatted only when tracing is on (see TraceSink), so a call with ten
// million values costs nothing extra when nobody listens.

#include <cstdint>
#include <string>

#include "rmchart.h"

namespace rmc {

class TraceLine {
 public:
  explicit TraceLine(const char* name);

  TraceLine& Int(int32_t value);
  TraceLine& Color(uint32_t value);
  TraceLine& Real(double value);
  // Zero-terminated, in the caller's text encoding; null shown as null.
  TraceLine& Text(const char* text);
  TraceLine& Window(RMC_HWND window);
  TraceLine& Reals(const double* values, int32_t count);
  TraceLine& Colors(const uint32_t* colors, int32_t count);
  TraceLine& Pointer(const void* pointer);  // "ptr" or null
  TraceLine& Region(const RMC_RegionRecord* record);
  TraceLine& Caption(const RMC_CaptionRecord* record);

  // Appends " -> result" and hands the line to the trace sink.
  void Emit(int32_t result);

 private:
  void Separate();
  std::string line_;
  bool first_ = true;
};

}  // namespace rmc
