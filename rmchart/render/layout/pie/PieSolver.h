#pragma once
// One pie laid out by one solver, in named phases: list the candidates
// (PieCandidateList), measure each one's labels on a probe pie at the
// largest radius its room holds, fit them (the largest pie its labels leave
// room for, never below the floor), place the pie and its labels at that
// radius, judge each placed one (LayoutScorer), and refine the winner once
// (labels the layout broke into lines take fewer where the pie stays as
// large).

#include <QRectF>
#include <deque>
#include <vector>

#include "render/geometry/ChartGeometry.h"
#include "render/layout/pie/LabelText.h"
#include "render/layout/pie/LayoutScorer.h"
#include "render/layout/pie/PieCandidateList.h"
#include "render/layout/pie/PiePlan.h"

namespace rmc {

// The pie as the solver judged best, with that judgement.
struct SolvedPie {
  PieGeom pie;
  LayoutOutcome outcome;
};

// The pie that `request` asks for, laid out in `room`.
SolvedPie SolvePie(const PieRequest& request, const QRectF& room);

class PieSolver {
 public:
  explicit PieSolver(const PiePlan& plan);

  SolvedPie Solve();

 private:
  // One candidate on its way through the phases. Measured: `requests`
  // measured on `pie`, a probe at the largest radius the room holds.
  // Fitted: `rx`, the radius at which they fit, and `spilled`, which of
  // them stand outside there. Placed: `pie` at that radius with its labels,
  // and its `outcome`.
  struct Trial {
    PieCandidate candidate;
    LineLimits limits;
    std::vector<LabelRequest> requests;
    PieGeom pie;
    double rx = 0;
    std::vector<std::size_t> spilled;
    LayoutOutcome outcome;
  };

  // The body at radius `rx` about the origin, with its labels' requests
  // unmeasured: the probe every candidate of a room of that size starts
  // from, made once however many candidates share it.
  struct Probe {
    double rx = 0;
    bool labelled = false;
    PieGeom pie;
    std::vector<LabelRequest> requests;
  };
  const Probe& ProbeAt(double rx, bool labelled) const;

  Trial Measure(const PieCandidate& c, const LineLimits& limits) const;
  void Fit(Trial& t) const;
  void Place(Trial& t) const;
  LayoutOutcome Judge(const Trial& t) const;
  void Refine(Trial& best) const;

  double WrapWidth(const PieCandidate& c) const;
  double SolveRadius(const PieCandidate& c, PieGeom pie, const std::vector<LabelRequest>& requests,
                     const std::vector<std::size_t>& spilled, double lo, double hi) const;

  const PiePlan& plan_;
  std::vector<QRectF> obstacles_;  // boxes the labels keep off, the legend among them
  mutable std::deque<Probe> probes_;  // a deque: a probe handed out stays where it is
};

}  // namespace rmc
