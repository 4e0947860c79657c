#pragma once
// One pie laid out by one solver, in named phases: list the candidates
// (PieCandidateList), fit each one's boxes (the largest pie its labels
// leave room for, never below the floor), place them (the pie and its
// labels at that size, once), judge each (LayoutScorer), and refine the
// winner once (labels the layout broke into lines take fewer where the
// pie stays as large).

#include <QRectF>
#include <optional>
#include <vector>

#include "render/layout/pie/LabelLayout.h"
#include "render/layout/pie/LayoutScore.h"
#include "render/layout/pie/PieBody.h"
#include "render/layout/pie/PieCandidates.h"

namespace rmc {

// The floor: outside labels never squeeze a pie below this radius, the
// larger of 40 % of the largest pie its room holds and 33 px (a pie of
// 0.55 of a 120 px chart), unless the room holds no larger one. Below it the
// labels are shortened, moved inside or left out instead.
inline constexpr double kPieFloorShare = 0.4;
inline constexpr double kPieFloorRadius = 33;
double PieFloor(double largestRadius);

class PieSolver {
 public:
  // `obstacles`: boxes the labels keep off; `legend`: a legend box the pie
  // itself keeps clear of; `moreRooms`: rooms beyond the plan's area.
  PieSolver(const PiePlan& plan, std::vector<QRectF> obstacles, std::optional<QRectF> legend,
            std::vector<QRectF> moreRooms, Backdrop backdrop);

  PieLayout Solve();

 private:
  struct Trial {
    PieCandidate candidate;
    LineLimits limits;
    PieGeom pie;
    std::vector<LabelRequest> requests;
    LayoutOutcome outcome;
  };
  // The radius at which the candidate's labels fit in its room, and which of
  // them stand outside there.
  struct Fit {
    double rx = 0;
    std::vector<std::size_t> spilled;
  };

  // A candidate's fit with the labels and the probe pie it was found with,
  // as placing it goes on from them.
  struct FittedBoxes {
    Fit fit;
    std::vector<LabelRequest> requests;
    PieGeom probe;
  };

  Fit FitBoxes(const PieCandidate& c, const LineLimits& limits, std::vector<LabelRequest>& requests,
               PieGeom& probe) const;
  Trial Place(const PieCandidate& c, const LineLimits& limits) const;
  // Places a candidate from its fit under the same limits.
  Trial Place(const PieCandidate& c, const LineLimits& limits, FittedBoxes boxes) const;
  LayoutOutcome Judge(const Trial& t) const;
  void Refine(Trial& best) const;

  double WrapWidth(const PieCandidate& c) const;
  double SolveRadius(const PieCandidate& c, PieGeom pie, const std::vector<LabelRequest>& requests,
                     const std::vector<std::size_t>& spilled, double lo, double hi) const;

  const PiePlan& plan_;
  std::vector<QRectF> obstacles_;
  std::optional<QRectF> cornerLegend_;
  std::vector<QRectF> moreRooms_;
  Backdrop backdrop_;
};

}  // namespace rmc
