#include "CheckedFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

CheckedFileDialog::CheckedFileDialog(QWidget* parent) : QFileDialog(parent) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::AnyFile);
}

void CheckedFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (!files.isEmpty()) {
    const QFileInfo chosen(files.first());
    if (!chosen.isDir()) {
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
