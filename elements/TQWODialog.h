#pragma once
// The open-file dialog element. By default it accepts any typed name: the
// file need not exist and the name is not checked.

#include "TQWFileDialog.h"

class TQWODialog : public TQWFileDialog {
 public:
  TQWODialog();
};
