/*
 * Converts between Windows-1251 bytes, UTF-8 and QString by way of UTF-16. Lengths are passed
 * explicitly, so the QString conversions do not stop at an embedded zero.
 */
#include "QtText.h"

#include "Cp1251.h"

QString FromCp1251(const std::string& text) {
  const std::u16string u = Cp1251ToUtf16(text);
  return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}

std::string ToCp1251(const QString& text) {
  return Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<size_t>(text.size())));
}

// A null pointer is converted as an empty text.
std::string Cp1251FromUtf8(const char* utf8) { return Utf8ToCp1251(utf8 ? utf8 : ""); }
