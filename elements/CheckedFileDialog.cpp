/*
 * Lets a file dialog close only when the chosen path passes the pathMustExist and fileMustExist
 * checks. On a failed check accept warns and returns, which leaves the dialog open; otherwise
 * QFileDialog finishes the job.
 */
#include "CheckedFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "SingleLineGuard.h"

CheckedFileDialog::CheckedFileDialog(QWidget* parent) : QFileDialog(parent) {
  // Has to come before the findChild below, which looks for a line edit inside Qt's own dialog.
  setOption(QFileDialog::DontUseNativeDialog, true);
  // Lets names of files that do not exist through to accept, where the two flags decide.
  setFileMode(QFileDialog::AnyFile);
  // The file-name box is a one-line box like the program's own.
  if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) SingleLineGuard::Install(name);
}

void CheckedFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (!files.isEmpty()) {
    const QFileInfo chosen(files.first());
    // A folder skips both checks and is left to the base class.
    if (!chosen.isDir()) {
      // The folder is tested first, so a wrong path is reported as such and not as a missing file.
      if (pathMustExist && !QFileInfo(chosen.absolutePath()).isDir()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\nThe folder does not exist. Check the path.")
                                 .arg(QDir::toNativeSeparators(chosen.absoluteFilePath())));
        return;
      }
      if (fileMustExist && !chosen.exists()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\nFile not found. Check the file name.")
                                 .arg(QDir::toNativeSeparators(chosen.absoluteFilePath())));
        return;
      }
    }
  }
  QFileDialog::accept();
}
