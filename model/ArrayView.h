#pragma once
// A handle over an element's rows or lines: get by index, count, set by
// index, append. Values of kind kArrayView carry one.

#include <cstdint>

struct TData;

class ArrayView {
 public:
  virtual ~ArrayView() = default;
  // Fills out with the item at index; false for an index outside 0..Count()-1.
  virtual bool Get(int32_t index, TData& out) const = 0;
  virtual int32_t Count() const = 0;
  // Replaces an existing item; false for an index outside the range.
  virtual bool Set(int32_t index, const TData& value) = 0;
  virtual void Append(const TData& value) = 0;
};
