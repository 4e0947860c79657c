#pragma once
// A chart as a screen reader hears it: its title, a description of its look
// and one line per slice ("Label1, 25, 25 %"), all Windows-1251. The chart
// host gives it (ChartAccessible reads it), asking its series for the
// slices.

#include <cstdint>
#include <string>

class ChartReading {
 public:
  virtual std::string ReadTitle() const = 0;
  virtual std::string ReadLook() const = 0;
  virtual int32_t ReadableSlices() const = 0;
  // 0-based; empty past the last slice.
  virtual std::string ReadSlice(int32_t index) const = 0;

 protected:
  ~ChartReading() = default;
};
