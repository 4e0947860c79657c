#include "render/layout/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/layout/FloatingLegend.h"
#include "render/layout/LegendLayout.h"
#include "render/layout/RegionCover.h"
#include "render/layout/pie/LayoutScorer.h"
#include "render/layout/pie/PieSolver.h"
#include "render/style/Colors.h"
#include "render/style/PieProportions.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

constexpr double kLegendMargin = 4;
constexpr std::size_t kMaxSeriesDrawn = 64;

QRectF FaceRect(CtrlStyle style, const QRectF& r) {
  switch (style) {
    case CtrlStyle::Flat: return r.adjusted(1, 1, -1, -1);
    case CtrlStyle::FlatShadow: return r.adjusted(1, 1, -6, -6);
    case CtrlStyle::Bevel3DLight: return r.adjusted(2, 2, -2, -2);
    default: return r.adjusted(3, 3, -3, -3);
  }
}

// Each line elided to `width`.
QStringList ElidedLines(const CachedFont& font, const QStringList& lines, double width) {
  QStringList out;
  for (const QString& line : lines) out.push_back(ElidedOf(font, line, std::max(0.0, width)));
  return out;
}

CaptionGeom LayoutCaption(const CaptionModel& c, const QString& family, const QRectF& region,
                          bool alone) {
  CaptionGeom g;
  g.visible = true;
  const QStringList lines = TextLines(ModelText(c.text));
  const double count = double(lines.size());
  g.bgColor = ColorFromValue(c.bgColor);
  g.textColor = ColorFromValue(c.textColor);
  g.font = FontKey{family, double(std::clamp(c.fontSize, 1, 72)), c.bold != 0};
  double h = std::ceil(FontFor(g.font).metrics.height()) * count + 4;
  const double stripH = alone ? region.height() : std::min(region.height(), h);
  // A strip lower than its text gets a smaller font rather than clipped text.
  while (g.font.points > 5 && std::ceil(FontFor(g.font).metrics.height()) * count > stripH + 2)
    g.font.points -= 1;
  g.strip = QRectF(region.left(), region.top(), region.width(), std::max(0.0, stripH));
  g.lines = ElidedLines(FontFor(g.font), lines, g.strip.width() - 8);
  return g;
}

// What grows with the picture: value-label and footer text with its smaller
// side over that of a 350 x 350 chart (never below today's sizes; a tall
// narrow chart has no more room across for its labels than a small one),
// and the margins once the chart is larger than the main window's.
struct Growth {
  double text = 1;
  double margin = 4;   // around a pie
  double legendGap = 6; // between a side legend and the pies
};

Growth GrowthFor(QSize size) {
  const double w = std::max(0, size.width()), h = std::max(0, size.height());
  Growth g;
  const double side = std::min(w, h);
  g.text = std::max(1.0, side / 350.0);
  g.margin = 4 + 0.06 * std::max(0.0, side - 348);
  g.legendGap = std::max(6.0, 0.03 * side);
  return g;
}

// The pies' judgements as one: valid only when every pie is, as small as
// the smallest (and as ample), the labels of all of them together.
LayoutOutcome Combined(const std::vector<LayoutOutcome>& pies, bool legendKept) {
  LayoutOutcome o;
  o.valid = true;
  o.legendKept = legendKept;
  o.rx = pies.empty() ? LayoutScorer::kSmallestReadablePie : std::numeric_limits<double>::infinity();
  for (const LayoutOutcome& p : pies) {
    o.valid = o.valid && p.valid;
    o.labelsOn = o.labelsOn && p.labelsOn;
    if (p.rx < o.rx) {
      o.rx = p.rx;
      o.largest = p.largest;
    }
    o.whole += p.whole;
    o.shortened += p.shortened;
    o.dropped += p.dropped;
    o.leaderLength += p.leaderLength;
  }
  return o;
}

