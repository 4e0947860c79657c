/*
 * Forwards each array operation to the callback the element supplied, converting between TData and
 * text; a missing callback, as after Detach, yields false, zero or nothing.
 */
#include "TextItemsView.h"

#include "TData.h"

bool TextItemsView::Get(int32_t index, TData& out) const {
  std::string text;
  if (!access_.get || !access_.get(index, text)) return false;
  out = TData::String(std::move(text));
  return true;
}

int32_t TextItemsView::Count() const { return access_.count ? access_.count() : 0; }

bool TextItemsView::Set(int32_t index, const TData& value) {
  return access_.set && access_.set(index, ToText(value));
}

void TextItemsView::Append(const TData& value) {
  if (access_.append) access_.append(ToText(value));
}
