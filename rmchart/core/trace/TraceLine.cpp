/*
 * Formats one engine call as text and passes it to the trace sink. The constructor writes the name
 * and the opening bracket, the argument methods append in call order and return the line for
 * chaining, and Emit closes it with the result. TraceLine("RMC_RND").Int(1).Int(6).Emit(4) writes
 * RMC_RND(1, 6) -> 4. The text builds up in one string without a lock, so a line belongs to one
 * thread until Emit.
 */
#include "core/trace/TraceLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/encoding/TextEncoding.h"
#include "core/encoding/TextEscape.h"
#include "core/trace/TraceSink.h"
#include "model/Limits.h"

namespace rmc {

namespace {

// A caller's text as the trace shows it: converted from Windows-1251, or
// the UTF-8 as it came.
void AppendCallerText(std::string& out, std::string_view text) {
  if (CallerEncoding() == TextEncoding::Utf8) {
    AppendQuotedUtf8(out, text);
  } else {
    AppendQuoted(out, text);
  }
}

// An array whose count is out of range is not read: a negative count shows
// as [], a count above the engine's limit as [...].
template <typename T, typename Append>
void AppendArray(std::string& out, const T* items, int32_t count, Append append) {
  // Null is tested before the count, so a null array shows as null whatever count came with it.
  // Items are parted by blanks, which keeps them apart from the arguments' commas.
  if (items == nullptr) {
    out += "null";
    return;
  }
  if (count > limits::kValues) {
    out += "[...]";
    return;
  }
  out += '[';
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) out += ' ';
    append(out, items[i]);
  }
  out += ']';
}

}  // namespace

TraceLine::TraceLine(const char* name) : line_(name) { line_ += '('; }

void TraceLine::Separate() {
  if (!first_) line_ += ", ";
  first_ = false;
}

TraceLine& TraceLine::Int(int32_t value) {
  Separate();
  line_ += std::to_string(value);
  return *this;
}

TraceLine& TraceLine::Color(uint32_t value) {
  Separate();
  AppendColor(line_, value);
  return *this;
}

TraceLine& TraceLine::Real(double value) {
  Separate();
  AppendReal(line_, value);
  return *this;
}

TraceLine& TraceLine::Text(const char* text) {
  Separate();
  if (text == nullptr) {
    line_ += "null";
    return *this;
  }
  // An over-long text is shown up to the engine's limit, then "...".
  const std::size_t length = strnlen(text, limits::kTraceText + 1);
  // The scan above stops one byte past the limit: a text of exactly kTraceText bytes is shown
  // whole without dots, and a longer one gives kTraceText + 1, which is cut here and marked below.
  AppendCallerText(line_, std::string_view(text, std::min(length, limits::kTraceText)));
  if (length > limits::kTraceText) line_ += "...";
  return *this;
}

TraceLine& TraceLine::Window(RMC_HWND window) {
  Separate();
  // Only the presence of a window is shown, not its address, which would differ from run to run.
  line_ += window != nullptr ? "hwnd" : "null";
  return *this;
}

TraceLine& TraceLine::Reals(const double* values, int32_t count) {
  Separate();
  AppendArray(line_, values, count, [](std::string& out, double v) { AppendReal(out, v); });
  return *this;
}

TraceLine& TraceLine::Colors(const uint32_t* colors, int32_t count) {
  Separate();
  AppendArray(line_, colors, count, [](std::string& out, uint32_t c) { AppendColor(out, c); });
  return *this;
}

TraceLine& TraceLine::Pointer(const void* pointer) {
  Separate();
  line_ += pointer != nullptr ? "ptr" : "null";
  return *this;
}

TraceLine& TraceLine::Region(const RMC_RegionRecord* record) {
  Separate();
  if (record == nullptr) {
    line_ += "null";
    return *this;
  }
  line_ += '{';
  line_ += std::to_string(record->left) + ", " + std::to_string(record->top) + ", " +
           std::to_string(record->width) + ", " + std::to_string(record->height) + ", ";
  // The caller's 201-byte field may be full with no terminating zero, so the scan is bounded by
  // the array's size.
  AppendCallerText(line_, std::string_view(record->text, strnlen(record->text, sizeof record->text)));
  // The flag is a uint8_t; to_string promotes it to int and so prints a number, not a character.
  line_ += ", " + std::to_string(record->flag) + '}';
  return *this;
}

TraceLine& TraceLine::Caption(const RMC_CaptionRecord* record) {
  Separate();
  if (record == nullptr) {
    line_ += "null";
    return *this;
  }
  line_ += '{';
  AppendColor(line_, record->bgColor);
  line_ += ", ";
  AppendColor(line_, record->textColor);
  line_ += ", " + std::to_string(record->fontSize) + ", " + std::to_string(record->bold) + ", ";
  AppendCallerText(line_, std::string_view(record->text, strnlen(record->text, sizeof record->text)));
  line_ += '}';
  return *this;
}

// Nothing resets the text afterwards, so Emit ends the line's use: a second call would append
// another result to it.
void TraceLine::Emit(int32_t result) {
  line_ += ") -> ";
  line_ += std::to_string(result);
  TraceSink::Instance().Write(line_);
}

}  // namespace rmc
