#pragma once
// Quoting of Windows-1251 texts for the trace and for chart files: UTF-8 with
// \" \\ \r \n \t and \xHH for the other control bytes, so any byte survives.

#include <string>
#include <string_view>

namespace rmc {

// Appends `text` (Windows-1251 bytes) to `out` in double quotes.
void AppendQuoted(std::string& out, std::string_view text);

// Reads a quoted text written by AppendQuoted from the front of `in` and
// stores its Windows-1251 bytes in `text`. Returns the number of bytes of
// `in` consumed, or 0 when `in` does not start with a well-formed quoted
// text (bad escape, missing closing quote, malformed UTF-8, a character
// outside Windows-1251, a raw control byte, more than `maxBytes` bytes).
std::size_t ReadQuoted(std::string_view in, std::string& text, std::size_t maxBytes);

}  // namespace rmc
