#pragma once
// The data string: slices as text, one line per slice, each line
// "label<sep>value<sep>colour". Plain functions with no Qt, so that the pie
// series, fuzz targets and benchmarks share one reader. Lines are cut and
// colours (whole numbers) read by the element model's text rules
// (TextRules.h), as every other text of the program.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cuts the text before the first separator off `rest` and returns it; `rest`
// keeps what follows the separator. Without a separator the whole of `rest`
// is returned and `rest` stays as it was, so a short line reads its last
// field again.
std::string_view CutField(std::string_view& rest, char separator);

// A slice value: optional sign, digits, at most one "." and an optional
// exponent after "E"/"e" read as a whole number. Reading stops quietly at the
// first character that does not fit; a field that starts with one gives 0.
double ReadDataReal(std::string_view field);

// The current value (0x00BBGGRR) of a system colour by its index.
using SysColorLookup = uint32_t (*)(int index);

// A colour that is negative names a system colour by its low byte and is
// replaced by that colour's current value; any other passes unchanged.
int32_t MapSystemColor(int32_t color, SysColorLookup lookup);

// What one data string says: a value and a colour per line, and the legend
// text (every label followed by "*", in line order).
struct DataSlices {
  std::vector<double> values;
  std::vector<int32_t> colors;
  std::string legend;
};

// Reads a whole data string. The separator is the first character of the
// element's separator setting (NUL when that setting is empty). The result
// is bounded by the text itself: at most one slice per character plus one.
DataSlices ParseDataString(std::string_view text, char separator, SysColorLookup lookup);
