/*
 * Turns style numbers into names through constant tables indexed by code. Pie and legend choices
 * first pass through the PieCodes functions, whose limited results keep the lookups inside the
 * tables; control styles are looked up directly and need their own range check. The order of
 * entries carries the meaning, so each table must follow its codes without gaps.
 */
#include "StyleNames.h"

#include <array>

#include "PieCodes.h"
#include "rmchart.h"

namespace {

constexpr std::array<const char*, 6> kCtrlStyles = {"FLAT", "FLATSHADOW", "3D", "3DLIGHT",
                                                    "IMAGE", "IMAGETILED"};

// By the library's codes: the pie styles from RMC_PIE_FLAT on, the legend
// frames from RMC_LEGENDSTYLE_NORECT on, the places from RMC_LEGEND_TOP on.
constexpr std::array<const char*, 8> kPieStyles = {
    "PIE_FLAT",   "PIE_GRADIENT",   "PIE_3D",   "PIE_3D_GRADIENT",
    "DONUT_FLAT", "DONUT_GRADIENT", "DONUT_3D", "DONUT_3D_GRADIENT"};

constexpr std::array<const char*, 5> kLegendStyles = {"NORECT", "RECT", "RECTSHADOW",
                                                      "ROUNDRECT", "ROUNDRECTSHADOW"};

constexpr std::array<const char*, 21> kLegendPlaces = {
    "TOP",        "LEFT",       "RIGHT",        "BOTTOM",        "UL",
    "UR",         "LL",         "LR",           "ONVLABELS",     "CUSTOM",
    "CUSTOM_TOP", "CUSTOM_LEFT", "CUSTOM_RIGHT", "CUSTOM_BOTTOM", "CUSTOM_UL",
    "CUSTOM_UR",  "CUSTOM_LL",  "CUSTOM_LR",    "CUSTOM_CENTER", "CUSTOM_CR",
    "CUSTOM_CL"};

}  // namespace

std::string CtrlStyleName(int32_t style) {
  // The sign is tested before the cast, which would make -1 a huge index; 6 gives "style 6".
  if (style >= 0 && static_cast<size_t>(style) < kCtrlStyles.size()) return kCtrlStyles[style];
  return "style " + std::to_string(style);
}

std::string PieStyleName(int32_t choice) {
  // Choice 2 becomes code 53 and so entry 2, "PIE_3D"; 256 acts as 0 and gives "PIE_FLAT".
  return kPieStyles[static_cast<size_t>(PieStyleCode(choice) - RMC_PIE_FLAT)];
}

std::string LegendAlignName(int32_t choice) {
  const int32_t code = LegendAlignCode(choice);
  // NONE arrives as -1, which would index before the table.
  if (code < RMC_LEGEND_TOP) return "NONE";
  return kLegendPlaces[static_cast<size_t>(code - RMC_LEGEND_TOP)];
}

std::string LegendStyleName(int32_t choice) {
  return kLegendStyles[static_cast<size_t>(LegendStyleCode(choice) - RMC_LEGENDSTYLE_NORECT)];
}
