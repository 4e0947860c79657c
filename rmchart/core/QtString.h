#pragma once
// Windows-1251 bytes as a QString (file and picture names, clipboard).

#include <QString>
#include <string_view>

#include "Cp1251.h"

namespace rmc {

inline QString FromCp1251(std::string_view text) {
  const std::u16string wide = Cp1251ToUtf16(text);
  return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

}  // namespace rmc
