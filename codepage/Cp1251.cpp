/*
 * Converts text between Windows-1251 and UTF-16 or UTF-8. Decoding goes through Cp1251ToUnicode
 * and encoding through EncodeOne, which share kHigh and the same two directly computed ranges, so
 * a change to one must be matched in the other. The string functions only split and join
 * characters.
 */
#include "Cp1251.h"

#include <array>
#include <cstdint>

namespace {
// Codes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order, and 0x00..0x7F are
// ASCII. 0x98 has no character in the code page; it keeps the C1 control
// U+0098 so that every byte round-trips.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char EncodeOne(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // The block is contiguous in both sets, so an offset is enough: U+0416 gives 0xC0 + 6 = 0xC6.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Three bytes are enough, because the callers' characters come from Cp1251ToUnicode and fit in 16
// bits. U+0416 becomes 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

char16_t Cp1251ToUnicode(unsigned char code) {
  if (code < 0x80) return code;
  if (code >= 0xC0) return static_cast<char16_t>(0x0410 + (code - 0xC0));
  // The two tests above leave 0x80 to 0xBF, so the index stays within 0 to 63.
  return kHigh[code - 0x80];
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char ch : text) out += Cp1251ToUnicode(static_cast<unsigned char>(ch));
  return out;
}

std::string Utf16ToCp1251(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A lone surrogate does not pass this test; it goes to EncodeOne, which also writes one "?".
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;  // one character outside the code page, written as one "?"
      out += '?';
      continue;
    }
    out += EncodeOne(c);
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Twice the size is only a starting guess; characters that need three bytes can make the string
  // grow further.
  out.reserve(text.size() * 2);
  for (char ch : text) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < n) {
    const unsigned char b = byte(i);
    int len = 0;
    char32_t c = 0;
    if (b < 0x80) {
      len = 1;
      c = b;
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
      out += '?';
      ++i;
      continue;
    }
    // Checked before the loop reads on, so a sequence cut off by the end of the text is not read
    // past it.
    bool ok = i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char cb = byte(i + k);
      if ((cb & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (cb & 0x3F);
    }
    // Smallest character allowed for each length, indexed by len, to refuse overlong forms: C1 81
    // would decode to 0x41, which is below 0x80.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += '?';
      ++i;
      continue;
    }
    out += EncodeOne(c);
    i += static_cast<size_t>(len);
  }
  return out;
}
