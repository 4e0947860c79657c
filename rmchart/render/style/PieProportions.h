#pragma once
// The pie's proportions and its translucency, the same for layout (how much
// room a pie takes) and paint (how it is drawn).

namespace rmc {

inline constexpr double kTilt3D = 0.56;       // top face height / width
inline constexpr double kDepthRatio = 0.32;   // wall height / top face vertical radius
inline constexpr double kExplode = 0.10;      // pull-out distance / radius
inline constexpr double kHoleRatio = 0.50;    // doughnut hole / radius
inline constexpr double kLucentAlpha = 0.6;   // a translucent slice's opacity

}  // namespace rmc
