/*
 * Destroying a chart and detaching its widget share one repeatable teardown.
 */
#include "core/engine/ChartEntry.h"

namespace rmc {

ChartEntry::~ChartEntry() { DetachView(); }

void ChartEntry::DetachView() {
  QObject::disconnect(parentWatch);
  parentWatch = {};
  // Null once Qt has deleted the widget, making this a no-op.
  delete view.data();
  view.clear();
  owner.store(nullptr);
}

}  // namespace rmc
