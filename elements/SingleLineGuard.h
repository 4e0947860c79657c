#pragma once
// Keeps a one-line edit box to one line, as a single-line box of the
// described platform does: text that arrives with line breaks (a paste, a
// drop, an input method's commit, a text set by a link) keeps what comes
// before its first CR or LF, and the box never holds either character.
//
// It works as the box's validator, so the cut happens before the box reports
// the change: the box's text-changed signal fires once, with the cut text.

#include <QValidator>

class QLineEdit;

class SingleLineGuard : public QValidator {
 public:
  // Guards `box` for the rest of its life; the box owns the guard. Set it
  // up before the box gets its first text.
  static void Install(QLineEdit* box);

  // The text a change from `before` to `after` leaves, with the caret at
  // `caret` (the end of what was inserted, as a box puts it): the inserted
  // part is cut at its first line break; the text around it stays. `caret`
  // comes back at the end of what was kept.
  static QString KeepFirstLine(const QString& before, const QString& after, int& caret);

  State validate(QString& input, int& pos) const override;

 private:
  explicit SingleLineGuard(QLineEdit* box);

  // The box's text as the guard last let it through.
  mutable QString accepted_;
};
