#include "render/layout/pie/PieSolver.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "render/layout/pie/LabelPlacement.h"
#include "render/layout/pie/LabelRing.h"
#include "render/layout/pie/LayoutCounts.h"
#include "render/layout/pie/PieBody.h"
#include "render/layout/pie/PieVariants.h"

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

// Which of a pie's candidates would lay its labels out as an earlier one
// did: the same room (to the precision of its printed coordinates), the
// same arrangement and the same outside lines for every label. Such a
// candidate gives the earlier one's layout and is not tried again. Each
// room's coordinates are printed once, however many candidates share it,
// and the labels' lines are joined into one buffer of the right size:
// building a text per candidate from scratch was a good part of laying out
// a small pie.
class SeenCandidates {
 public:
  // Whether a candidate in `room` with `arrangement` whose labels come out
  // as `requests` was met before; remembers it when not.
  bool SeenBefore(const QRectF& room, LabelArrangement arrangement,
                  const std::vector<LabelRequest>& requests) {
    const std::size_t printed = Printed(room);
    QString labels = JoinedLabels(requests);
    for (const Seen& s : seen_)
      if (s.room == printed && s.arrangement == arrangement && s.labels == labels) return true;
    seen_.push_back({printed, arrangement, std::move(labels)});
    return false;
  }

 private:
  struct Room {
    QRectF rect;
    std::size_t printed;  // into printed_
  };
  struct Seen {
    std::size_t room;  // into printed_: rooms printed alike are one
    LabelArrangement arrangement;
    QString labels;
  };

  // Every label's outside lines, each label after a unit separator, its
  // lines apart by record separators: texts that join alike are alike.
  static QString JoinedLabels(const std::vector<LabelRequest>& requests) {
    qsizetype length = 0;
    for (const LabelRequest& q : requests) {
      length += 1 + std::max<qsizetype>(0, q.outsideLines.size() - 1);
      for (const QString& line : q.outsideLines) length += line.size();
    }
    QString out;
    out.reserve(length);
    for (const LabelRequest& q : requests) {
      out += QChar(0x1F);
      for (qsizetype i = 0; i < q.outsideLines.size(); ++i) {
        if (i > 0) out += QChar(0x1E);
        out += q.outsideLines[i];
      }
    }
    return out;
  }

  std::size_t Printed(const QRectF& room) {
    for (const Room& r : rooms_)
      if (r.rect == room) return r.printed;
    const QString printed = QString::number(room.x()) + ',' + QString::number(room.y()) + ',' +
                            QString::number(room.width()) + ',' + QString::number(room.height());
    auto same = std::find(printed_.begin(), printed_.end(), printed);
    const std::size_t index = std::size_t(same - printed_.begin());
    if (same == printed_.end()) printed_.push_back(printed);
    rooms_.push_back({room, index});
    return index;
  }

  std::vector<Room> rooms_;
  std::vector<QString> printed_;
  std::vector<Seen> seen_;
};

// Whether two lists of label requests ask for the labels of the same
// slices, in the same order: then the measures of one serve the other.
bool SameLabels(const PieGeom& a, const std::vector<LabelRequest>& ra, const PieGeom& b,
                const std::vector<LabelRequest>& rb) {
  if (ra.size() != rb.size()) return false;
  for (std::size_t i = 0; i < ra.size(); ++i)
    if (a.slices[ra[i].sliceIndex].index != b.slices[rb[i].sliceIndex].index) return false;
  return true;
}

}  // namespace

SolvedPie SolvePie(const PieRequest& request, const QRectF& room) {
  PiePlan plan = PlanPie(request, room);
  TextWidths widths(FontFor(plan.labelFont));
  plan.widths = &widths;
  SolvedPie best = PieSolver(plan).Solve();
  // A pie its labels keep small: the arrangements that use the room better.
  for (const PieRequest& variant : PieVariants(plan, best.outcome)) {
    PiePlan other = PlanPie(variant, room);
    other.widths = &widths;
    SolvedPie tried = PieSolver(other).Solve();
    if (LayoutScorer::Better(tried.outcome, best.outcome)) best = std::move(tried);
  }
  return best;
}

