/*
 * Splits texts at their breaks in one pass, and judges shortened texts by the characters left
 * beside the ellipsis.
 */
#include "render/text/TextLines.h"

namespace rmc {
namespace {

// Letters a shortened text keeps, the ellipsis not counted, to read as its own.
constexpr qsizetype kReadableLetters = 4;

}  // namespace

QStringList TextLines(const QString& text) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      lines.push_back(line);
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      continue;
    }
    line.push_back(c == QLatin1Char('\t') ? QChar(QLatin1Char(' ')) : c);
  }
  // Text after the last break, even if empty: "a\n" gives "a" and "".
  lines.push_back(line);
  return lines;
}

QString OneLine(const QString& text) { return TextLines(text).join(QLatin1Char(' ')); }

bool ReadableShortening(const QString& shortened, const QString& full) {
  if (shortened == full) return true;
  // "Nort…" counts 4 and passes; "No…" counts 2.
  const qsizetype letters = shortened.size() - shortened.count(QChar(0x2026));
  return letters >= kReadableLetters;
}

}  // namespace rmc
