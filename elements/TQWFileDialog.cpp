#include "TQWFileDialog.h"

#include <QApplication>
#include <QDir>

#include "CheckedFileDialog.h"
#include "FileFilter.h"
#include "QtText.h"

TQWFileDialog::~TQWFileDialog() {
  if (dialog_) delete dialog_.data();
}

QFileDialog* TQWFileDialog::Dialog() const { return dialog_.data(); }

CheckedFileDialog* TQWFileDialog::MakeDialog() {
  auto* dialog = new CheckedFileDialog(nullptr);
  dialog->setWindowTitle(FromCp1251(Title));
  dialog->setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !(Options & kAskBeforeOverwrite));
  dialog->pathMustExist = Options & kFolderMustExist;
  dialog->fileMustExist = Options & kFileMustExist;
  const QString dir = InitialDir.empty() || InitialDir == "." ? QDir::currentPath()
                                                               : FromCp1251(InitialDir);
  dialog->setDirectory(dir);
  const QStringList filters = NameFiltersFromFilter(Filter);
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  return dialog;
}

void TQWFileDialog::doExecute(TData& value, uint16_t /*index*/) {
  if (!dialog_) dialog_ = MakeDialog();
  QPointer<CheckedFileDialog> dialog = dialog_;

  dialog->selectFile(FromCp1251(PullString(value, FileNameData, FileName)));
  // Owned by whichever window is active now, so it is modal to that window.
  QWidget* owner = QApplication::activeWindow();
  // A drop-down list that has just closed can still count as active; the
  // window it drops from is the one the user works in.
  while (owner && owner->windowType() == Qt::Popup && owner->parentWidget()) {
    owner = owner->parentWidget()->window();
  }
  if (owner && owner->windowType() == Qt::Popup) owner = nullptr;
  if (owner == dialog) owner = nullptr;
  if (dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());

  const int result = dialog->exec();
  if (!dialog) return;  // the owner went while the dialog was open
  if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
    FireEvent(onExecute, TData::String(ToCp1251(dialog->selectedFiles().first())));
  } else {
    FireEvent(onCancel, TData::Null());
  }
}
