#pragma once
// What a series element tells the chart host it draws into about itself,
// for those who read the chart rather than see it: its slices and its look
// (Windows-1251 texts). The host holds the series it is given until the
// series or the host goes, whichever is first.

#include <cstdint>
#include <string>

class ChartSeries {
 public:
  virtual int32_t ReadableSlices() const = 0;
  // 0-based; empty past the last slice.
  virtual std::string ReadSlice(int32_t index) const = 0;
  virtual std::string ReadLook() const = 0;
  // The host is going: the series must not reach it any more.
  virtual void ForgetChart() = 0;

 protected:
  ~ChartSeries() = default;
};
