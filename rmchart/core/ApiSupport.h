#pragma once
// Checks that several calls share.

#include <cstring>
#include <string>

#include "Limits.h"
#include "rmchart.h"

namespace rmc {

// Copies a zero-terminated text of at most `max` bytes; RMC_E_NULL or
// RMC_E_TOOLONG otherwise (the text is never read past max + 1 bytes).
inline int32_t CopyText(const char* text, std::size_t max, std::string& out) {
  if (text == nullptr) return RMC_E_NULL;
  const std::size_t length = strnlen(text, max + 1);
  if (length > max) return RMC_E_TOOLONG;
  out.assign(text, length);
  return RMC_OK;
}

// A record's text field: up to its full size, terminated or not.
template <std::size_t N>
std::string RecordText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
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
