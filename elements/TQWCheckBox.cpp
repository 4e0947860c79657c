#include "TQWCheckBox.h"

#include "QtText.h"
#include "WholeRectCheckBox.h"

QWidget* TQWCheckBox::CreateControl(QWidget* parentWidget) {
  auto* box = new WholeRectCheckBox(parentWidget);
  box->setText(FromCp1251(Caption));
  box->setFocusPolicy(Qt::StrongFocus);
  // clicked comes from the user (mouse or Space) only, never from setChecked.
  QObject::connect(box, &QCheckBox::clicked, box, [this](bool on) {
    Checked = on;
    FireEvent(onCheck, TData::Integer(on ? 1 : 0));
  });
  return box;
}

void TQWCheckBox::ApplyColor() {
  TQWWin::ApplyColor();
  // The colour is the box's background; the check square stays window-white.
  if (QCheckBox* box = Box()) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, PlatformColorToQColor(clWindow));
    box->setPalette(pal);
  }
}

QCheckBox* TQWCheckBox::Box() const { return qobject_cast<QCheckBox*>(Control()); }

void TQWCheckBox::Init() {
  const bool fresh = !HasWindow();
  TQWWin::Init();
  if (fresh && Box()) Box()->setChecked(Checked);
}

bool TQWCheckBox::IsChecked() const { return Box() ? Box()->isChecked() : Checked; }

void TQWCheckBox::SetChecked(bool on) {
  Checked = on;
  if (QCheckBox* box = Box()) box->setChecked(on);
}