PieSolver::PieSolver(const PiePlan& plan) : plan_(plan), obstacles_(plan.request->labelObstacles) {
  if (plan.request->avoid) obstacles_.push_back(*plan.request->avoid);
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

const PieSolver::Probe& PieSolver::ProbeAt(double rx, bool labelled) const {
  for (const Probe& p : probes_)
    if (p.rx == rx && p.labelled == labelled) return p;
  Probe& made = probes_.emplace_back();
  made.rx = rx;
  made.labelled = labelled;
  made.pie = PieBody(plan_, rx, QPointF(0, 0), labelled, made.requests);
  return made;
}

PieSolver::Trial PieSolver::Measure(const PieCandidate& c, const LineLimits& limits) const {
  Trial t;
  t.candidate = c;
  t.limits = limits;
  const double rxMax = FitRadius(plan_.shape, c.room.width(), c.room.height());
  t.rx = rxMax;
  const Probe& probe = ProbeAt(rxMax, c.arrangement != LabelArrangement::None);
  t.pie = probe.pie;
  t.requests = probe.requests;
  if (!t.requests.empty() && rxMax > 0)
    MeasureLabels(t.pie, t.requests, WrapWidth(c), limits, *plan_.widths);
  return t;
}

void PieSolver::Fit(Trial& t) const {
  const PieCandidate& c = t.candidate;
  PieGeom& probe = t.pie;
  const double rxMax = t.rx;
  if (t.requests.empty() || rxMax <= 0) return;
  const QRectF body = probe.footprint.translated(-probe.center);
  SizeAndPlace(plan_, probe, rxMax, CentreFor(plan_, body, body, c.room));
  t.spilled = SpilledLabels(probe, t.requests, obstacles_);
  if (t.spilled.empty()) return;
  const double floor = LayoutScorer::Floor(rxMax);
  t.rx = SolveRadius(c, probe, t.requests, t.spilled, floor, rxMax);
  // A smaller pie holds fewer labels inside: those spill too, once.
  SizeAndPlace(plan_, probe, t.rx, QPointF(0, 0));
  const QRectF smaller = probe.footprint;
  SizeAndPlace(plan_, probe, t.rx, CentreFor(plan_, smaller, smaller, c.room));
  std::vector<std::size_t> again = SpilledLabels(probe, t.requests, obstacles_);
  if (again != t.spilled) {
    t.spilled = std::move(again);
    t.rx = SolveRadius(c, probe, t.requests, t.spilled, std::min(floor, t.rx), t.rx);
  }
}

void PieSolver::Place(Trial& t) const {
  const PieCandidate& c = t.candidate;
  PieGeom& probe = t.pie;
  SizeAndPlace(plan_, probe, t.rx, QPointF(0, 0));
  const QRectF body = probe.footprint.translated(-probe.center);
  QRectF bounds = body;
  if (!t.spilled.empty()) {
    const auto [top, bottom] = LabelColumn(probe, c.room);
    bounds = PlanRing(probe, t.requests, t.spilled, top, bottom, Stacked(c)).bounds;
  }
  ++ThreadLayoutCounts().pieLayouts;
  // The body at its final radius: a smaller pie folds more thin slices, so
  // it is made anew; its labels keep the measures of the probe's where
  // they name the same slices.
  std::vector<LabelRequest> requests;
  PieGeom pie = PieBody(plan_, t.rx, CentreFor(plan_, bounds, body, c.room),
                        c.arrangement != LabelArrangement::None, requests);
  if (!requests.empty()) {
    if (SameLabels(pie, requests, probe, t.requests)) {
      for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::size_t slice = requests[i].sliceIndex;
        requests[i] = std::move(t.requests[i]);
        requests[i].sliceIndex = slice;
      }
    } else {
      MeasureLabels(pie, requests, WrapWidth(c), t.limits, *plan_.widths);
    }
    PlaceLabels(pie, requests, c.room, obstacles_, Stacked(c));
  }
  t.pie = std::move(pie);
  t.requests = std::move(requests);
  t.outcome = Judge(t);
}

LayoutOutcome PieSolver::Judge(const Trial& t) const {
  LayoutOutcome o;
  const PieGeom& pie = t.pie;
  o.rx = pie.rx;
  o.largest = FitRadius(plan_.shape, plan_.area.width(), plan_.area.height());
  const std::optional<QRectF>& legend = plan_.request->avoid;
  o.valid = t.candidate.room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pie.footprint) &&
            !(legend && pie.rx > 0 && Covers(plan_.shape, pie.footprint, *legend));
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
    Trial t = Measure(best.candidate, limits);
    Fit(t);
    Place(t);
    if (LayoutScorer::NoWorse(t.outcome, best.outcome)) best = std::move(t);
  };
  for (const auto& [index, count] : wrapped)
    if (count > 2) tryFewer(index, &LineLimits::twoLines);
  for (const auto& [index, count] : wrapped) tryFewer(index, &LineLimits::oneLine);
}

SolvedPie PieSolver::Solve() {
  // The labels the pie asks for, to list the candidates.
  std::vector<LabelRequest> asked;
  PieBody(plan_, FitRadius(plan_.shape, plan_.area.width(), plan_.area.height()), QPointF(0, 0), true,
          asked);
  const std::vector<PieCandidate> candidates = PieCandidateList::For(plan_, asked.size());

  // Measure and fit every candidate: the radius each one's labels leave. A
  // candidate whose labels come out as an earlier one's in the same room
  // would be the same layout and is left out.
  std::vector<Trial> fitted;
  SeenCandidates seen;
  for (const PieCandidate& c : candidates) {
    Trial t = Measure(c, LineLimits{c.maxLines, {}, {}});
    if (c.arrangement != LabelArrangement::None && seen.SeenBefore(c.room, c.arrangement, t.requests))
      continue;
    Fit(t);
    fitted.push_back(std::move(t));
  }
  // Place them, largest pie first: once the best placed one is valid,
  // reads and drops no label, a candidate whose pie is clearly smaller
  // cannot beat it, and the rest are left unplaced.
  std::stable_sort(fitted.begin(), fitted.end(), [](const Trial& a, const Trial& b) {
    const bool labelsA = a.candidate.arrangement != LabelArrangement::None;
    const bool labelsB = b.candidate.arrangement != LabelArrangement::None;
    if (labelsA != labelsB) return labelsA;
    return a.rx > b.rx;
  });
  std::optional<Trial> best;
  for (Trial& t : fitted) {
    if (best && LayoutScorer::Settled(best->outcome)) {
      // Labels are given up only for a pie that would not read with them.
      if (t.candidate.arrangement == LabelArrangement::None && plan_.labelled) break;
      LayoutOutcome bound = best->outcome;
      bound.rx = t.rx;
      if (best->outcome.dropped == 0 && LayoutScorer::ClearlySmaller(bound, best->outcome)) break;
    }
    Place(t);
    if (!best || LayoutScorer::Better(t.outcome, best->outcome)) best = std::move(t);
  }
  if (!best) return {};
  Refine(*best);
  return {std::move(best->pie), best->outcome};
}

}  // namespace rmc
