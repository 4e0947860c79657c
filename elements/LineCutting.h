#pragma once
// Cutting rows into cells, the way the table kind reads its texts (lines are
// cut by CutIntoLines of the element model's text rules).

#include <cstddef>
#include <string>
#include <vector>

// Cuts a row text into cells: the separator (a single space when it is empty)
// is appended, then the text is cut at each occurrence of the separator's
// first character. The result always has `cellCount` cells: pieces beyond it
// are dropped, missing ones are empty. Nothing is trimmed.
std::vector<std::string> CutIntoCells(const std::string& text, const std::string& separator,
                                    std::size_t cellCount);

// The cells joined by the whole separator string, none after the last.
std::string JoinRowCells(const std::vector<std::string>& cells, const std::string& separator);
