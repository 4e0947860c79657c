#pragma once
// The ArrayView over a string table's rows: an item is the row's cells
// joined by the table's separator. Once its table is gone every operation
// fails or does nothing.

#include "ArrayView.h"

class TQWStringTable;

class StringTableRows : public ArrayView {
 public:
  explicit StringTableRows(TQWStringTable* table) : table_(table) {}
  void Detach() { table_ = nullptr; }

  bool Get(int32_t index, TData& out) const override;
  int32_t Count() const override;
  bool Set(int32_t index, const TData& value) override;
  void Append(const TData& value) override;

 private:
  TQWStringTable* table_;
};
