#include "SingleLineGuard.h"

#include <QLineEdit>
#include <algorithm>

namespace {
bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

qsizetype FirstLineBreak(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) return i;
  }
  return -1;
}
}  // namespace

SingleLineGuard::SingleLineGuard(QLineEdit* box) : QValidator(box), accepted_(box->text()) {}

void SingleLineGuard::Install(QLineEdit* box) { box->setValidator(new SingleLineGuard(box)); }

QString SingleLineGuard::KeepFirstLine(const QString& before, const QString& after, int& caret) {
  if (FirstLineBreak(after) < 0) return after;
  const qsizetype size = after.size();
  const qsizetype end = std::clamp<qsizetype>(caret, 0, size);
  // What follows the caret is what was there before the insertion.
  qsizetype tail = 0;
  while (tail < size - end && tail < before.size() &&
         after[size - 1 - tail] == before[before.size() - 1 - tail]) {
    ++tail;
  }
  qsizetype head = 0;
  while (head < size - tail && head < before.size() - tail && after[head] == before[head]) ++head;
  const QString inserted = after.mid(head, size - tail - head);
  const qsizetype cut = FirstLineBreak(inserted);
  QString kept = after.left(head) + (cut < 0 ? inserted : inserted.left(cut));
  caret = static_cast<int>(kept.size());
  kept += after.right(tail);
  // Only a text that held a break before the guard came could still hold
  // one around the insertion; the box keeps its first line of that too.
  if (const qsizetype left = FirstLineBreak(kept); left >= 0) {
    kept.truncate(left);
    caret = std::min(caret, static_cast<int>(left));
  }
  return kept;
}

QValidator::State SingleLineGuard::validate(QString& input, int& pos) const {
  input = KeepFirstLine(accepted_, input, pos);
  accepted_ = input;
  return Acceptable;
}
