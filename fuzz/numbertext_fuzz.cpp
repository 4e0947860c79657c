// The count box reads whatever is typed or pasted into it. Its reader must
// never fail, must agree with a plain second reading kept here (after
// lower-casing), and "unfinished" must mean exactly: does not read, but
// would with a "0" appended.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceNumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string lower = LowerAscii(text);
  FUZZ_CHECK(lower.size() == text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    FUZZ_CHECK(lower[i] == ((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c));
  }

  const std::optional<int32_t> got = ReadNumberText(text);
  FUZZ_CHECK(got == fuzzref::ReadNumber(lower));
  FUZZ_CHECK(ReadNumberText(lower) == got);

  const bool unfinished = IsUnfinishedNumberText(text);
  FUZZ_CHECK(unfinished == fuzzref::WouldReadWithZero(lower));
  FUZZ_CHECK(!(unfinished && got.has_value()));

  // A number that reads gives back its own decimal text.
  if (got) FUZZ_CHECK(ReadNumberText(std::to_string(*got)) == got);
  return 0;
}
