/*
 * Turns integer codes into enums and flag structs, and sorts legend places into the groups that
 * layout asks about. Most codes have two readers: a Known function that returns nothing for a code
 * it does not list, and a Decode function that wraps it with a plain fallback, so a code added to
 * the first reaches both. Pie alignment, explode and hatch codes have a Decode function alone.
 * Legend places and frames are cast from their numbers, not switched, which ties the order of
 * those enums to the header.
 */
#include "model/StyleCodes.h"

#include "rmchart.h"

namespace rmc {

// Legend places and frames are numbered as the header numbers their codes.
static_assert(static_cast<int>(LegendPlace::Top) == RMC_LEGEND_TOP);
// Only the two ends are pinned: Top is 1 and CustomCenterLeft is 21. A place inserted in the enum
// alone breaks the build, but two swapped in the middle would not, so keep the enum in the
// header's order.
static_assert(static_cast<int>(LegendPlace::CustomCenterLeft) == RMC_LEGEND_CUSTOM_CL);
// Frames count from 0 and their codes from 1, hence the step of one here and in KnownLegendFrame.
static_assert(static_cast<int>(LegendFrame::NoRect) == RMC_LEGENDSTYLE_NORECT - 1);
static_assert(static_cast<int>(LegendFrame::RoundRectShadow) ==
              RMC_LEGENDSTYLE_ROUNDRECTSHADOW - 1);

std::optional<CtrlStyle> KnownCtrlStyle(int32_t code) {
  switch (code) {
    case RMC_CTRL_FLAT:
      return CtrlStyle::Flat;
    case RMC_CTRL_FLATSHADOW:
      return CtrlStyle::FlatShadow;
    case RMC_CTRL_3D:
      return CtrlStyle::Bevel3D;
    case RMC_CTRL_3DLIGHT:
      return CtrlStyle::Bevel3DLight;
    case RMC_CTRL_IMAGE:
      return CtrlStyle::Image;
    case RMC_CTRL_IMAGETILED:
      return CtrlStyle::ImageTiled;
    default: return std::nullopt;
  }
}

std::optional<PieStyle> KnownPieStyle(int32_t code) {
  //                                 doughnut 3-D    gradient
  switch (code) {
    case RMC_PIE_FLAT:
      return PieStyle{false, false, false};
    case RMC_PIE_GRADIENT:
      return PieStyle{false, false, true};
    case RMC_PIE_3D:
      return PieStyle{false, true, false};
    case RMC_PIE_3D_GRADIENT:
      return PieStyle{false, true, true};
    case RMC_DONUT_FLAT:
      return PieStyle{true, false, false};
    case RMC_DONUT_GRADIENT:
      return PieStyle{true, false, true};
    case RMC_DONUT_3D:
      return PieStyle{true, true, false};
    case RMC_DONUT_3D_GRADIENT:
      return PieStyle{true, true, true};
    default:
      return std::nullopt;
  }
}

// No labels is a known code too: it returns a style with every flag off, where an unknown code
// returns nothing.
std::optional<LabelStyle> KnownLabelStyle(int32_t code) {
  LabelStyle s;
  switch (code) {
    case RMC_LABELS_NONE:
      break;
    case RMC_LABELS_VALUE:
      s.value = true;
      break;
    case RMC_LABELS_PERCENT:
      s.percent = true;
      break;
    case RMC_LABELS_TEXT:
      s.label = true;
      break;
    case RMC_LABELS_TEXT_VALUE:
      s.label = s.value = true;
      break;
    case RMC_LABELS_TEXT_PERCENT:
      s.label = s.percent = true;
      break;
    case RMC_LABELS_VALUE_PERCENT:
      s.value = s.percent = true;
      break;
    case RMC_LABELS_OUT_TEXT:
      s.label = s.outside = true;
      break;
    case RMC_LABELS_OUT_TEXT_VALUE:
      s.label = s.value = s.outside = true;
      break;
    case RMC_LABELS_OUT_TEXT_PERCENT:
      s.label = s.percent = s.outside = true;
      break;
    default: return std::nullopt;
  }
  return s;
}

std::optional<LegendPlace> KnownLegendPlace(int32_t code) {
  if (code == RMC_LEGEND_NONE) return LegendPlace::None;
  // Code 0 is refused although None is 0 in the enum: the code for no legend is taken above, and
  // the list starts at 1.
  if (code < RMC_LEGEND_TOP || code > RMC_LEGEND_CUSTOM_CL) return std::nullopt;
  return static_cast<LegendPlace>(code);
}

std::optional<LegendFrame> KnownLegendFrame(int32_t code) {
  if (code < RMC_LEGENDSTYLE_NORECT || code > RMC_LEGENDSTYLE_ROUNDRECTSHADOW) return std::nullopt;
  return static_cast<LegendFrame>(code - RMC_LEGENDSTYLE_NORECT);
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

// Counts on Custom and its variants standing last in the enum; a place added after them would
// float too.
bool IsFloating(LegendPlace p) { return p >= LegendPlace::Custom; }

bool IsCorner(LegendPlace p) {
  return p == LegendPlace::UpperLeft || p == LegendPlace::UpperRight ||
         p == LegendPlace::LowerLeft || p == LegendPlace::LowerRight;
}

bool IsHorizontal(LegendPlace p) {
  return p == LegendPlace::Top || p == LegendPlace::Bottom || p == LegendPlace::CustomTop ||
         p == LegendPlace::CustomBottom;
}

PieAlign DecodePieAlign(int32_t code) {
  switch (code) {
    case RMC_ALIGN_LEFT: return PieAlign::Left;
    case RMC_ALIGN_RIGHT: return PieAlign::Right;
    case RMC_ALIGN_TOP: return PieAlign::Top;
    case RMC_ALIGN_BOTTOM: return PieAlign::Bottom;
    default: return PieAlign::Center;
  }
}

// Above RMC_EXPLODE_NONE a code is a slice number counted from 1, so 3 gives index 2. The two
// named modes are tested first so that neither is taken for a slice number. The index is not
// compared with the number of slices here.
ExplodeChoice DecodeExplodeMode(int32_t code) {
  using Kind = ExplodeChoice::Kind;
  if (code == RMC_EXPLODE_ALL) return {Kind::All};
  if (code == RMC_EXPLODE_LARGEST) return {Kind::Largest};
  if (code > RMC_EXPLODE_NONE) return {Kind::Slice, std::size_t(code) - 1};
  return {Kind::None};
}

HatchMode DecodeHatchMode(int32_t code) {
  switch (code) {
    case RMC_HATCH_PATTERNS: return HatchMode::Patterns;
    case RMC_HATCH_PRINT: return HatchMode::Print;
    default: return HatchMode::None;
  }
}

}  // namespace rmc
