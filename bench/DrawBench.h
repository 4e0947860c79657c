#pragma once
// The timed cases of the start-up chart (redraws and exports), as steps.

#include <vector>

#include "StepCount.h"

namespace bench {

const std::vector<StepCase>& DrawCases();

}  // namespace bench
