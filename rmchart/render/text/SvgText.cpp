/*
 * Copies chart texts byte by byte and leaves out what a predicate rejects. SvgSafeChart puts
 * footers, captions and legends through the XML rule and the font name through the stricter
 * attribute rule, on a copy, so the caller's chart stays as it was.
 */
#include "render/text/SvgText.h"

namespace rmc {

namespace {

bool XmlForbids(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

bool EndsAttribute(unsigned char byte) {
  return byte == '"' || byte == '\'' || byte == '<' || byte == '>' || byte == '&';
}

template <class Drop>
std::string Without(std::string_view text, Drop drop) {
  std::string out;
  out.reserve(text.size());
  // Bytes are tested unsigned, so those from 0x80 up, as in UTF-8 letters, pass both rules.
  for (const char c : text) {
    if (!drop(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

}  // namespace

std::string SvgSafeText(std::string_view text) { return Without(text, XmlForbids); }

std::string SvgSafeFontName(std::string_view fontName) {
  return Without(fontName, [](unsigned char b) { return b < 0x20 || b == 0x7F || EndsAttribute(b); });
}

ChartModel SvgSafeChart(const ChartModel& chart) {
  ChartModel safe = chart;
  safe.fontName = SvgSafeFontName(chart.fontName);
  for (RegionModel& r : safe.regions) {
    r.footer = SvgSafeText(r.footer);
    if (r.caption) r.caption->text = SvgSafeText(r.caption->text);
    if (r.legend) r.legend->text = SvgSafeText(r.legend->text);
  }
  return safe;
}

}  // namespace rmc
