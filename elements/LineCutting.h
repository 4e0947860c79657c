#pragma once
// Cutting texts into lines and rows into cells, the way the list and the
// table kinds read their texts.

#include <cstddef>
#include <string>
#include <vector>

// Cuts a text into lines at each CR; an LF right after a CR belongs to the
// break. A last line without a break counts; a break at the very end starts
// no further line; an empty text has no lines.
std::vector<std::string> CutIntoLines(const std::string& text);

// Cuts a row text into cells: the separator (a single space when it is empty)
// is appended, then the text is cut at each occurrence of the separator's
// first character. The result always has `cellCount` cells: pieces beyond it
// are dropped, missing ones are empty. Nothing is trimmed.
std::vector<std::string> CutIntoCells(const std::string& text, const std::string& separator,
                                    std::size_t cellCount);

// The cells joined by the whole separator string, none after the last.
std::string JoinRowCells(const std::vector<std::string>& cells, const std::string& separator);
