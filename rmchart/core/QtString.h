#pragma once
// A model text (UTF-8: file and picture names, clipboard) as a QString.

#include <QString>
#include <string_view>

namespace rmc {

inline QString FromModelText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace rmc
