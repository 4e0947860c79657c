#pragma once
// What screen readers see of a pair of up-down arrows: a spin button named
// by its accessible name or its label, whose value is the position, with
// the range and the step, and the actions "increase" and "decrease", each
// one step as a press on that arrow gives.

#include <QAccessibleWidget>

class UpDownArrows;

class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDownArrows* arrows);

  QAccessible::Role role() const override { return QAccessible::SpinBox; }
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The value: the position, read as the arrows hold it.
  QVariant currentValue() const override;
  // Steps towards `value`, one step at a time, each reported as an arrow's
  // step is; stops at the range's ends.
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  UpDownArrows* Arrows() const;
};
