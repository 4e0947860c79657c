#include "render/layout/pie/PieVariants.h"

#include <algorithm>

namespace rmc {

std::vector<PieRequest> PieVariants(const PiePlan& plan, const LayoutOutcome& first) {
  const PieRequest& asked = *plan.request;
  std::vector<PieRequest> out;
  if (!plan.labelled || asked.insideAllowed || asked.numbersOnly) return out;
  // The largest pie the room holds before a side legend took its part.
  const QRectF whole = asked.beforeLegend ? asked.beforeLegend->plot : plan.room;
  const double m = std::max(0.0, asked.margin);
  const double largest = FitRadius(plan.shape, whole.width() - 2 * m, whole.height() - 2 * m);
  if (first.rx >= LayoutScorer::kAmpleShare * largest) return out;
  // Without its labels the pie would be larger: they are the cause.
  const double bare = FitRadius(plan.shape, plan.area.width(), plan.area.height());
  if (!(first.rx < bare - LayoutScorer::kSameSizePixels) && !asked.beforeLegend) return out;
  if (plan.labelStyle.outside) {
    PieRequest inside = asked;
    inside.insideAllowed = true;
    out.push_back(inside);
  }
  const bool number = plan.labelStyle.value || plan.labelStyle.percent;
  if (asked.namesInLegend && plan.labelStyle.label && number && !asked.labelsFromLegend) {
    PieRequest numbers = asked;
    numbers.numbersOnly = true;
    out.push_back(numbers);
    if (plan.labelStyle.outside) {
      numbers.insideAllowed = true;
      out.push_back(numbers);
    }
  }
  return out;
}

}  // namespace rmc
