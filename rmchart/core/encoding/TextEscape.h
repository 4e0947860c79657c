#pragma once
// Quoting of texts for the trace and for chart files: UTF-8 with \" \\ \r \n
// \t and \xHH for the other control bytes. A \xHH read back is the
// Windows-1251 code HH, so any byte of a Windows-1251 text survives. And
// the numbers both write, so the two spell a value alike.

#include <cstdint>
#include <string>
#include <string_view>

namespace rmc {

// Appends `text` (Windows-1251 bytes) to `out` in double quotes.
void AppendQuoted(std::string& out, std::string_view text);

// Appends a UTF-8 text in double quotes; a byte that is no part of a
// well-formed character shows as \xHH (a trace shows what it was given).
void AppendQuotedUtf8(std::string& out, std::string_view text);

// Bytes for a person to read, as well-formed UTF-8 whatever they hold:
// characters as they are, and a control byte or a byte that is no part of
// a character as \xHH (so a file's broken bytes show as "\xC0\xAF").
std::string ReadableUtf8(std::string_view bytes);

// Reads a quoted text written by either from the front of `in` and stores
// it, as UTF-8, in `text`. Returns the number of bytes of `in` consumed, or 0
// when `in` does not start with a well-formed quoted text (bad escape,
// missing closing quote, malformed UTF-8, a raw control byte, more than
// `maxCharacters` characters, or, unless `anyCharacter`, a character outside
// Windows-1251).
std::size_t ReadQuoted(std::string_view in, std::string& text, std::size_t maxCharacters,
                       bool anyCharacter);

// Appends the shortest text that reads back as `value`.
void AppendReal(std::string& out, double value);

// Appends `value` as 0x and eight upper-case hexadecimal digits.
void AppendColor(std::string& out, uint32_t value);

}  // namespace rmc