// The region with its caption and footer (`decor`, already laid out) and,
// when `withLegend`, the legend it asks for; its pies as the solver lays
// them out in what is left, and their judgement. `inHole`: a CUSTOM_CENTER
// legend is tried in a doughnut's hole (FloatingLegend.h).
RegionGeom LayoutRegionWith(const RegionModel& rm, const QString& family, QSize size,
                            const Backdrop& backdrop, const RegionGeom& decor, const QRectF& plotIn,
                            bool withLegend, LayoutOutcome& outcome, bool inHole = false) {
  const Growth scale = GrowthFor(size);
  RegionGeom g = decor;
  QRectF plot = plotIn;
  const SeriesModel* firstSeries = rm.series.empty() ? nullptr : &rm.series.front();
  static const std::vector<int32_t> kNoColors;
  const std::vector<int32_t>& colors = firstSeries ? firstSeries->colors : kNoColors;
  const LegendPlace place = rm.legend ? DecodeLegendPlace(rm.legend->alignment) : LegendPlace::None;
  std::optional<QRectF> avoid;
  const double m = kLegendMargin;
  const double gap = scale.legendGap;
  if (withLegend && rm.legend && place != LegendPlace::None && place != LegendPlace::OnLabels) {
    QSizeF maxSize;
    if (place == LegendPlace::Top || place == LegendPlace::Bottom)
      maxSize = QSizeF(plot.width() - 2 * m, plot.height() * 0.4);
    else if (place == LegendPlace::Left || place == LegendPlace::Right)
      maxSize = QSizeF(plot.width() * 0.4, plot.height() - 2 * m);
    else if (IsHorizontal(place))
      maxSize = QSizeF(plot.width() - 2 * m, plot.height() * 0.3);
    else
      maxSize = QSizeF(plot.width() * 0.45, plot.height() - 2 * m);
    const bool hatched = firstSeries != nullptr && DecodeHatchMode(firstSeries->hatchMode) != HatchMode::None;
    g.legend = BuildLegend(*rm.legend, colors, family, place, maxSize, hatched);
    g.legend.plate = backdrop.picture && g.legend.frame == LegendFrame::NoRect;
    if (firstSeries != nullptr) g.legend.hatch = DecodeHatchMode(firstSeries->hatchMode);
    // A swatch shows its slice as drawn, translucent when the slices are.
    if (firstSeries != nullptr && firstSeries->lucent != 0)
      for (LegendEntryGeom& e : g.legend.entries) e.color = WithAlphaScaled(e.color, kLucentAlpha);
    if (g.legend.visible) {
      const QSizeF b = g.legend.box.size();
      switch (place) {
        case LegendPlace::Top:
          MoveLegend(g.legend, {plot.center().x() - b.width() / 2, plot.top() + m});
          plot.setTop(g.legend.box.bottom() + gap);
          break;
        case LegendPlace::Bottom:
          MoveLegend(g.legend, {plot.center().x() - b.width() / 2, plot.bottom() - m - b.height()});
          plot.setBottom(g.legend.box.top() - gap);
          break;
        case LegendPlace::Left:
          MoveLegend(g.legend, {plot.left() + m, plot.center().y() - b.height() / 2});
          plot.setLeft(g.legend.box.right() + gap);
          break;
        case LegendPlace::Right:
          MoveLegend(g.legend, {plot.right() - m - b.width(), plot.center().y() - b.height() / 2});
          plot.setRight(g.legend.box.left() - gap);
          break;
        default: {
          const FloatingStand stand = StandOf(place, inHole);
          MoveLegend(g.legend, FloatingSpot(place, stand, plot, b));
          if (stand != FloatingStand::Hole) avoid = g.legend.box;
          break;
        }
      }
    }
  }
  g.plotArea = plot;

  const std::size_t count = std::min(rm.series.size(), kMaxSeriesDrawn);
  const std::string_view legendText = rm.legend ? std::string_view(rm.legend->text) : std::string_view();
  std::vector<QRectF> labelObstacles;
  if (g.legend.visible && IsFloating(place)) labelObstacles.push_back(g.legend.box);
  // Neighbouring series stand apart by more than their margins.
  const double seriesGap = count > 1 ? std::max(8.0, plot.width() * 0.04) : 0.0;
  const double w = (plot.width() - seriesGap * double(count - 1)) / double(std::max<std::size_t>(count, 1));
  std::vector<LayoutOutcome> outcomes;
  for (std::size_t i = 0; i < count; ++i) {
    const QRectF room(plot.left() + (w + seriesGap) * double(i), plot.top(), std::max(0.0, w), plot.height());
    PieRequest q;
    q.series = &rm.series[i];
    // Slice names are needed only when a label shows them.
    if (place == LegendPlace::OnLabels || DecodeLabelStyle(rm.series[i].valueLabels).label)
      q.labels = SplitLegendText(legendText, rm.series[i].values.size());
    q.family = family;
    q.labelsFromLegend = place == LegendPlace::OnLabels;
    q.backdrop = backdrop;
    q.margin = scale.margin;
    q.textScale = scale.text;
    q.labelObstacles = labelObstacles;
    if (avoid && avoid->intersects(room)) q.avoid = avoid;
    q.floatingLegend = q.avoid && IsFloating(place);
    q.namesInLegend = g.legend.visible && place != LegendPlace::OnLabels;
    // A legend that took a side: the pie keeps clear of it, and in a tall
    // or wide room may stand past its ends (PieCandidateList).
    if (count == 1 && g.legend.visible && ReservesRoom(place)) {
      q.avoid = g.legend.box;
      q.beforeLegend = SidePlot{plotIn, gap, place == LegendPlace::Left || place == LegendPlace::Right};
    }
    SolvedPie laid = SolvePie(q, room);
    g.pies.push_back(std::move(laid.pie));
    outcomes.push_back(laid.outcome);
  }
  outcome = Combined(outcomes, withLegend || !g.legend.visible);
  if (g.legend.visible && IsFloating(place) && !g.pies.empty()) {
    const FloatingStand stand = StandOf(place, inHole);
    if (stand == FloatingStand::Beside) StandBeside(g.legend, plot, g.pies.front());
    // A hole that cannot hold the whole legend: the caller lays it out beside.
    if (stand == FloatingStand::Hole && !FitLegendInHole(g.legend, *rm.legend, colors, family, g.pies.front()))
      outcome.valid = false;
  }
  return g;
}

