#pragma once
// The two rules by which every layer reads the texts of the element model:
// where a text's lines end, and what whole number a text stands for. Kept
// here, below every user, so that the list, the table and the data string
// cannot come to read the same text two ways.

#include <cstdint>
#include <string_view>
#include <vector>

// The lines of a text. A line ends at a CR; an LF right after that CR belongs
// to the same break. A lone LF is an ordinary character. Every break ends a
// line (an empty one too), but a break at the very end starts no further
// line, and an empty text has no lines. Nothing is trimmed. The lines are
// views into `text`, so a text of a million lines is cut without copying it.
std::vector<std::string_view> CutIntoLines(std::string_view text);

// The whole-number rule for texts: an optional "-" or "+", then decimal
// digits up to the first character that is not a digit; 32 bits wide,
// wrapping silently, negated after a leading "-". No hexadecimal form, no
// leading spaces: a text that starts otherwise gives 0.
int32_t ParseWholeNumber(std::string_view text);
