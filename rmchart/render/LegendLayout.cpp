/*
 * Lays out a legend from a text whose entries are parted by stars. BuildLegend counts the entries,
 * then stacks them in a column or flows them into centred rows, depending on the place, and ends
 * with a "+N more" count when the room runs out. It works with the box's top left corner at the
 * origin; MoveLegend then shifts the finished legend to its spot. The visible flag is set at the
 * end of either path, after the returns for a room too small to read the legend in.
 */
#include "LegendLayout.h"

#include <algorithm>
#include <cmath>

#include "Colors.h"
#include "ModelText.h"
#include "TextMeasures.h"

namespace rmc {
namespace {

constexpr double kPad = 5;      // inside the frame
constexpr double kGap = 5;      // swatch to text
constexpr double kItemGap = 12; // between entries of a row

// A shortened entry still reads as its own with a few letters before the
// ellipsis; a bare ellipsis or two letters do not.
bool Fragment(const QString& shortened, std::string_view piece) {
  // A shortened text needs five characters to pass, ellipsis included. An entry shown in full
  // passes at any length, since it is no shorter than its piece.
  return shortened.size() < 5 && shortened.size() < ModelText(piece).size();
}

QString MoreText(std::size_t hidden) {
  return QStringLiteral("+%1 more").arg(qulonglong(hidden));
}

}  // namespace

// The views point into text, which must outlive them.
std::vector<std::string_view> SplitLegendText(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < text.size() && out.size() < limit) {
    const std::size_t star = text.find('*', pos);
    if (star == std::string_view::npos) {
      out.push_back(text.substr(pos));
      break;
    }
    out.push_back(text.substr(pos, star - pos));
    pos = star + 1;
  }
  return out;
}

// Must agree with SplitLegendText, which adds no entry after a closing star: A*B and A*B* both
// count 2, while A**B counts 3 with an empty one between.
std::size_t CountLegendEntries(std::string_view text) {
  if (text.empty()) return 0;
  const auto stars = std::size_t(std::count(text.begin(), text.end(), '*'));
  return stars + (text.back() == '*' ? 0 : 1);
}

