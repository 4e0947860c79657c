/*
 * Turns integer style codes into enums and flag structs, and answers questions about where a
 * legend sits. The Known functions return nullopt for a code outside their set, so a caller can
 * tell a bad code from a good one; the Decode functions build on them and put a fixed default in
 * its place.
 */
#include "StyleCodes.h"

namespace rmc {

std::optional<CtrlStyle> KnownCtrlStyle(int32_t code) {
  switch (code) {
    case 0: return CtrlStyle::Flat;
    case 1: return CtrlStyle::FlatShadow;
    case 2: return CtrlStyle::Bevel3D;
    case 3: return CtrlStyle::Bevel3DLight;
    case 4: return CtrlStyle::Image;
    case 5: return CtrlStyle::ImageTiled;
    default: return std::nullopt;
  }
}

std::optional<PieStyle> KnownPieStyle(int32_t code) {
  if (code < 51 || code > 58) return std::nullopt;
  const int k = code - 51;  // bit 2: doughnut, bit 1: 3D, bit 0: gradient
  // Code 56 gives k = 5, binary 101: a doughnut with a gradient, not 3D.
  return PieStyle{(k & 4) != 0, (k & 2) != 0, (k & 1) != 0};
}

std::optional<LabelStyle> KnownLabelStyle(int32_t code) {
  LabelStyle s;
  switch (code) {
    // Code 0 is known and sets nothing, so it yields a style rather than nullopt; gaps such as 2
    // to 4 are refused.
    case 0: break;
    case 1: s.value = true; break;
    case 5: s.percent = true; break;
    case 6: s.label = true; break;
    case 7: s.label = s.value = true; break;
    case 8: s.label = s.percent = true; break;
    case 11: s.value = s.percent = true; break;
    case 15: s.label = s.outside = true; break;
    case 16: s.label = s.value = s.outside = true; break;
    case 17: s.label = s.percent = s.outside = true; break;
    default: return std::nullopt;
  }
  return s;
}

std::optional<LegendPlace> KnownLegendPlace(int32_t code) {
  if (code == -1) return LegendPlace::None;
  if (code < 1 || code > 21) return std::nullopt;
  // The cast needs the enumerators numbered like the codes, 1 to 21; 0 is refused.
  return static_cast<LegendPlace>(code);
}

std::optional<LegendFrame> KnownLegendFrame(int32_t code) {
  if (code < 1 || code > 5) return std::nullopt;
  // Codes 1 to 5 become the enumerator values 0 to 4.
  return static_cast<LegendFrame>(code - 1);
}

CtrlStyle DecodeCtrlStyle(int32_t code) { return KnownCtrlStyle(code).value_or(CtrlStyle::Flat); }

PieStyle DecodePieStyle(int32_t code) { return KnownPieStyle(code).value_or(PieStyle{}); }

LabelStyle DecodeLabelStyle(int32_t code) { return KnownLabelStyle(code).value_or(LabelStyle{}); }

LegendPlace DecodeLegendPlace(int32_t code) {
  return KnownLegendPlace(code).value_or(LegendPlace::None);
}

LegendFrame DecodeLegendFrame(int32_t code) {
  return KnownLegendFrame(code).value_or(LegendFrame::NoRect);
}

bool ReservesRoom(LegendPlace p) {
  return p == LegendPlace::Top || p == LegendPlace::Left || p == LegendPlace::Right ||
         p == LegendPlace::Bottom;
}

// Rests on the enumerators' order: any place numbered from Custom upward counts as floating.
bool IsFloating(LegendPlace p) { return p >= LegendPlace::Custom; }

bool IsCorner(LegendPlace p) {
  return p == LegendPlace::UpperLeft || p == LegendPlace::UpperRight ||
         p == LegendPlace::LowerLeft || p == LegendPlace::LowerRight;
}

bool IsHorizontal(LegendPlace p) {
  return p == LegendPlace::Top || p == LegendPlace::Bottom || p == LegendPlace::CustomTop ||
         p == LegendPlace::CustomBottom;
}

}  // namespace rmc
