#pragma once
// The save-file dialog element. By default it asks before replacing a file
// and requires the chosen name's folder to exist.

#include "TQWFileDialog.h"

class TQWSDialog : public TQWFileDialog {
 public:
  TQWSDialog();
};
