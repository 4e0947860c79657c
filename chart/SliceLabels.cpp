/*
 * Splits the legend once into start offsets, then cuts single names out as views into the kept
 * text, which the next Assign invalidates.
 */
#include "SliceLabels.h"

void SliceLabels::Assign(std::string legend) {
  legend_ = std::move(legend);
  starts_.clear();
  size_t start = 0;
  // "A**" gives starts 0 and 2, the second name empty; the closing star adds none.
  while (start < legend_.size()) {
    starts_.push_back(start);
    const size_t star = legend_.find('*', start);
    if (star == std::string::npos) break;
    start = star + 1;
  }
}

std::string_view SliceLabels::At(size_t index) const {
  if (index >= starts_.size()) return {};
  const size_t start = starts_[index];
  const size_t star = legend_.find('*', start);
  const size_t end = star == std::string::npos ? legend_.size() : star;
  return std::string_view(legend_).substr(start, end - start);
}
