// The Windows-1251 converter takes text from table cells, files and edit
// boxes. Besides not crashing, it must keep its promises: every byte string
// survives a trip through UTF-8 and UTF-16, converting never grows the text
// beyond one code-page byte per input unit, and what it produces as UTF-8 is
// well formed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Cp1251.h"
#include "FuzzCheck.h"

namespace {

// Strict UTF-8 check: shortest forms only, no surrogates, nothing above
// U+10FFFF.
bool IsWellFormedUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      c = b & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The input as code-page text.
  const std::string utf8 = Cp1251ToUtf8(bytes);
  FUZZ_CHECK(IsWellFormedUtf8(utf8));
  FUZZ_CHECK(utf8.size() >= bytes.size() && utf8.size() <= 3 * bytes.size());
  FUZZ_CHECK(Utf8ToCp1251(utf8) == bytes);

  const std::u16string utf16 = Cp1251ToUtf16(bytes);
  FUZZ_CHECK(utf16.size() == bytes.size());
  FUZZ_CHECK(Utf16ToCp1251(utf16) == bytes);
  for (size_t i = 0; i < bytes.size(); ++i)
    FUZZ_CHECK(utf16[i] == Cp1251ToUnicode(static_cast<unsigned char>(bytes[i])));

  // The input as UTF-8 from outside, malformed or not: one byte at most per
  // input byte, and the result is stable under another round.
  const std::string fromUtf8 = Utf8ToCp1251(bytes);
  FUZZ_CHECK(fromUtf8.size() <= bytes.size());
  FUZZ_CHECK(Utf8ToCp1251(Cp1251ToUtf8(fromUtf8)) == fromUtf8);
  if (IsWellFormedUtf8(bytes)) {
    // Well-formed text loses nothing but the characters outside the code
    // page, each of which becomes exactly one "?".
    size_t characters = 0;
    for (char ch : bytes) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    FUZZ_CHECK(fromUtf8.size() == characters);
  }

  // The input as UTF-16 units (unpaired surrogates included).
  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  const std::string fromUtf16 = Utf16ToCp1251(units);
  FUZZ_CHECK(fromUtf16.size() <= units.size());
  FUZZ_CHECK(Utf16ToCp1251(Cp1251ToUtf16(fromUtf16)) == fromUtf16);
  return 0;
}
