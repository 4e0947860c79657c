/*
 * Shows a check box to screen readers with its caption, its checked state and a single action,
 * toggling, done as a click.
 */
#include "CheckBoxAccessible.h"

#include <QCheckBox>

CheckBoxAccessible::CheckBoxAccessible(QCheckBox* box)
    : LabelledAccessible(box, QAccessible::CheckBox) {}

// The constructor accepts only a QCheckBox, so the cast holds.
QCheckBox* CheckBoxAccessible::Box() const { return static_cast<QCheckBox*>(widget()); }

QString CheckBoxAccessible::ShownText() const { return Box()->text(); }

QAccessible::State CheckBoxAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  // Read from the box at each query, so no copy can go stale.
  s.checked = Box()->isChecked();
  return s;
}

QStringList CheckBoxAccessible::actionNames() const {
  return {QAccessibleActionInterface::toggleAction()};
}

void CheckBoxAccessible::doAction(const QString& actionName) {
  // As a press: the box toggles and tells whoever listens, as for the user.
  if (actionName == QAccessibleActionInterface::toggleAction()) Box()->click();
}