RegionGeom LayoutRegion(const RegionModel& rm, const QString& family, QSize size,
                        const Backdrop& backdrop) {
  const Growth scale = GrowthFor(size);
  RegionGeom g;
  g.rect = RegionRect(rm, size);
  g.border = rm.border != 0;
  QRectF plot = g.rect;
  if (g.rect.isEmpty()) return g;
  const bool hasContent = !rm.series.empty() || rm.legend.has_value();
  if (rm.caption) {
    g.caption = LayoutCaption(*rm.caption, family, g.rect, !hasContent);
    plot.setTop(g.caption.strip.bottom());
  }
  if (!rm.footer.empty()) {
    g.footerFont = FontKey{family, 7 * scale.text, false};
    const QStringList lines = TextLines(ModelText(rm.footer));
    const double lineH = std::ceil(FontFor(g.footerFont).metrics.height());
    const double fh = lineH * double(lines.size()) + 2;
    if (plot.height() >= 3 * fh) {
      g.footerLines = ElidedLines(FontFor(g.footerFont), lines, plot.width() - 6);
      g.footerBox = QRectF(plot.left(), plot.bottom() - fh, plot.width(), fh);
      g.footerColor = ContrastText(backdrop.under) == QColor(Qt::black) ? QColor(85, 85, 85)
                                                                         : QColor(220, 220, 220);
      g.footerPlate = backdrop.picture;
      if (backdrop.picture) g.footerColor = Qt::black;
      plot.setBottom(g.footerBox.top());
    }
  }
  // The region as asked, and, should its pies not read with it, without the
  // legend: one judgement decides.
  LayoutOutcome kept, without;
  RegionGeom asked;
  // A centred legend over a doughnut stands in its hole when the hole holds it.
  const bool holeFirst = rm.legend && DecodeLegendPlace(rm.legend->alignment) == LegendPlace::CustomCenter &&
                         !rm.series.empty() && DecodePieStyle(rm.series.front().style).donut;
  if (holeFirst) asked = LayoutRegionWith(rm, family, size, backdrop, g, plot, true, kept, true);
  if (!holeFirst || !kept.valid) asked = LayoutRegionWith(rm, family, size, backdrop, g, plot, true, kept);
  if (!asked.legend.visible || LayoutScorer::Settled(kept)) return asked;
  RegionGeom bare = LayoutRegionWith(rm, family, size, backdrop, g, plot, false, without);
  return LayoutScorer::Better(without, kept) ? bare : asked;
}
}  // namespace

QRectF RegionRect(const RegionModel& r, QSize size) {
  const double W = size.width(), H = size.height();
  const double left = r.left, top = r.top;
  const double right = r.width > 0 ? left + double(r.width) : W + double(r.width);
  const double bottom = r.height > 0 ? top + double(r.height) : H + double(r.height);
  const QRectF rect(QPointF(left, top), QPointF(right, bottom));
  if (!rect.isValid()) return QRectF();
  return rect.intersected(QRectF(0, 0, W, H));
}

ChartGeom LayoutChart(const ChartModel& chart, QSize size) {
  ChartGeom g;
  g.rect = QRectF(0, 0, std::max(0, size.width()), std::max(0, size.height()));
  g.ctrlStyle = DecodeCtrlStyle(chart.ctrlStyle);
  g.face = FaceRect(g.ctrlStyle, g.rect);
  g.bgColor = ColorFromValue(chart.bgColor);
  if (g.rect.isEmpty()) return g;
  const QString family = ChartFamily(ModelText(chart.fontName));
  QColor under = g.bgColor;
  if (under.alpha() < 255) under = Over(under, Qt::white);
  const bool picture = g.ctrlStyle == CtrlStyle::Image || g.ctrlStyle == CtrlStyle::ImageTiled;
  g.regions.reserve(chart.regions.size());
  std::vector<QRectF> rects;
  rects.reserve(chart.regions.size());
  for (const RegionModel& r : chart.regions) rects.push_back(RegionRect(r, size));
  // A region under many later ones is not seen and costs nothing.
  const std::vector<bool> seen = RegionsSeen(rects, size);
  for (std::size_t i = 0; i < chart.regions.size(); ++i)
    g.regions.push_back(seen[i] ? LayoutRegion(chart.regions[i], family, size, Backdrop{under, picture})
                                : RegionGeom{});
  return g;
}

}  // namespace rmc
