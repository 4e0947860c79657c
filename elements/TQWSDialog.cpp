/*
 * Sets up the shared file dialog with true and two option bits.
 */
#include "TQWSDialog.h"

TQWSDialog::TQWSDialog() : TQWFileDialog(true) { Options = kAskBeforeOverwrite | kFolderMustExist; }
