/*
 * Gives Qt one factory that picks a special interface for up-down arrows, whole-rectangle check
 * boxes and drop-down lists that cannot be edited.
 */
#include "AccessibleKinds.h"

#include <QAccessible>
#include <QComboBox>

#include "CheckBoxAccessible.h"
#include "ComboBoxAccessible.h"
#include "UpDownAccessible.h"
#include "UpDownArrows.h"
#include "WholeRectCheckBox.h"

namespace {

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  // Asked once per object for each class of its hierarchy, the most derived first.
  if (auto* arrows = dynamic_cast<UpDownArrows*>(object)) return new UpDownAccessible(arrows);
  if (auto* box = dynamic_cast<WholeRectCheckBox*>(object)) return new CheckBoxAccessible(box);
  if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable()) {
    return new ComboBoxAccessible(box);
  }
  // Null leaves the object to Qt's other factories and its own interface.
  return nullptr;
}

}  // namespace

void InstallAccessibleKinds() {
  // The static's initialiser runs once, so repeated calls add no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}
