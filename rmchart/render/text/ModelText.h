#pragma once
// A chart model's text (UTF-8, ChartModel.h: labels, captions, file and
// picture names) as the QString that layout, paint and the file calls use.

#include <QString>
#include <string_view>

namespace rmc {

inline QString ModelText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace rmc
