/*
 * Turns callers' packed values into colours and derives shades from them channel by channel. A
 * slice past the end of the caller's list falls back to a fixed palette. Ink is chosen by weighted
 * brightness, or measured by contrast ratio.
 */
#include "render/style/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rmc {

QColor ColorFromValue(uint32_t v) {
  // A fully transparent ARGB value cannot be passed: 0x00FF0000 has a zero top byte and comes out
  // as opaque blue.
  if ((v >> 24) == 0) return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
  return QColor::fromRgba(v);
}

QColor PaletteColor(std::size_t index) {
  // Muted, distinguishable hues that print well and keep black text legible.
  static const std::array<QRgb, 12> kPalette = {
      0x4E79A7, 0xF28E2B, 0x59A14F, 0xE15759, 0x76B7B2, 0xEDC948,
      0xB07AA1, 0xFF9DA7, 0x9C755F, 0xBAB0AC, 0x86BCB6, 0xD4A6C8};
  // Index 12 wraps round to the first entry; the QRgb constructor ignores the alpha byte, so the
  // colour is opaque.
  return QColor(kPalette[index % kPalette.size()]);
}

QColor Darken(const QColor& c, double f) {
  f = std::clamp(f, 0.0, 1.0);
  return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f), c.alpha());
}

QColor Tint(const QColor& c, double a) {
  a = std::clamp(a, 0.0, 1.0);
  auto mix = [a](int x) { return int(x + (255 - x) * a); };
  return QColor(mix(c.red()), mix(c.green()), mix(c.blue()), c.alpha());
}

QColor WithAlphaScaled(const QColor& c, double f) {
  QColor r = c;
  r.setAlpha(std::clamp(int(c.alpha() * f + 0.5), 0, 255));
  return r;
}

QColor Over(const QColor& top, const QColor& under) {
  const double a = top.alphaF();
  auto mix = [a](int t, int u) { return int(t * a + u * (1.0 - a) + 0.5); };
  return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
                mix(top.blue(), under.blue()));
}

QColor ContrastText(const QColor& under) {
  // Relative luminance with the usual weights; the threshold favours black,
  // which reads better on mid tones.
  const double y = 0.2126 * under.redF() + 0.7152 * under.greenF() + 0.0722 * under.blueF();
  // These channels are not linearised as in ContrastRatio, so 0.45 fits this sum only; grey 128
  // gives about 0.50 and so black.
  return y < 0.45 ? QColor(Qt::white) : QColor(Qt::black);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double WorstContrast(const QColor& ink, const std::vector<QColor>& under) {
  // An empty list leaves infinity, which passes any finite minimum.
  double w = std::numeric_limits<double>::infinity();
  for (const QColor& u : under) w = std::min(w, ContrastRatio(ink, u));
  return w;
}

}  // namespace rmc

namespace rmc {
QColor SliceColor(const std::vector<int32_t>& colors, std::size_t index) {
  // The cast keeps the bits, so -65536 becomes 0xFFFF0000, opaque red.
  if (index < colors.size()) return ColorFromValue(static_cast<uint32_t>(colors[index]));
  return PaletteColor(index);
}
}  // namespace rmc
