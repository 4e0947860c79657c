#include "render/text/TextLines.h"

#include <algorithm>
#include <cmath>

namespace rmc {
namespace {

double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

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
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      continue;
    }
    line.push_back(c == QLatin1Char('\t') ? QChar(QLatin1Char(' ')) : c);
  }
  lines.push_back(line);
  return lines;
}

QString OneLine(const QString& text) { return TextLines(text).join(QLatin1Char(' ')); }

bool ReadableShortening(const QString& shortened, const QString& full) {
  if (shortened == full) return true;
  const qsizetype letters = shortened.size() - shortened.count(QChar(0x2026));
  return letters >= kReadableLetters;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace rmc
