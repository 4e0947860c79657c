#pragma once
// The ArrayView over a string list's lines. It outlives nothing: once its
// list is gone every operation fails or does nothing.

#include "ArrayView.h"

class TQWStrList;

class StrListLines : public ArrayView {
 public:
  explicit StrListLines(TQWStrList* list) : list_(list) {}
  void Detach() { list_ = nullptr; }

  bool Get(int32_t index, TData& out) const override;
  int32_t Count() const override;
  bool Set(int32_t index, const TData& value) override;
  void Append(const TData& value) override;

 private:
  TQWStrList* list_;
};
