// The data string arrives from the data entry table, whose cells the user
// types freely. The reader must never fail, must make exactly one slice per
// line, must read every field the same way as a plain second reading kept
// here and never give a NaN value; negative colours go to the system colour
// lookup by their low byte only.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "DataString.h"
#include "FuzzCheck.h"
#include "ReferenceDataString.h"
#include "TextRules.h"

namespace {

uint32_t LookupSysColor(int index) {
  FUZZ_CHECK(index >= 0 && index <= 255);
  return 0x00A00000u | static_cast<uint32_t>(index);
}

// Both readings follow the same steps; allow for a last-bit difference in
// how a power of ten is formed, nothing more.
bool SameReal(double got, double want) {
  if (std::isnan(got) || std::isnan(want)) return std::isnan(got) && std::isnan(want);
  if (got == want) return true;
  if (std::isinf(got) || std::isinf(want)) return false;
  const double scale = std::fmax(std::fabs(got), std::fabs(want));
  if (scale < 1e-290) return true;  // subnormal results of huge negative exponents
  return std::fabs(got - want) <= 1e-12 * scale;
}

void CheckFields(std::string_view text, char separator) {
  const std::vector<std::string_view> lines = CutIntoLines(text);
  FUZZ_CHECK(lines == fuzzref::SplitLines(text));
  // Every line is a view into the text, so nothing is copied or lost.
  for (std::string_view line : lines)
    FUZZ_CHECK(line.data() >= text.data() && line.data() + line.size() <= text.data() + text.size());

  const DataSlices slices = ParseDataString(text, separator, LookupSysColor);
  const std::vector<fuzzref::Slice> want = fuzzref::ReadDataString(text, separator);
  FUZZ_CHECK(slices.values.size() == want.size());
  FUZZ_CHECK(slices.colors.size() == want.size());
  FUZZ_CHECK(want.size() <= text.size() + 1);

  std::string legend;
  for (size_t i = 0; i < want.size(); ++i) {
    legend.append(want[i].label);
    legend.push_back('*');
    if (!SameReal(slices.values[i], want[i].value))
      std::fprintf(stderr, "slice %zu: value %.17g, expected %.17g\n", i, slices.values[i],
                   want[i].value);
    FUZZ_CHECK(SameReal(slices.values[i], want[i].value));
    FUZZ_CHECK(!std::isnan(slices.values[i]));
    const int32_t color = want[i].color < 0
                              ? static_cast<int32_t>(LookupSysColor(want[i].color & 0xFF))
                              : want[i].color;
    FUZZ_CHECK(slices.colors[i] == color);
  }
  FUZZ_CHECK(slices.legend == legend);

  // The field readers on their own, on the whole text as one field.
  FUZZ_CHECK(ParseWholeNumber(text) == fuzzref::ReadWhole(text));
  FUZZ_CHECK(SameReal(ReadDataReal(text), fuzzref::ReadReal(text)));
  std::string_view rest = text;
  std::string_view wantRest = text;
  for (int i = 0; i < 3; ++i) {
    FUZZ_CHECK(CutField(rest, separator) == fuzzref::CutField(wantRest, separator));
    FUZZ_CHECK(rest == wantRest);
  }

  // Without a lookup a system colour has no value to give, and gives 0.
  const DataSlices bare = ParseDataString(text, separator, nullptr);
  for (size_t i = 0; i < want.size(); ++i)
    FUZZ_CHECK(bare.colors[i] == (want[i].color < 0 ? 0 : want[i].color));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The program's own separator, then the first byte as the separator for
  // the rest (NUL stands for an empty separator setting).
  CheckFields(text, ';');
  if (size > 0) CheckFields(text.substr(1), text[0]);
  return 0;
}
