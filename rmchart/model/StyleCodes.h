#pragma once
// The codes a caller sends, turned into what they mean. Unknown codes fall
// back to the plain variant of each list, so any value draws something sane.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace rmc {

enum class CtrlStyle { Flat, FlatShadow, Bevel3D, Bevel3DLight, Image, ImageTiled };

struct PieStyle {
  bool donut = false;
  bool threeD = false;
  bool gradient = false;

  bool operator==(const PieStyle&) const = default;
};

// What a value label shows and where.
struct LabelStyle {
  bool value = false;
  bool percent = false;
  bool label = false;
  bool outside = false;  // always outside the rim, with a leader line
  bool any() const { return value || percent || label; }
};

enum class LegendPlace {
  None, Top, Left, Right, Bottom, UpperLeft, UpperRight, LowerLeft, LowerRight,
  OnLabels, Custom, CustomTop, CustomLeft, CustomRight, CustomBottom, CustomUpperLeft,
  CustomUpperRight, CustomLowerLeft, CustomLowerRight, CustomCenter, CustomCenterRight,
  CustomCenterLeft
};

enum class LegendFrame { NoRect, Rect, RectShadow, RoundRect, RoundRectShadow };

// How slices and their swatches are hatched: not at all, a pattern of each
// slice's own over its colour, or the patterns alone in black on white.
enum class HatchMode { None, Patterns, Print };

// Where a pie stands in a room larger than it needs: centred, or against one side.
enum class PieAlign { Center, Left, Right, Top, Bottom };

// Which slices an explode mode pulls out: none, all, the largest, or the
// one at `slice` (0-based).
struct ExplodeChoice {
  enum class Kind { None, All, Largest, Slice } kind = Kind::None;
  std::size_t slice = 0;
};

// The meaning of a code this list knows, or nothing for one it does not. The
// calls and the chart file reader accept exactly the known codes
// (ModelRules.h), so the two never disagree.
std::optional<CtrlStyle> KnownCtrlStyle(int32_t code);
std::optional<PieStyle> KnownPieStyle(int32_t code);
std::optional<LabelStyle> KnownLabelStyle(int32_t code);
std::optional<LegendPlace> KnownLegendPlace(int32_t code);  // -1 is None, no legend shown
std::optional<LegendFrame> KnownLegendFrame(int32_t code);

// The meaning of any code: an unknown one draws as the plain variant.
CtrlStyle DecodeCtrlStyle(int32_t code);
PieStyle DecodePieStyle(int32_t code);
LabelStyle DecodeLabelStyle(int32_t code);
LegendPlace DecodeLegendPlace(int32_t code);
LegendFrame DecodeLegendFrame(int32_t code);
PieAlign DecodePieAlign(int32_t code);
ExplodeChoice DecodeExplodeMode(int32_t code);
HatchMode DecodeHatchMode(int32_t code);

// Places that take their room from the region before the pie is placed.
bool ReservesRoom(LegendPlace place);
// Boxes standing at a spot of the region (the CUSTOM places), taking no
// side of it: the pie and its labels keep clear of them.
bool IsFloating(LegendPlace place);
// Corner boxes: inside the region; the pie shrinks away from them when it can.
bool IsCorner(LegendPlace place);
// Boxes laid out as rows of entries rather than a column.
bool IsHorizontal(LegendPlace place);

}  // namespace rmc
