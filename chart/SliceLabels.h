#pragma once
// The slices' names as the legend text gives them: every name followed by
// "*", in slice order, as the chart's legend reads it. Kept whole, with
// where each name starts, so that any one name is found at once however
// many slices there are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class SliceLabels {
 public:
  // Takes the legend text: a name ends at each "*"; a text that does not
  // end in "*" has one more name after the last.
  void Assign(std::string legend);

  size_t Count() const { return starts_.size(); }
  // The name of slice `index` (0-based); empty past the last name.
  std::string_view At(size_t index) const;

 private:
  std::string legend_;
  std::vector<size_t> starts_;
};
