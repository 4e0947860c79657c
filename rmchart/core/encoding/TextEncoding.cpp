/*
 * Checks UTF-8 and converts texts between the caller's encoding and the model's UTF-8.
 * Utf8SequenceLength decides what is well formed, and the validity check, the code page check and
 * the outgoing conversion all advance by the lengths it returns. Incoming text is converted or
 * validated whole, while outgoing text is built character by character, with an escape where
 * Windows-1251 has no code.
 */
#include "core/encoding/TextEncoding.h"

#include <algorithm>

#include "core/state/CurrentPart.h"
#include "Cp1251.h"

namespace rmc {

TextSetting& TextSetting::Instance() { return CurrentPart<TextSetting>::Get(); }

std::size_t Utf8SequenceLength(std::string_view in) {
  if (in.empty()) return 0;
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t value = 0;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;  // a continuation byte, C0, C1 or F5..FF
  }
  // Has to precede the loop, which reads every byte the lead byte promises.
  if (in.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(in[i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 has the right shape but decodes to 0, an
  // overlong form.
  if (length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) return 0;
  // F4 90 80 80 decodes to 0x110000, just past the last code point.
  if (length == 4 && (value < 0x10000 || value > 0x10FFFF)) return 0;
  return length;
}

namespace {

// Calls `each` with every character of a UTF-8 text, ASCII runs skipped
// without decoding; false as soon as a sequence is malformed or `each`
// says false.
template <class Each>
bool EveryNonAscii(std::string_view utf8, Each each) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(utf8.substr(i));
    if (length == 0 || !each(utf8.substr(i, length))) return false;
    i += length;
  }
  return true;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  return EveryNonAscii(text, [](std::string_view) { return true; });
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    // Counts the bytes that begin a character and passes over continuation bytes: C3 A9 counts
    // once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

namespace {

// The Windows-1251 code of one UTF-8 character, or false when it has none.
bool Cp1251CodeOf(std::string_view sequence, std::string& code) {
  code = Utf8ToCp1251(sequence);
  // Converting back must give the same character, so a substitute put in for an unknown one does
  // not pass as a match.
  return code.size() == 1 && Cp1251ToUtf8(code) == sequence;
}

// Writes one UTF-8 character as \u{HEX}.
void AppendCodePointEscape(std::string& out, std::string_view sequence) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const unsigned leadBits = sequence.size() == 2 ? 0x1F : sequence.size() == 3 ? 0x0F : 0x07;
  char32_t value = static_cast<unsigned char>(sequence[0]) & leadBits;
  for (std::size_t k = 1; k < sequence.size(); ++k) {
    value = (value << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
  }
  out += "\\u{";
  bool started = false;
  for (int shift = 20; shift >= 0; shift -= 4) {
    const unsigned digit = (value >> shift) & 0xF;
    if (digit != 0 || started || shift == 0) {
      out += kHex[digit];
      started = true;
    }
  }
  out += '}';
}

}  // namespace

bool FitsCp1251(std::string_view utf8) {
  std::string code;
  return EveryNonAscii(utf8, [&](std::string_view sequence) { return Cp1251CodeOf(sequence, code); });
}

bool ModelTextFrom(std::string_view text, TextEncoding encoding, std::string& out) {
  if (encoding == TextEncoding::Cp1251) {
    out = Cp1251ToUtf8(text);
    return true;
  }
  if (!IsUtf8(text)) return false;
  out.assign(text);
  return true;
}

std::string CallerTextFrom(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(utf8);
  std::string out;
  std::string code;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // At least one byte is consumed even when the sequence is malformed; a length of 0 would keep
    // the loop in place forever.
    const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(utf8.substr(i)));
    const std::string_view sequence = utf8.substr(i, length);
    i += length;
    if (sequence.size() == 1 && static_cast<unsigned char>(sequence[0]) < 0x80) {
      out += sequence;
      continue;
    }
    if (Cp1251CodeOf(sequence, code)) {
      out += code;
      continue;
    }
    AppendCodePointEscape(out, sequence);
  }
  return out;
}

}  // namespace rmc
