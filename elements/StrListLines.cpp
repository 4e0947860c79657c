/*
 * Passes line access on to a string list through a plain pointer, which is tested before each use.
 */
#include "StrListLines.h"

#include "TData.h"
#include "TQWStrList.h"

bool StrListLines::Get(int32_t index, TData& out) const {
  // A negative index must stop here: the cast to size_t would make it huge.
  if (!list_ || index < 0 || index >= Count()) return false;
  out = TData::String(list_->Items()[static_cast<size_t>(index)]);
  return true;
}

int32_t StrListLines::Count() const {
  return list_ ? static_cast<int32_t>(list_->Items().size()) : 0;
}

bool StrListLines::Set(int32_t index, const TData& value) {
  return list_ && list_->SetLine(index, ToText(value));
}

void StrListLines::Append(const TData& value) {
  if (list_) list_->AppendLine(ToText(value));
}
