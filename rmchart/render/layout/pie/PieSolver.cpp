#include "render/layout/pie/PieSolver.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "render/layout/pie/LayoutCounts.h"

namespace rmc {
namespace {

// The radius search stops when the bracket is this narrow.
constexpr double kRadiusStep = 0.5;
// Past this many labels that the layout broke into lines, the refinement
// leaves them all as they are.
constexpr std::size_t kMaxRefinedLabels = 16;

// The height, relative to the top face's centre, that outside labels may
// take when the pie stands in the middle of `room`.
std::pair<double, double> LabelColumn(const PieGeom& pie, const QRectF& room) {
  const double mid = pie.footprint.center().y() - pie.center.y();
  return {mid - room.height() / 2, mid + room.height() / 2};
}

bool Stacked(const PieCandidate& c) { return c.arrangement == LabelArrangement::Stacked; }

// What one trial's labels look like, to skip a candidate that lays them out
// as an earlier one did.
QString Signature(const PieCandidate& c, const std::vector<LabelRequest>& requests) {
  QString s = QString::number(int(c.arrangement));
  for (const LabelRequest& q : requests) s += QChar(0x1F) + q.outsideLines.join(QChar(0x1E));
  return s;
}

}  // namespace

double PieFloor(double largestRadius) {
  return std::min(largestRadius, std::max(kPieFloorShare * largestRadius, kPieFloorRadius));
}

PieSolver::PieSolver(const PiePlan& plan, std::vector<QRectF> obstacles, std::optional<QRectF> legend,
                     std::vector<QRectF> moreRooms, Backdrop backdrop)
    : plan_(plan),
      obstacles_(std::move(obstacles)),
      cornerLegend_(legend),
      moreRooms_(std::move(moreRooms)),
      backdrop_(backdrop) {
  if (cornerLegend_) obstacles_.push_back(*cornerLegend_);
}

double PieSolver::WrapWidth(const PieCandidate& c) const {
  return std::isfinite(c.wrapShare) ? c.room.width() * c.wrapShare : c.wrapShare;
}

double PieSolver::SolveRadius(const PieCandidate& c, PieGeom pie,
                              const std::vector<LabelRequest>& requests,
                              const std::vector<std::size_t>& spilled, double lo, double hi) const {
  const QRectF& room = c.room;
  // Labels stacked above and below leave less height the larger the pie:
  // a pie is too large once it holds fewer of them than the smallest does.
  auto planAt = [&](double rx) {
    SizeAndPlace(plan_, pie, rx, QPointF(0, 0));
    const auto [top, bottom] = LabelColumn(pie, room);
    return PlanRing(pie, requests, spilled, top, bottom, Stacked(c));
  };
  if (lo >= hi) return hi;
  // How much room a radius leaves, in pixels: negative where the pie and
  // its labels overflow the room (by that much) or a label meets an
  // obstacle, or the pie holds fewer labels than at the floor.
  constexpr double kBlocked = -1;
  std::size_t mustKeep = 0;
  auto slackOf = [&](const RingPlan& plan) {
    if (plan.kept.size() < mustKeep) return kBlocked;
    const double left = std::min(room.width() + 0.01 - plan.bounds.width(),
                                 room.height() + 0.01 - plan.bounds.height());
    if (left < 0) return left;
    const QPointF at = CentreFor(plan_, plan.bounds, pie.footprint.translated(-pie.center), room);
    for (const QRectF& box : plan.boxes)
      for (const QRectF& o : obstacles_)
        if (o.intersects(box.translated(at))) return kBlocked;
    return left;
  };
  auto slack = [&](double rx) { return slackOf(planAt(rx)); };
  const RingPlan atFloor = planAt(lo);
  mustKeep = atFloor.kept.size();
  double atLo = slackOf(atFloor);
  // Where even the floor leaves no room, the pie stays at the floor and
  // its labels are shortened or left out.
  if (atLo < 0) return lo;
  double atHi = slack(hi);
  if (atHi >= 0) return hi;
  // False position between a radius that fits and one that does not (the
  // overflow grows about linearly with the radius), halving the kept end's
  // weight when the same end moves twice (Illinois), until the fitting
  // radius leaves less than a step of room or the bracket is a step wide.
  int lastMoved = 0;
  while (hi - lo > kRadiusStep && atLo >= kRadiusStep) {
    double mid = lo + (hi - lo) * atLo / (atLo - atHi);
    mid = std::clamp(mid, lo + kRadiusStep / 4, hi - kRadiusStep / 4);
    const double at = slack(mid);
    if (at >= 0) {
      lo = mid;
      atLo = at;
      if (lastMoved == -1) atHi /= 2;
      lastMoved = -1;
    } else {
      hi = mid;
      atHi = at;
      if (lastMoved == 1) atLo /= 2;
      lastMoved = 1;
    }
  }
  return lo;
}

PieSolver::Fit PieSolver::FitBoxes(const PieCandidate& c, const LineLimits& limits,
                                   std::vector<LabelRequest>& requests, PieGeom& probe) const {
  Fit fit;
  const double rxMax = FitRadius(plan_.shape, c.room.width(), c.room.height());
  fit.rx = rxMax;
  const bool labels = c.arrangement != LabelArrangement::None;
  probe = PieBody(plan_, rxMax, QPointF(0, 0), labels, requests);
  if (requests.empty() || rxMax <= 0) return fit;
  MeasureLabels(probe, requests, WrapWidth(c), limits, *plan_.widths);
  const QRectF body = probe.footprint.translated(-probe.center);
  SizeAndPlace(plan_, probe, rxMax, CentreFor(plan_, body, body, c.room));
  fit.spilled = SpilledLabels(probe, requests, obstacles_);
  if (fit.spilled.empty()) return fit;
  const double floor = PieFloor(rxMax);
  fit.rx = SolveRadius(c, probe, requests, fit.spilled, floor, rxMax);
  // A smaller pie holds fewer labels inside: those spill too, once.
  SizeAndPlace(plan_, probe, fit.rx, QPointF(0, 0));
  const QRectF smaller = probe.footprint;
  SizeAndPlace(plan_, probe, fit.rx, CentreFor(plan_, smaller, smaller, c.room));
  std::vector<std::size_t> again = SpilledLabels(probe, requests, obstacles_);
  if (again != fit.spilled) {
    fit.spilled = std::move(again);
    fit.rx = SolveRadius(c, probe, requests, fit.spilled, std::min(floor, fit.rx), fit.rx);
  }
  return fit;
}

PieSolver::Trial PieSolver::Place(const PieCandidate& c, const LineLimits& limits) const {
  FittedBoxes boxes;
  boxes.fit = FitBoxes(c, limits, boxes.requests, boxes.probe);
  return Place(c, limits, std::move(boxes));
}

PieSolver::Trial PieSolver::Place(const PieCandidate& c, const LineLimits& limits,
                                  FittedBoxes boxes) const {
  Trial t;
  t.candidate = c;
  t.limits = limits;
  t.requests = std::move(boxes.requests);
  PieGeom& probe = boxes.probe;
  const Fit& fit = boxes.fit;
  SizeAndPlace(plan_, probe, fit.rx, QPointF(0, 0));
  const QRectF body = probe.footprint.translated(-probe.center);
  QRectF bounds = body;
  if (!fit.spilled.empty()) {
    const auto [top, bottom] = LabelColumn(probe, c.room);
    bounds = PlanRing(probe, t.requests, fit.spilled, top, bottom, Stacked(c)).bounds;
  }
  ++ThreadLayoutCounts().pieLayouts;
  const bool labels = c.arrangement != LabelArrangement::None;
  t.pie = PieBody(plan_, fit.rx, CentreFor(plan_, bounds, body, c.room), labels, t.requests);
  if (!t.requests.empty()) {
    MeasureLabels(t.pie, t.requests, WrapWidth(c), limits, *plan_.widths);
    PlaceLabels(t.pie, t.requests, c.room, backdrop_, obstacles_, Stacked(c));
  }
  t.outcome = Judge(t);
  return t;
}

LayoutOutcome PieSolver::Judge(const Trial& t) const {
  LayoutOutcome o;
  const PieGeom& pie = t.pie;
  o.rx = pie.rx;
  o.largest = FitRadius(plan_.shape, plan_.area.width(), plan_.area.height());
  o.valid = t.candidate.room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pie.footprint) &&
            !(cornerLegend_ && pie.rx > 0 && Covers(plan_.shape, pie.footprint, *cornerLegend_));
  o.labelsOn = !plan_.labelled || t.candidate.arrangement != LabelArrangement::None;
  for (const LabelGeom& l : pie.labels) {
    (l.shortened ? o.shortened : o.whole) += 1;
    if (l.outside)
      o.leaderLength += QLineF(l.rimPoint, l.elbow).length() + QLineF(l.elbow, l.end).length();
  }
  o.dropped = t.requests.size() - std::min(t.requests.size(), pie.labels.size());
  return o;
}

