/*
 * Turns a slice's value and name into label text, then works out how that text breaks into lines
 * and how it shrinks to a given room. MeasureLabels fills the widths and line breaks of each
 * request, and ShortenKeepingNumber later cuts laid-out lines down, finding the number again by
 * matching it from the end of the text. Both add two pixels to a text's advance, so widths
 * measured by one agree with the room tested by the other.
 */
#include "render/layout/pie/LabelText.h"

#include <algorithm>
#include <cmath>

#include "render/text/TextLines.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

QString Number(double v) {
  const double a = std::fabs(v);
  if (a != 0 && (a >= 1e9 || a < 1e-3)) return QString::number(v, 'g', 4);
  // Two decimals guarantee a point in the text, so dropping zeros cannot eat into the whole part:
  // 1200 goes from "1200.00" through "1200." to "1200".
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}

QString Percent(double v, double sum) {
  // A sum of zero or less gives 0% instead of a division by zero.
  const double p = sum > 0 ? v / sum * 100.0 : 0.0;
  QString s = QString::number(p, 'f', 1);
  if (s.endsWith(QLatin1String(".0"))) s.chop(2);
  return s + QLatin1Char('%');
}


}  // namespace

QString LabelNumber(const LabelStyle& s, double value, double sum) {
  if (s.value && s.percent) return Number(value) + QStringLiteral(" (") + Percent(value, sum) + ')';
  if (s.value) return Number(value);
  if (s.percent) return Percent(value, sum);
  return QString();
}

QString LabelText(const LabelStyle& s, double value, double sum, const QString& name) {
  const QString number = LabelNumber(s, value, sum);
  // An empty number or name also drops the ": ", so no separator is left dangling.
  if (!s.label || name.isEmpty()) return number;
  if (number.isEmpty()) return name;
  return name + QStringLiteral(": ") + number;
}

// Edits `lines` in place, so after a false return some may already be cut and `width` covers only
// part of them. `shortened` is only ever raised here; the caller sets its starting value.
bool ShortenKeepingNumber(const CachedFont& font, QStringList& lines, const QString& number,
                          double room, double& width, bool& shortened) {
  // The part of each line that belongs to the number: the end of the last
  // line, and of the lines before it where a break parted the number.
  std::vector<qsizetype> kept(std::size_t(lines.size()), 0);
  QString rest = number;
  for (qsizetype i = lines.size() - 1; i >= 0 && !rest.isEmpty(); --i) {
    const QString& line = lines[i];
    if (line.endsWith(rest)) {
      kept[std::size_t(i)] = rest.size();
      break;
    }
    // With "Item 8: 12" over "(8%)" and the number "12 (8%)", the last line is taken whole, the
    // rest becomes "12", and the line above keeps its last two characters.
    if (!rest.endsWith(line)) break;
    kept[std::size_t(i)] = line.size();
    rest = rest.chopped(line.size()).trimmed();
  }
  auto fits = [&](const QString& t) { return AdvanceOf(font, t) + 2 <= room; };
  width = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString& line = lines[i];
    const QString full = line;
    if (!fits(line)) {
      const QString tail = line.right(kept[std::size_t(i)]);
      QString head = line.left(line.size() - tail.size());
      if (tail.isEmpty()) {
        // A line of the name alone.
        line = ElidedOf(font, full, std::max(0.0, room - 2));
        if (line.isEmpty() || !ReadableShortening(line, full)) return false;
      } else {
        if (!fits(tail.trimmed())) return false;
        QString sep;
        while (!head.isEmpty() && (head.back() == QLatin1Char(' ') || head.back() == QLatin1Char(':'))) {
          sep.prepend(head.back());
          head.chop(1);
        }
        // The separator and number are paid for first: in a room of 60 with ": 8%" 20 wide, the
        // name gets 38.
        const QString name =
            head.isEmpty() ? QString() : ElidedOf(font, head, std::max(0.0, room - 2 - AdvanceOf(font, sep + tail)));
        if (head.isEmpty()) {
          line = tail.trimmed();
        } else {
          line = name + sep + tail;
          if (name.isEmpty() || !ReadableShortening(name, head) || !fits(line)) return false;
        }
      }
      shortened = shortened || line != full;
    }
    // Rounding up could pass the room, hence the cap: an advance of 57.6 in a room of 59.8 gives
    // 59.8, not 60.
    width = std::max(width, std::min(std::ceil(AdvanceOf(font, line)) + 2, room));
  }
  return true;
}

// Half a degree is about 0.14 percent of a full circle.
bool WantsLabel(double spanDegrees) { return spanDegrees >= 0.5; }
// Both lists must be sorted for the binary search; a slice in both gets one line.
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
    q.insideLines.clear();
    q.insideWidth = 0;
    // A text with breaks of its own keeps them, and only them.
    if (q.lines.size() != 1) continue;
    const QString& text = q.lines.front();
    std::vector<qsizetype> spaces;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1))
      spaces.push_back(at);
    // The narrowest two lines, for a slice that one line is too wide for.
    if (!q.forceOutside) {
      q.insideWidth = q.width;
      for (qsizetype at : spaces) {
        const QString a = text.left(at), b = text.mid(at + 1).trimmed();
        if (!breakable(a, b)) continue;
        const double w = std::max(widthOf(a), widthOf(b));
        // Strictly narrower, so insideLines stays empty when no break helps, and the earliest of
        // equal breaks wins.
        if (w < q.insideWidth) {
          q.insideWidth = w;
          q.insideLines = QStringList{a, b};
        }
      }
    }
    // Limits go by the value's index, which the slice carries, not by the slice's position in the
    // pie.
    const int maxLines = limits.For(pie.slices[q.sliceIndex].index);
    if (q.width <= wrapWidth || maxLines < 2) continue;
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
    // Tries every pair of spaces, and a pair must beat the best width so far. "Item 8: 12 (8%)"
    // has spaces at 4, 7 and 10; the pair 7 and 10 gives "Item 8:", "12" and "(8%)".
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
