#pragma once
// What screen readers see of a drop-down list: a combo box named by its
// accessible name or the label tied to it, whose value is the current item,
// with the list of items as its one child and the press that opens or
// closes it. Qt's own interface names a combo box on Linux by its current
// item alone, so a reader could not tell the boxes apart.

#include "LabelledAccessible.h"

class QComboBox;

class ComboBoxAccessible : public LabelledAccessible {
 public:
  explicit ComboBoxAccessible(QComboBox* box);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 protected:
  QString ShownText() const override;

 private:
  QComboBox* Box() const;
};
