/*
 * Cuts a row text into a fixed number of cells and joins cells into a row text. Joining writes the
 * whole separator, while cutting looks for its first character alone: with ", " the text "a, b"
 * cuts into "a" and " b".
 */
#include "LineCutting.h"

std::vector<std::string> CutIntoCells(const std::string& text, const std::string& separator,
                                    std::size_t cellCount) {
  const std::string sep = separator.empty() ? std::string(" ") : separator;
  const char cut = sep.front();
  // The appended separator closes the last piece: "a;b" becomes "a;b;", so "b" is found too.
  const std::string whole = text + sep;
  std::vector<std::string> cells;
  cells.reserve(cellCount);
  std::size_t start = 0;
  while (cells.size() < cellCount) {
    const std::size_t at = whole.find(cut, start);
    if (at == std::string::npos) break;  // what follows the last cut is no piece
    cells.push_back(whole.substr(start, at - start));
    start = at + 1;
  }
  cells.resize(cellCount);
  return cells;
}

std::string JoinRowCells(const std::vector<std::string>& cells, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) joined += separator;
    joined += cells[i];
  }
  return joined;
}
