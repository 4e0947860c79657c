#pragma once
// Windows-1251 strings of the element model <-> QString for the Qt glue.

#include <QString>
#include <string>

QString FromCp1251(const std::string& text);
std::string ToCp1251(const QString& text);
// A UTF-8 source literal as Windows-1251 bytes.
std::string Cp1251FromUtf8(const char* utf8);
