#pragma once
// Qt's own (non-native) file dialog with the checks a file dialog may ask of
// the chosen name before it closes: the folder must exist, the file must
// exist. Qt asks before overwriting by itself in save mode. Its file-name box
// keeps a pasted name to its first line.

#include <QFileDialog>

class CheckedFileDialog : public QFileDialog {
 public:
  explicit CheckedFileDialog(QWidget* parent);

  bool pathMustExist = false;
  bool fileMustExist = false;

  void accept() override;
};
