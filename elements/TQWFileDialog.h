#pragma once
// The common part of the open-file and save-file dialog elements: no window
// until first used; each doExecute shows the dialog modally to the active
// window and reports the chosen full path or the cancel.

#include <QPointer>
#include <string>

#include "Dispatch.h"
#include "TElement.h"

class CheckedFileDialog;
class QFileDialog;

// Option bits of the file dialogs.
enum FileDialogOption : uint32_t {
  kAskBeforeOverwrite = 1,  // save dialogs: confirm replacing an existing file
  kFolderMustExist = 2,     // the chosen name's folder must exist
  kFileMustExist = 4,       // the chosen file must exist
};

class TQWFileDialog : public TElement {
 public:
  ~TQWFileDialog() override;

  std::string Title;       // Windows-1251
  std::string Filter;      // "description|pattern|..."
  std::string InitialDir;  // "." or empty: the current folder
  std::string FileName;    // the initial file name, unless the pull gives another
  uint32_t Options = 0;    // FileDialogOption bits

  // The full path of the chosen file (string), when the user confirms.
  TEventLink onExecute;
  // Null, when the user cancels.
  TEventLink onCancel;
  // The file-name data point pulled for the initial file name.
  TEventLink FileNameData;

  // Shows the dialog (made on the first call, reused after).
  void doExecute(TData& value, uint16_t index);

  // The platform dialog, or null before the first doExecute.
  QFileDialog* Dialog() const;

 protected:
  explicit TQWFileDialog(bool saving) : saving_(saving) {}

 private:
  CheckedFileDialog* MakeDialog();

  bool saving_;
  QPointer<CheckedFileDialog> dialog_;
};
QW_METHOD_INDEX(&TQWFileDialog::doExecute, 0);
