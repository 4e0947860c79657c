/*
 * Builds benchmark input as label;value;colour lines, either generated ones that each end in CR LF
 * or one of two fixed tables with CR LF only between lines.
 */
#include "DataText.h"

#include <cstdint>

#include "PeerPie.h"
#include "QtText.h"

namespace bench {

std::string MakeDataString(size_t lines) {
  std::string text;
  // 28 bytes fit the longest line with a six-digit number: 6 + 6 + 1 + 4 + 1 + 8 + 2.
  text.reserve(lines * 28);
  uint32_t state = 12345;
  for (size_t i = 0; i < lines; ++i) {
    state = state * 1664525u + 1013904223u;  // a fixed sequence: the same text every run
    text += "Slice ";
    text += std::to_string(i + 1);
    text += ';';
    text += std::to_string(10 + (state >> 8) % 50);
    text += '.';
    text += std::to_string((state >> 4) % 10);
    text += ';';
    text += std::to_string((state >> 2) & 0xFFFFFF);
    text += "\r\n";
  }
  return text;
}

std::string ChangeDataString(size_t which) {
  std::string text;
  // at() throws std::out_of_range for an index other than 0 or 1.
  for (const peer::Slice& s : peer::kDataSets.at(which)) {
    if (!text.empty()) text += "\r\n";
    text += Cp1251FromUtf8(s.label);
    text += ';';
    text += std::to_string(int(s.value));
    text += ';';
    text += std::to_string(s.colorRef);
  }
  return text;
}

}  // namespace bench
