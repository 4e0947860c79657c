#include "TQWLabel.h"

#include <QLabel>

#include "QtText.h"

QWidget* TQWLabel::CreateControl(QWidget* parentWidget) {
  auto* label = new QLabel(parentWidget);
  label->setText(FromCp1251(Caption));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

void TQWLabel::ApplyBorder() {
  auto* label = qobject_cast<QLabel*>(Control());
  if (!label) return;
  if (Border == 0) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
  } else {
    // Flat labels and the label's own default have no edge.
    label->setFrameStyle(QFrame::NoFrame);
  }
}

void TQWLabel::Names(TQWWin* control) {
  named_ = control;
  TieToControl();
}

void TQWLabel::TieToControl() {
  auto* label = qobject_cast<QLabel*>(Control());
  if (!label || !named_ || !named_->Control()) return;
  // A buddy with no "&" in the caption gives no shortcut; Qt's accessible
  // controls take their name from the label that has them as buddy.
  label->setBuddy(named_->Control());
}

void TQWLabel::Init() {
  const bool fresh = !HasWindow();
  TQWWin::Init();
  TieToControl();
  QWidget* label = Control();
  if (!fresh || !label || !AutoSize) return;
  // The font is in place now, so the caption's size is known.
  const QSize fit = label->sizeHint();
  Width = fit.width();
  Height = fit.height();
  ApplyGeometry();
}
