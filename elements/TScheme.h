#pragma once
// Root of every scheme object, the main window's and a hosted one alike. A
// container element is told by this type which scheme holds it, and hands
// that owner on to the scheme it builds.

class TScheme {
 public:
  TScheme() = default;
  TScheme(const TScheme&) = delete;
  TScheme& operator=(const TScheme&) = delete;
  virtual ~TScheme() = default;
};
