/*
 * Keeps Position equal to what the arrows widget holds: steps report into it, and values set from
 * code are read back after the widget has taken them.
 */
#include "TQWUpDown.h"

#include "UpDownArrows.h"

QWidget* TQWUpDown::CreateControl(QWidget* parentWidget) {
  auto* arrows = new UpDownArrows(parentWidget);
  arrows->onStep = [this](int position) {
    Position = position;
    FireEvent(onPosition, TData::Integer(position));
  };
  return arrows;
}

UpDownArrows* TQWUpDown::Arrows() const { return static_cast<UpDownArrows*>(Control()); }

void TQWUpDown::Init() {
  const bool fresh = !HasWindow();
  TQWWin::Init();
  UpDownArrows* arrows = Arrows();
  // A repeated Init must not push the settings over the running state.
  if (!fresh || !arrows) return;
  arrows->SetRange(Min, Max);
  arrows->SetIncrement(Increment);
  // Needs the range first: 150 with Max 100 ends as 100.
  arrows->SetPosition(Position);
  Position = arrows->Position();
}

void TQWUpDown::SetPosition(int32_t position) {
  if (UpDownArrows* arrows = Arrows()) {
    arrows->SetPosition(position);
    Position = arrows->Position();
  } else {
    Position = position;
  }
}
