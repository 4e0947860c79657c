#pragma once
// A chart model's text (UTF-8, ChartModel.h) as the QString that layout
// measures and paint draws.

#include <QString>
#include <string_view>

namespace rmc {

inline QString ModelText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace rmc