LegendGeom BuildLegend(const LegendModel& model, const std::vector<int32_t>& colors,
                       const QString& family, LegendPlace place, QSizeF maxSize) {
  LegendGeom g;
  g.place = place;
  g.frame = DecodeLegendFrame(model.style);
  g.bgColor = ColorFromValue(model.bgColor);
  g.textColor = ColorFromValue(model.textColor);
  g.font = FontKey{family, double(std::clamp(model.fontSize, 1, 72)), model.bold != 0};
  const std::size_t total = CountLegendEntries(model.text);
  if (total == 0 || maxSize.width() < 2 * kPad + 8 || maxSize.height() < 2 * kPad + 4) return g;

  const CachedFont& font = FontFor(g.font);
  const QFontMetricsF& fm = font.metrics;
  const double lineH = std::ceil(fm.height()) + 2;
  const double sw = std::max(4.0, std::round(fm.ascent() * 0.8));
  const double maxTextW = std::max(8.0, maxSize.width() - 2 * kPad - sw - kGap);
  auto entryAt = [&](std::string_view piece, std::size_t i, QPointF at, double textW) {
    LegendEntryGeom e;
    e.swatch = QRectF(at.x(), at.y() + (lineH - sw) / 2, sw, sw);
    e.textBox = QRectF(at.x() + sw + kGap, at.y(), textW, lineH);
    e.text = ElidedOf(font, ModelText(piece), maxTextW);
    e.color = SliceColor(colors, i);
    return e;
  };

  if (!IsHorizontal(place)) {
    const auto fit = std::size_t(std::max(0.0, (maxSize.height() - 2 * kPad) / lineH));
    if (fit == 0) return g;
    // The count of hidden entries takes a line of its own: 10 entries with room for 6 show 5 and
    // "+5 more".
    const std::size_t shown = total <= fit ? total : fit - 1;
    const auto pieces = SplitLegendText(model.text, shown);
    double textW = 0;
    std::vector<QString> texts;
    texts.reserve(pieces.size());
    for (auto p : pieces) {
      texts.push_back(ElidedOf(font, ModelText(p), maxTextW));
      // Too narrow to read its entries: no legend rather than fragments.
      if (Fragment(texts.back(), p)) return g;
      textW = std::max(textW, AdvanceOf(font, texts.back()));
    }
    if (shown < total) {
      g.moreText = MoreText(total - shown);
      if (AdvanceOf(font, g.moreText) > maxTextW + sw + kGap) return LegendGeom{};
      // The count starts under the swatches, so only its part beyond swatch and gap can widen the
      // text column.
      textW = std::max(textW, AdvanceOf(font, g.moreText) - sw - kGap);
    }
    textW = std::ceil(textW);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      g.entries.push_back(entryAt(pieces[i], i, QPointF(kPad, kPad + double(i) * lineH), textW));
      g.entries.back().text = texts[i];
    }
    double h = 2 * kPad + double(pieces.size()) * lineH;
    if (!g.moreText.isEmpty()) {
      g.moreBox = QRectF(kPad, h - kPad, sw + kGap + textW, lineH);
      h += lineH;
    }
    g.box = QRectF(0, 0, 2 * kPad + sw + kGap + textW, h);
    g.visible = !g.entries.empty() || !g.moreText.isEmpty();
    return g;
  }

  // Rows of entries, each row centred, as many rows as the height allows.
  const auto maxRows = std::size_t(std::max(0.0, (maxSize.height() - 2 * kPad) / lineH));
  if (maxRows == 0) return g;
  const double rowMax = maxSize.width() - 2 * kPad;
  std::vector<std::vector<LegendEntryGeom>> rows(1);
  std::vector<double> rowW(1, 0.0);
  std::size_t pos = 0, index = 0;
  const std::string_view text = model.text;
  // Walks the text piece by piece, because how many entries fit is known only once they are
  // measured; a long text is left as soon as the rows are full.
  while (index < total) {
    const std::size_t star = text.find('*', pos);
    const std::string_view piece =
        text.substr(pos, star == std::string_view::npos ? std::string_view::npos : star - pos);
    pos = star == std::string_view::npos ? text.size() : star + 1;
    LegendEntryGeom e = entryAt(piece, index, QPointF(0, 0), 0);
    if (Fragment(e.text, piece)) return LegendGeom{};
    const double w = sw + kGap + std::ceil(AdvanceOf(font, e.text));
    double& cur = rowW.back();
    const double need = cur == 0 ? w : cur + kItemGap + w;
    // With 100 to fill, two entries of 40 take 92 with the gap, and a third opens a new row. The
    // test of cur keeps the first entry of a row there whatever its width, so no blank row is put
    // before it.
    if (need > rowMax && cur > 0) {
      if (rows.size() == maxRows) break;
      rows.emplace_back();
      rowW.push_back(0.0);
    }
    // Taken afresh, as cur may refer to the row just closed or to storage that push_back has
    // moved.
    double& row = rowW.back();
    e.swatch.moveLeft(row == 0 ? 0 : row + kItemGap);
    row = (row == 0 ? 0 : row + kItemGap) + w;
    e.textBox = QRectF(e.swatch.right() + kGap, 0, w - sw - kGap, lineH);
    rows.back().push_back(e);
    ++index;
  }
  if (index < total) {
    // Make room for the count of what did not fit at the end of the last row.
    g.moreText = MoreText(total - index);
    const double mw = std::ceil(AdvanceOf(font, g.moreText));
    // Drops entries from the end until the count fits beside them; index goes down with each, so
    // it stays the number of entries shown.
    while (!rows.back().empty() && rowW.back() + kItemGap + mw > rowMax) {
      rows.back().pop_back();
      rowW.back() = rows.back().empty() ? 0 : rows.back().back().textBox.right();
      g.moreText = MoreText(total - --index);
    }
    if (mw > rowMax) return LegendGeom{};
    const double x = rowW.back() == 0 ? 0 : rowW.back() + kItemGap;
    g.moreBox = QRectF(x, 0, mw, lineH);
    rowW.back() = x + mw;
  }
  double boxW = 0;
  for (double w : rowW) boxW = std::max(boxW, w);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows were laid out from 0. Half the shortfall to the widest row centres this one: 120 in a
    // width of 200 moves by 40 plus the padding.
    const double dx = kPad + (boxW - rowW[r]) / 2;
    const double y = kPad + double(r) * lineH;
    for (auto& e : rows[r]) {
      e.swatch.translate(dx, y);
      e.textBox.translate(dx, y);
      g.entries.push_back(std::move(e));
    }
    if (r + 1 == rows.size() && !g.moreText.isEmpty()) g.moreBox.translate(dx, y);
  }
  if (rows.front().empty()) return LegendGeom{};  // a count of entries with none of them
  g.box = QRectF(0, 0, std::ceil(boxW + 2 * kPad), 2 * kPad + double(rows.size()) * lineH);
  g.visible = !g.entries.empty() || !g.moreText.isEmpty();
  return g;
}

void MoveLegend(LegendGeom& g, QPointF topLeft) {
  // Relative to where the box stands now, so a legend can be moved more than once.
  const QPointF d = topLeft - g.box.topLeft();
  g.box.translate(d);
  g.moreBox.translate(d);
  for (auto& e : g.entries) {
    e.swatch.translate(d);
    e.textBox.translate(d);
  }
}

}  // namespace rmc
