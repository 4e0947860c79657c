#pragma once
// Windows-1251 (Cyrillic) <-> Unicode, table-driven, without Qt so that the
// charting engine can use the same table. Every one of the 256 codes maps to
// one Unicode character and back; a character outside the code page becomes
// "?", as the system's own ANSI conversion does.

#include <string>
#include <string_view>

char16_t Cp1251ToUnicode(unsigned char code);

std::u16string Cp1251ToUtf16(std::string_view text);
std::string Utf16ToCp1251(std::u16string_view text);

std::string Cp1251ToUtf8(std::string_view text);
// Malformed UTF-8 sequences become "?" as well.
std::string Utf8ToCp1251(std::string_view text);
