#pragma once
// The accessible interface of a control named, as screen readers look for
// a name, by its accessible name, else by the caption of the label tied to
// it, else by what it shows itself (a check box's caption, a drop-down
// list's current item).

#include <QAccessibleWidget>

class LabelledAccessible : public QAccessibleWidget {
 public:
  LabelledAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text t) const override;

 protected:
  // What the control shows, its name when nothing else names it.
  virtual QString ShownText() const = 0;
};
