/*
 * Answers a reader about one slice by going from the guarded control pointer to the chart's
 * interface on each call, so once the control is destroyed the answers turn null, empty or
 * invisible.
 */
#include "SliceAccessible.h"

#include "ChartAccessible.h"

SliceAccessible::SliceAccessible(QWidget* chartControl, int index)
    : control_(chartControl), index_(index) {}

bool SliceAccessible::isValid() const {
  // The count is asked afresh: when a chart shrinks from five slices to three, indices 3 and 4 are
  // invalid at once.
  const QAccessibleInterface* chart = parent();
  return chart && index_ < chart->childCount();
}

QWindow* SliceAccessible::window() const {
  return control_ ? control_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SliceAccessible::parent() const {
  return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
}

QString SliceAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  const auto* chart = dynamic_cast<const ChartAccessible*>(parent());
  return chart ? chart->SliceName(index_) : QString();
}

QRect SliceAccessible::rect() const {
  const QAccessibleInterface* chart = parent();
  return chart ? chart->rect() : QRect();
}

QAccessible::State SliceAccessible::state() const {
  QAccessible::State s;
  s.readOnly = true;
  s.invisible = !control_ || !control_->isVisible();
  return s;
}
