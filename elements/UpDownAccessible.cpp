#include "UpDownAccessible.h"

#include <QPointer>
#include <cstdlib>

#include "UpDownArrows.h"

UpDownAccessible::UpDownAccessible(UpDownArrows* arrows)
    : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

UpDownArrows* UpDownAccessible::Arrows() const { return static_cast<UpDownArrows*>(widget()); }

QString UpDownAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(Arrows()->Position());
  return QAccessibleWidget::text(t);
}

void* UpDownAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant UpDownAccessible::currentValue() const { return Arrows()->Position(); }

void UpDownAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const int wanted = value.toInt(&ok);
  if (!ok) return;
  // Each step is a step of the arrows (the program hears of every one); a
  // step that does not move ends the walk, so it ends at the range's ends,
  // and so does one that would pass the value.
  const QPointer<UpDownArrows> arrows = Arrows();
  while (arrows && arrows->Position() != wanted) {
    const bool up = wanted > arrows->Position();
    const long long distance = std::llabs(static_cast<long long>(wanted) - arrows->Position());
    if (distance < arrows->Increment() || !arrows->StepOnce(up)) break;
  }
}

QVariant UpDownAccessible::maximumValue() const { return Arrows()->Maximum(); }
QVariant UpDownAccessible::minimumValue() const { return Arrows()->Minimum(); }
QVariant UpDownAccessible::minimumStepSize() const { return Arrows()->Increment(); }

QStringList UpDownAccessible::actionNames() const {
  return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
}

void UpDownAccessible::doAction(const QString& actionName) {
  if (actionName == QAccessibleActionInterface::increaseAction()) {
    Arrows()->StepOnce(true);
  } else if (actionName == QAccessibleActionInterface::decreaseAction()) {
    Arrows()->StepOnce(false);
  }
}
