#pragma once
// Other arrangements of a pie's labels, tried when the pie the solver found
// is under half the largest its room holds (the room before a docked legend
// took its side) and its labels are the cause: labels asked for outside
// stand on the slices they fit in, and, where a legend beside the pie shows
// the names, labels show their numbers alone. The one scoring rule
// (LayoutScorer) judges them against the first layout.

#include <QRectF>
#include <vector>

#include "render/layout/pie/LayoutScorer.h"
#include "render/layout/pie/PiePlan.h"

namespace rmc {

// The requests to try after `first` (the layout of `plan`), the likelier
// first; none where the pie is large enough or its labels are not the cause.
std::vector<PieRequest> PieVariants(const PiePlan& plan, const LayoutOutcome& first);

}  // namespace rmc
