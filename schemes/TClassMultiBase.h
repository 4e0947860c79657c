#pragma once
// Base of a scheme hosted by a container element: it knows its window (the
// main control) and the port through which the container talks to it.

#include "THostedScheme.h"

class TQWEditMulti;
class TQWWin;

class TClassMultiBase : public THostedScheme {
 public:
  TClassMultiBase();
  ~TClassMultiBase() override;

  // The scheme's window; set as the last step of construction.
  TQWWin* MainControl() const { return mainControl_; }
  // The port the creator function returns to the container.
  TQWEditMulti* Port() const { return port_; }

 protected:
  void SetMainControl(TQWWin* control) { mainControl_ = control; }
  void SetPort(TQWEditMulti* port) { port_ = port; }

 private:
  TQWWin* mainControl_ = nullptr;
  TQWEditMulti* port_ = nullptr;
};
