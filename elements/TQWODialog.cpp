/*
 * Sets up the shared file dialog with false and no option bits.
 */
#include "TQWODialog.h"

TQWODialog::TQWODialog() : TQWFileDialog(false) { Options = 0; }
