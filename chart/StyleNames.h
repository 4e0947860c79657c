#pragma once
// The names of the chart's looks, as the main window's lists show them:
// frame styles, pie styles, legend places and legend frames. Each follows
// the choice table of the same look (PieCodes.h), so a choice outside a
// table is named as the look it falls back to.

#include <cstdint>
#include <string>

// 0..5 FLAT .. IMAGETILED; any other "style N".
std::string CtrlStyleName(int32_t style);
// PIE_FLAT .. DONUT_3D_GRADIENT.
std::string PieStyleName(int32_t choice);
// NONE, TOP .. CUSTOM_CL.
std::string LegendAlignName(int32_t choice);
// NORECT .. ROUNDRECTSHADOW.
std::string LegendStyleName(int32_t choice);
