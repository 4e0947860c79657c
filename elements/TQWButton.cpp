#include "TQWButton.h"

#include "CopyValue.h"
#include "QtText.h"
#include "WrapPushButton.h"

QWidget* TQWButton::CreateControl(QWidget* parentWidget) {
  auto* button = new WrapPushButton(parentWidget);
  button->setText(FromCp1251(Caption));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QPushButton::clicked, button,
                   [this] { FireEvent(onClick, CopyValue(Value)); });
  return button;
}

void TQWButton::ApplyColor() {
  TQWWin::ApplyColor();
  if (QWidget* button = Control()) {
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, PlatformColorToQColor(Color));
    button->setPalette(pal);
    // The style paints the face itself; a filled background would show
    // square corners around a rounded face.
    button->setAutoFillBackground(false);
  }
}