void PieSolver::Refine(Trial& best) const {
  std::vector<std::pair<std::size_t, int>> wrapped;  // value index, lines
  for (const LabelRequest& q : best.requests)
    if (q.wrapped) wrapped.emplace_back(best.pie.slices[q.sliceIndex].index, int(q.outsideLines.size()));
  if (wrapped.empty() || wrapped.size() > kMaxRefinedLabels) return;
  // Three lines go to two first, then any to one, each where the pie stays
  // as large and no label is cut short for it.
  auto tryFewer = [&](std::size_t index, std::vector<std::size_t> LineLimits::*list) {
    LineLimits limits = best.limits;
    auto& v = limits.*list;
    v.insert(std::lower_bound(v.begin(), v.end(), index), index);
    Trial t = Place(best.candidate, limits);
    if (LayoutScorer::NoWorse(t.outcome, best.outcome)) best = std::move(t);
  };
  for (const auto& [index, count] : wrapped)
    if (count > 2) tryFewer(index, &LineLimits::twoLines);
  for (const auto& [index, count] : wrapped) tryFewer(index, &LineLimits::oneLine);
}

PieLayout PieSolver::Solve() {
  // The labels the pie asks for, to list the candidates.
  std::vector<LabelRequest> asked;
  PieBody(plan_, FitRadius(plan_.shape, plan_.area.width(), plan_.area.height()), QPointF(0, 0), true,
          asked);
  const std::vector<PieCandidate> candidates =
      PieCandidateList::For(plan_.area, cornerLegend_, moreRooms_, asked.size());

  // Fit every candidate's boxes: the radius each one's labels leave. A
  // candidate whose labels come out as an earlier one's in the same room
  // would be the same layout and is left out.
  struct Fitted {
    std::size_t candidate;
    FittedBoxes boxes;
  };
  std::vector<Fitted> fitted;
  std::vector<QString> seen;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const PieCandidate& c = candidates[i];
    const LineLimits limits{c.maxLines, {}, {}};
    std::vector<LabelRequest> requests;
    PieGeom probe;
    if (c.arrangement != LabelArrangement::None) {
      probe = PieBody(plan_, FitRadius(plan_.shape, c.room.width(), c.room.height()), QPointF(0, 0),
                      true, requests);
      MeasureLabels(probe, requests, WrapWidth(c), limits, *plan_.widths);
      const QString sig = QString::number(c.room.x()) + ',' + QString::number(c.room.y()) + ',' +
                          QString::number(c.room.width()) + ',' + QString::number(c.room.height()) +
                          Signature(c, requests);
      if (std::find(seen.begin(), seen.end(), sig) != seen.end()) continue;
      seen.push_back(sig);
    }
    FittedBoxes boxes;
    boxes.fit = FitBoxes(c, limits, requests, probe);
    boxes.requests = std::move(requests);
    boxes.probe = std::move(probe);
    fitted.push_back({i, std::move(boxes)});
  }
  // Place them, largest pie first: once the best placed one is valid,
  // reads and drops no label, a candidate whose pie is clearly smaller
  // cannot beat it, and the rest are left unplaced.
  std::stable_sort(fitted.begin(), fitted.end(), [&](const Fitted& a, const Fitted& b) {
    const bool labelsA = candidates[a.candidate].arrangement != LabelArrangement::None;
    const bool labelsB = candidates[b.candidate].arrangement != LabelArrangement::None;
    if (labelsA != labelsB) return labelsA;
    return a.boxes.fit.rx > b.boxes.fit.rx;
  });
  std::optional<Trial> best;
  for (Fitted& f : fitted) {
    const PieCandidate& c = candidates[f.candidate];
    if (best && LayoutScorer::Settled(best->outcome)) {
      // Labels are given up only for a pie that would not read with them.
      if (c.arrangement == LabelArrangement::None && plan_.labelled) break;
      LayoutOutcome bound = best->outcome;
      bound.rx = f.boxes.fit.rx;
      if (best->outcome.dropped == 0 && LayoutScorer::ClearlySmaller(bound, best->outcome)) break;
    }
    Trial t = Place(c, LineLimits{c.maxLines, {}, {}}, std::move(f.boxes));
    if (!best || LayoutScorer::Better(t.outcome, best->outcome)) best = std::move(t);
  }
  if (!best) return {};
  Refine(*best);
  return {std::move(best->pie), best->outcome};
}

}  // namespace rmc
