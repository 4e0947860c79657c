#pragma once
// The reader behind an edit box in number mode. Standard library only, so it
// can be built and fuzzed without Qt (NumberText.cpp).

#include <cstdint>
#include <optional>
#include <string>

// Lower-cases ASCII letters; other bytes are left alone.
std::string LowerAscii(std::string text);

// Reads a whole text (after lower-casing) as one of: "$" followed by hex
// digits, "0x" followed by hex digits, "+" or "-" followed by decimal digits,
// or decimal digits only. The value wraps to 32 bits. Nothing else reads:
// no spaces, no other characters, at least one digit.
std::optional<int32_t> ReadNumberText(const std::string& text);

// A text that does not read yet but would read with a "0" appended: the
// empty text, a lone sign, "$" and "0x". These are left for the user to
// finish instead of being undone.
bool IsUnfinishedNumberText(const std::string& text);
