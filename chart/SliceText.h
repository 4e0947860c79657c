#pragma once
// How a screen reader hears one slice: "Label1, 25, 25 %", its name, its
// value and its share of the pie. The share is taken as the chart draws
// it: only positive values make up the pie, so any other value has a share
// of 0 %. Values show with at most two decimals, shares with at most one.

#include <cstdint>
#include <string>
#include <string_view>

// `label` in Windows-1251; an empty one reads as "Slice N" (N from 1), so
// that no slice is nameless. `positiveSum` is the sum of the pie's
// positive values.
std::string SliceText(std::string_view label, int32_t number, double value, double positiveSum);

// What one value adds to the pie's positive sum: itself when positive and
// finite, else nothing.
double PositivePart(double value);
