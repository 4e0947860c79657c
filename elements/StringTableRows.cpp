/*
 * Passes row access on to a string table, with values turned into text on the way in and row text
 * wrapped on the way out.
 */
#include "StringTableRows.h"

#include "TData.h"
#include "TQWStringTable.h"

bool StringTableRows::Get(int32_t index, TData& out) const {
  std::string text;
  // On failure `out` keeps its old value.
  if (!table_ || !table_->RowText(index, text)) return false;
  out = TData::String(std::move(text));
  return true;
}

int32_t StringTableRows::Count() const { return table_ ? table_->RowCount() : 0; }

bool StringTableRows::Set(int32_t index, const TData& value) {
  return table_ && table_->SetRow(index, ToText(value));
}

void StringTableRows::Append(const TData& value) {
  if (table_) table_->AddRow(ToText(value));
}
