#pragma once
// Data strings of a given number of lines, as the data entry window sends
// them: "label;value;colour" lines joined with CR LF.

#include <cstddef>
#include <string>

namespace bench {

std::string MakeDataString(size_t lines);

}  // namespace bench
