#pragma once
// Checks that several calls share.

#include <cstring>
#include <string>

#include "core/encoding/TextEncoding.h"
#include "model/Limits.h"
#include "rmchart.h"

namespace rmc {

// Copies a zero-terminated text of at most `max` bytes, in the caller's
// text encoding, into the model's UTF-8; RMC_E_NULL, RMC_E_TOOLONG, or
// RMC_E_ARGUMENT for a text that is not valid UTF-8 in the UTF-8 encoding
// (the text is never read past max + 1 bytes).
inline int32_t CopyText(const char* text, std::size_t max, std::string& out) {
  if (text == nullptr) return RMC_E_NULL;
  const std::size_t length = strnlen(text, max + 1);
  if (length > max) return RMC_E_TOOLONG;
  return ModelTextFrom(std::string_view(text, length), CallerEncoding(), out) ? RMC_OK
                                                                              : RMC_E_ARGUMENT;
}

// A record's text field: up to its full size, terminated or not; RMC_E_ARGUMENT
// as CopyText gives it.
template <std::size_t N>
int32_t RecordText(const char (&field)[N], std::string& out) {
  return ModelTextFrom(std::string_view(field, strnlen(field, N)), CallerEncoding(), out)
             ? RMC_OK
             : RMC_E_ARGUMENT;
}

// An array argument: RMC_E_ARGUMENT for a negative count, RMC_E_TOOLONG above
// the limit, RMC_E_NULL for a null pointer with a count above 0.
template <typename T>
int32_t CheckArray(const T* items, int32_t count) {
  if (count < 0) return RMC_E_ARGUMENT;
  if (count > limits::kValues) return RMC_E_TOOLONG;
  if (items == nullptr && count > 0) return RMC_E_NULL;
  return RMC_OK;
}

}  // namespace rmc
