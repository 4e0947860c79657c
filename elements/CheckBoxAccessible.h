#pragma once
// What screen readers see of a check box that answers on its whole
// rectangle (WholeRectCheckBox): a check box with its caption and state,
// the toggle action, and as its extent the rectangle that takes the press.
// Qt's own interface gives only the square and caption, so a reader that
// clicks by extents would miss the rest.

#include "LabelledAccessible.h"

class QCheckBox;

class CheckBoxAccessible : public LabelledAccessible {
 public:
  explicit CheckBoxAccessible(QCheckBox* box);

  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 protected:
  QString ShownText() const override;

 private:
  QCheckBox* Box() const;
};
