#include "render/layout/pie/LabelText.h"

#include <algorithm>
#include <cmath>

namespace rmc {
namespace {

QString Number(double v) {
  const double a = std::fabs(v);
  if (a != 0 && (a >= 1e9 || a < 1e-3)) return QString::number(v, 'g', 4);
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}

QString Percent(double v, double sum) {
  const double p = sum > 0 ? v / sum * 100.0 : 0.0;
  QString s = QString::number(p, 'f', 1);
  if (s.endsWith(QLatin1String(".0"))) s.chop(2);
  return s + QLatin1Char('%');
}


}  // namespace

QString LabelText(const LabelStyle& s, double value, double sum, const QString& name) {
  QString number;
  if (s.value && s.percent) number = Number(value) + QStringLiteral(" (") + Percent(value, sum) + ')';
  else if (s.value) number = Number(value);
  else if (s.percent) number = Percent(value, sum);
  if (!s.label || name.isEmpty()) return number;
  if (number.isEmpty()) return name;
  return name + QStringLiteral(": ") + number;
}

bool WantsLabel(double spanDegrees) { return spanDegrees >= 0.5; }
int LineLimits::For(std::size_t valueIndex) const {
  if (std::binary_search(oneLine.begin(), oneLine.end(), valueIndex)) return 1;
  if (std::binary_search(twoLines.begin(), twoLines.end(), valueIndex)) return std::min(2, maxLines);
  return maxLines;
}

void MeasureLabels(const PieGeom& pie, std::vector<LabelRequest>& requests, double wrapWidth,
                   const LineLimits& limits, TextWidths& widths) {
  auto widthOf = [&](const QString& t) { return widths.Of(t) + 2; };
  // A break between two lines never parts a number from the word before it
  // ("Item" over "8: 8%") other than the value from its name ("Item 8:" over "8%").
  auto breakable = [](const QString& before, const QString& after) {
    return !before.isEmpty() && !after.isEmpty() &&
           !(after.front().isDigit() && !before.endsWith(QLatin1Char(':')));
  };
  for (LabelRequest& q : requests) {
    q.width = 0;
    for (const QString& line : q.lines) q.width = std::max(q.width, widthOf(line));
    q.outsideLines = q.lines;
    q.outsideWidth = q.width;
    q.wrapped = false;
    const int maxLines = limits.For(pie.slices[q.sliceIndex].index);
    // A text with breaks of its own keeps them, and only them.
    if (q.lines.size() != 1 || q.width <= wrapWidth || maxLines < 2) continue;
    const QString& text = q.lines.front();
    std::vector<qsizetype> spaces;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1))
      spaces.push_back(at);
    // The break that leaves the wider line narrowest.
    for (qsizetype at : spaces) {
      const QString a = text.left(at), b = text.mid(at + 1).trimmed();
      if (!breakable(a, b)) continue;
      const double w = std::max(widthOf(a), widthOf(b));
      if (w < q.outsideWidth) {
        q.outsideWidth = w;
        q.outsideLines = QStringList{a, b};
        q.wrapped = true;
      }
    }
    // Three lines only where two are still too wide.
    if (maxLines < 3 || q.outsideWidth <= wrapWidth) continue;
    for (std::size_t i = 0; i < spaces.size(); ++i)
      for (std::size_t j = i + 1; j < spaces.size(); ++j) {
        const QString a = text.left(spaces[i]);
        const QString b = text.mid(spaces[i] + 1, spaces[j] - spaces[i] - 1).trimmed();
        const QString c = text.mid(spaces[j] + 1).trimmed();
        if (!breakable(a, b) || !breakable(b, c)) continue;
        const double w = std::max({widthOf(a), widthOf(b), widthOf(c)});
        if (w < q.outsideWidth) {
          q.outsideWidth = w;
          q.outsideLines = QStringList{a, b, c};
          q.wrapped = true;
        }
      }
  }
}

}  // namespace rmc
