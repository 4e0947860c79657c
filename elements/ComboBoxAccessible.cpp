/*
 * Describes a drop-down list to screen readers: the current text as its value, the popup's view as
 * its one child, and two actions that open or close the list. All answers are read from the box
 * when asked, so nothing here needs updating.
 */
#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
    : LabelledAccessible(box, QAccessible::ComboBox) {}

QComboBox* ComboBoxAccessible::Box() const { return static_cast<QComboBox*>(widget()); }

QString ComboBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Box()->currentText();
  return LabelledAccessible::text(t);
}

QString ComboBoxAccessible::ShownText() const { return Box()->currentText(); }

QAccessible::State ComboBoxAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  const bool open = Box()->view() && Box()->view()->isVisible();
  s.expandable = true;
  // Exactly one of expanded and collapsed is set, following the popup's visibility.
  s.expanded = open;
  s.collapsed = !open;
  return s;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
  // This must agree with indexOfChild: the view is child 0, and anything else gives -1 there.
  if (index != 0 || !Box()->view()) return nullptr;
  return QAccessible::queryAccessibleInterface(Box()->view());
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && Box()->view() && child->object() == Box()->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void ComboBoxAccessible::doAction(const QString& actionName) {
  if (actionName != QAccessibleActionInterface::showMenuAction() &&
      actionName != QAccessibleActionInterface::pressAction()) {
    return;
  }
  QComboBox* box = Box();
  // Both actions do the same: they close an open list and open a closed one.
  if (box->view() && box->view()->isVisible()) {
    box->hidePopup();
  } else {
    box->showPopup();
  }
}
