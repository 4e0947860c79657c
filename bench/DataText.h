#pragma once
// Data strings of a given number of lines, as the data entry window sends
// them: "label;value;colour" lines joined with CR LF.

#include <cstddef>
#include <string>

namespace bench {

std::string MakeDataString(size_t lines);

// One of the two 4-slice tables that the redraw-after-a-change case sends in
// turn (0 or 1), in Windows-1251 as the data entry window sends it.
std::string ChangeDataString(size_t which);

}  // namespace bench
