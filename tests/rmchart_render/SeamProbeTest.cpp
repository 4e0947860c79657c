// The 3D body must be closed: wherever two faces meet (a wall under its top,
// neighbouring walls, a wall and a cut face) no background may show between
// their antialiased edges. Each chart is drawn twice, on two vivid
// backgrounds that no slice uses; a pixel whose colour moves with the
// background lets it through, and only the body's true outline may do so.

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "OnePieChart.h"
#include "render/style/PieProportions.h"

namespace {

using namespace rmctest;

constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kLime = 0xFF00FF00;

struct Probe {
  int style;
  int explode;
  int size;
  double dpr;
  bool lucent = false;
  double startAngle = 20;
};

std::string Describe(const Probe& k) {
  std::ostringstream s;
  s << "style " << k.style << ", explode " << k.explode << ", " << k.size << " px at " << k.dpr
    << (k.lucent ? ", lucent" : "") << ", start " << k.startAngle;
  return s.str();
}

rmc::ChartModel ProbeChart(const Probe& k, uint32_t background) {
  // Dark and light colours side by side: a seam shows plainest on a dark wall.
  auto c = OnePie({22, 3, 17, 9, 30, 6, 13},
                  {0x00402010, 0x0000A5FF, 0x00303030, 0x0066CC33, 0x00804000, 0x00E0E0E0,
                   0x002020A0},
                  k.style, k.size);
  c.bgColor = background;
  Series(c).explodeMode = k.explode;
  Series(c).lucent = k.lucent ? 1 : 0;
  Series(c).startAngle = int32_t(k.startAngle);
  return c;
}

// The share of the background in each device pixel, 0 (none) to 1 (only
// background), from the same chart drawn on two backgrounds that differ by
// 255 in every channel.
std::vector<float> BackgroundShare(const Probe& k, int& w, int& h) {
  const QImage a = Render(ProbeChart(k, kMagenta), k.dpr).convertToFormat(QImage::Format_RGB32);
  const QImage b = Render(ProbeChart(k, kLime), k.dpr).convertToFormat(QImage::Format_RGB32);
  w = a.width();
  h = a.height();
  std::vector<float> share(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y) {
    const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])),
                              std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                              std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
      share[std::size_t(y) * std::size_t(w) + std::size_t(x)] = float(d) / 255.0f;
    }
  }
  return share;
}

// Pixels of the body that let more of the background through than the
// slices' own alpha does. The body's true outline does that too, and so does
// the tip of a gap that narrows to a point (between a pulled-out slice and its
// neighbour): such pixels lie within a few pixels of pure background, through
// pixels that all show some, so those are let be.
void ExpectClosedBody(const Probe& k) {
  int w = 0, h = 0;
  const std::vector<float> share = BackgroundShare(k, w, h);
  const float expected = k.lucent ? float(1.0 - rmc::kLucentAlpha) : 0.0f;
  const float allowed = expected + 0.06f;
  constexpr float kPure = 0.8f;
  constexpr int kOutlineReach = 6;
  const auto index = [&](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
  const auto at = [&](int x, int y) { return share[index(x, y)]; };
  // Distance (in steps through see-through pixels) from pure background.
  std::vector<int> reach(share.size(), kOutlineReach + 1);
  std::vector<QPoint> frontier;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) >= kPure) {
        reach[index(x, y)] = 0;
        frontier.push_back({x, y});
      }
  for (int step = 1; step <= kOutlineReach; ++step) {
    std::vector<QPoint> next;
    for (const QPoint& q : frontier)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = q.x() + dx, y = q.y() + dy;
          if (x < 0 || y < 0 || x >= w || y >= h || at(x, y) <= allowed) continue;
          if (reach[index(x, y)] <= step) continue;
          reach[index(x, y)] = step;
          next.push_back({x, y});
        }
    frontier.swap(next);
  }
  int leaks = 0;
  float worst = 0;
  QPoint worstAt;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float s = at(x, y);
      if (s <= allowed || reach[index(x, y)] <= kOutlineReach) continue;
      ++leaks;
      if (s > worst) {
        worst = s;
        worstAt = QPoint(x, y);
      }
    }
  }
  EXPECT_EQ(leaks, 0) << Describe(k) << ": worst background share " << worst << " at device pixel ("
                      << worstAt.x() << ", " << worstAt.y() << ")";
}

TEST(SeamProbe, NoBackgroundShowsThroughAJointOfA3DBody) {
  const struct {
    int size;
    double dpr;
  } kScales[] = {{300, 1.0}, {560, 1.25}, {480, 1.5}, {400, 2.0}, {800, 1.0}};
  std::size_t turn = 0;
  for (int style : {53, 54, 57, 58}) {
    for (int explode : {0, -1, 2}) {
      // Each style and explode mode meets two scales; the turns go round so
      // that every scale meets every style.
      for (int i = 0; i < 2; ++i) {
        const auto& s = kScales[turn++ % std::size(kScales)];
        ExpectClosedBody({style, explode, s.size, s.dpr, false, double(20 + 37 * i)});
      }
    }
  }
}

TEST(SeamProbe, TranslucentBodyLetsTheBackgroundThroughEvenly) {
  for (int style : {53, 58})
    for (double dpr : {1.0, 1.5}) ExpectClosedBody({style, -1, 420, dpr, true});
}

}  // namespace
