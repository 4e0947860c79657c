#pragma once
// The encoding of the texts and file names the calls take (RMC_SETTEXTENCODING)
// and the conversions between it and the chart model, whose texts are UTF-8.
// Windows-1251 is the default: every one of its 256 codes stands for one
// character, so a Windows-1251 text always converts, and back again.

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace rmc {

template <class Part>
class CurrentPart;
class FreshEngine;

enum class TextEncoding { Cp1251, Utf8 };

// The encoding chosen for the calls, one per engine state (CurrentPart.h).
class TextSetting {
 public:
  static TextSetting& Instance();
  TextEncoding Get() const { return encoding_.load(std::memory_order_relaxed); }
  void Set(TextEncoding encoding) { encoding_.store(encoding, std::memory_order_relaxed); }

 private:
  friend class CurrentPart<TextSetting>;
  friend class FreshEngine;
  TextSetting() = default;
  std::atomic<TextEncoding> encoding_{TextEncoding::Cp1251};
};

inline TextEncoding CallerEncoding() { return TextSetting::Instance().Get(); }

// The length (1 to 4) of the well-formed UTF-8 sequence at the front of `in`;
// 0 for a malformed one: a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, or a value beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view in);
bool IsUtf8(std::string_view text);
// Characters in a well-formed UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);
// Whether every character of a UTF-8 text is one of Windows-1251's.
bool FitsCp1251(std::string_view utf8);

// A caller's text as the model's UTF-8; false (and `out` untouched) when it
// is not valid UTF-8 in the UTF-8 encoding.
bool ModelTextFrom(std::string_view text, TextEncoding encoding, std::string& out);

// A model text (UTF-8) for the caller: as it is in UTF-8, as Windows-1251
// bytes otherwise, where a character the code page lacks is written \u{HEX}.
std::string CallerTextFrom(std::string_view utf8, TextEncoding encoding);

}  // namespace rmc
