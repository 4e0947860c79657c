#include "LabelledAccessible.h"

QString LabelledAccessible::text(QAccessible::Text t) const {
  // Qt's widget interface gives the accessible name or the label's caption.
  const QString own = QAccessibleWidget::text(t);
  if (t == QAccessible::Name && own.isEmpty()) return ShownText();
  return own;
}
