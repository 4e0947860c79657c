/*
 * Turns the star-separated legend text into a measured box of swatches and texts. BuildLegend
 * counts all entries first, then splits off only as many as the size limit could hold, shortens
 * them together and lays them out as one column or as centred rows. Entries left over are summed
 * up in a "+N more" text. `visible` is set last, so each early return yields a legend that is not
 * marked as shown. The geometry starts at the origin, and MoveLegend shifts it into place
 * afterwards.
 */
#include "render/layout/LegendLayout.h"

#include <algorithm>
#include <cmath>

#include "render/style/Colors.h"
#include "render/text/ModelText.h"
#include "render/text/TextLines.h"
#include "render/text/TextMeasures.h"

namespace rmc {
namespace {

constexpr double kPad = 5;      // inside the frame
constexpr double kGap = 5;      // swatch to text
constexpr double kItemGap = 12; // between entries of a row
constexpr double kWideSwatch = 1.8;  // a hatched swatch's width over its height
// A legend shows at least this many entries (or all it has), or none.
constexpr std::size_t kFewestEntries = 2;

QString MoreText(std::size_t hidden) {
  return QStringLiteral("+%1 more").arg(qulonglong(hidden));
}

// The entries' texts on one line, shortened to `width` at their ends, or in
// their middles where ends would make two different entries read alike.
// Empty when one of them would no longer read as its own.
std::vector<QString> ShortenedEntries(const CachedFont& font, const std::vector<QString>& full,
                                      double width) {
  std::vector<QString> out;
  out.reserve(full.size());
  for (const QString& t : full) out.push_back(ElidedOf(font, t, width));
  // Only entries whose full texts differ count as alike; true duplicates may read the same.
  bool alike = false;
  for (std::size_t i = 0; i < out.size() && !alike; ++i)
    for (std::size_t j = i + 1; j < out.size() && !alike; ++j)
      alike = out[i] == out[j] && full[i] != full[j];
  // Every shortened entry is redone, not just the pair that clashed; entries that fit in full stay
  // as they are.
  if (alike)
    for (std::size_t i = 0; i < out.size(); ++i)
      if (out[i] != full[i]) out[i] = font.metrics.elidedText(full[i], Qt::ElideMiddle, width);
  // One unreadable entry rejects the whole set, and the callers take the empty result as "no
  // legend".
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!ReadableShortening(out[i], full[i])) return {};
  return out;
}

}  // namespace

// `entry` is a view into `text`, so the text must outlive it.
bool NextLegendEntry(std::string_view text, std::size_t& pos, std::string_view& entry) {
  if (pos >= text.size()) return false;
  const std::size_t star = text.find('*', pos);
  if (star == std::string_view::npos) {
    entry = text.substr(pos);
    pos = text.size();
  } else {
    entry = text.substr(pos, star - pos);
    // After a star that ends the text, `pos` equals the size and the next call returns false, so a
    // trailing star adds no empty entry.
    pos = star + 1;
  }
  return true;
}

std::vector<std::string_view> SplitLegendText(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  std::string_view entry;
  while (out.size() < limit && NextLegendEntry(text, pos, entry)) out.push_back(entry);
  return out;
}

// Must agree with NextLegendEntry, since BuildLegend takes the hidden count from it: "A**B" has
// two stars and no star at its end, so 2 + 1 = 3.
std::size_t CountLegendEntries(std::string_view text) {
  if (text.empty()) return 0;
  const auto stars = std::size_t(std::count(text.begin(), text.end(), '*'));
  return stars + (text.back() == '*' ? 0 : 1);
}

LegendGeom BuildLegend(const LegendModel& model, const std::vector<int32_t>& colors,
                       const QString& family, LegendPlace place, QSizeF maxSize, bool wideSwatches) {
  LegendGeom g;
  g.place = place;
  g.frame = DecodeLegendFrame(model.style);
  g.bgColor = ColorFromValue(model.bgColor);
  g.textColor = ColorFromValue(model.textColor);
  g.font = FontKey{family, double(std::clamp(model.fontSize, 1, 72)), model.bold != 0};
  const std::size_t total = CountLegendEntries(model.text);
  if (total == 0 || maxSize.width() < 2 * kPad + 8 || maxSize.height() < 2 * kPad + 4) return g;
  // A legend with a single entry may show just that one.
  const std::size_t fewest = std::min(total, kFewestEntries);

  const CachedFont& font = FontFor(g.font);
  const QFontMetricsF& fm = font.metrics;
  const double lineH = std::ceil(fm.height()) + 2;
  const double sw = std::max(4.0, std::round(fm.ascent() * 0.8));
  // A hatched swatch is wider, so that its pattern reads.
  const double swW = wideSwatches ? std::round(sw * kWideSwatch) : sw;
  const double maxTextW = std::max(8.0, maxSize.width() - 2 * kPad - swW - kGap);
  auto entryText = [](std::string_view piece) { return OneLine(ModelText(piece)); };

  if (!IsHorizontal(place)) {
    const auto fit = std::size_t(std::max(0.0, (maxSize.height() - 2 * kPad) / lineH));
    // When not all fit, one line is given up for the count: 10 entries with room for 6 show 5 and
    // "+5 more". The test for 0 keeps the unsigned subtraction from wrapping.
    const std::size_t shown = total <= fit ? total : (fit == 0 ? 0 : fit - 1);
    if (shown < fewest) return g;
    std::vector<QString> full;
    full.reserve(shown);
    for (std::string_view p : SplitLegendText(model.text, shown)) full.push_back(entryText(p));
    const std::vector<QString> texts = ShortenedEntries(font, full, maxTextW);
    // Too narrow to read its entries: no legend rather than fragments.
    if (texts.empty()) return g;
    double textW = 0;
    for (const QString& t : texts) textW = std::max(textW, AdvanceOf(font, t));
    if (shown < total) {
      g.moreText = MoreText(total - shown);
      if (AdvanceOf(font, g.moreText) > maxTextW + swW + kGap) return LegendGeom{};
      // The count starts at the swatches' left edge, so only the part reaching past swatch and gap
      // can widen the text column.
      textW = std::max(textW, AdvanceOf(font, g.moreText) - swW - kGap);
    }
    textW = std::ceil(textW);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const double y = kPad + double(i) * lineH;
      LegendEntryGeom e;
      e.swatch = QRectF(kPad, y + (lineH - sw) / 2, swW, sw);
      e.textBox = QRectF(kPad + swW + kGap, y, textW, lineH);
      e.text = texts[i];
      e.color = SliceColor(colors, i);
      g.entries.push_back(e);
    }
    double h = 2 * kPad + double(texts.size()) * lineH;
    if (!g.moreText.isEmpty()) {
      // h - kPad is the bottom of the last entry, so the count takes the line right below it.
      g.moreBox = QRectF(kPad, h - kPad, swW + kGap + textW, lineH);
      h += lineH;
    }
    g.box = QRectF(0, 0, 2 * kPad + swW + kGap + textW, h);
    g.visible = true;
    return g;
  }

  // Rows of entries, each row centred, as many rows as the height allows.
  // Only the entries that can fit are read from the text.
  const auto maxRows = std::size_t(std::max(0.0, (maxSize.height() - 2 * kPad) / lineH));
  if (maxRows == 0) return g;
  const double rowMax = maxSize.width() - 2 * kPad;
  // An upper bound from entries with no text at all: with rowMax 290 and a swatch of 9, 290 / 26
  // gives 11, plus 1 because the last entry needs no gap after it.
  const auto perRow = std::size_t(rowMax / (swW + kGap + kItemGap)) + 1;
  std::vector<QString> full;
  for (std::string_view p : SplitLegendText(model.text, std::min(total, maxRows * perRow)))
    full.push_back(entryText(p));
  const std::vector<QString> texts = ShortenedEntries(font, full, maxTextW);
  if (texts.empty()) return LegendGeom{};
  std::vector<std::vector<LegendEntryGeom>> rows(1);
  std::vector<double> rowW(1, 0.0);
  std::size_t index = 0;
  for (; index < texts.size(); ++index) {
    const double w = swW + kGap + std::ceil(AdvanceOf(font, texts[index]));
    // A width of 0 marks a row still empty, which takes its first entry without a gap.
    const double need = rowW.back() == 0 ? w : rowW.back() + kItemGap + w;
    // An entry that opens a row stays there even if it is wider than rowMax, so no row is left
    // empty here.
    if (need > rowMax && rowW.back() > 0) {
      // `index` now names the first entry not placed, which makes it the number shown.
      if (rows.size() == maxRows) break;
      rows.emplace_back();
      rowW.push_back(0.0);
    }
    // Taken only after a new row may have been added, since growing the vector would leave the
    // reference dangling.
    double& row = rowW.back();
    LegendEntryGeom e;
    // Uses the width before this entry is added: after a row of 60 the swatch starts at 72, and an
    // entry of 40 brings the row to 112.
    e.swatch = QRectF(row == 0 ? 0 : row + kItemGap, (lineH - sw) / 2, swW, sw);
    row = (row == 0 ? 0 : row + kItemGap) + w;
    e.textBox = QRectF(e.swatch.right() + kGap, 0, w - swW - kGap, lineH);
    e.text = texts[index];
    e.color = SliceColor(colors, index);
    rows.back().push_back(e);
  }
  if (index < total) {
    // Make room for the count of what did not fit at the end of the last row.
    g.moreText = MoreText(total - index);
    const double mw = std::ceil(AdvanceOf(font, g.moreText));
    // Entries are dropped from the last row only; each one dropped lowers `index` and so joins the
    // hidden count.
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
  // Checked after the loop above, which may have dropped entries that had fitted.
  if (index < fewest) return LegendGeom{};
  double boxW = 0;
  for (double w : rowW) boxW = std::max(boxW, w);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Centres each row within the widest: a row of 140 in a box width of 200 starts at 5 + 30 =
    // 35.
    const double dx = kPad + (boxW - rowW[r]) / 2;
    const double y = kPad + double(r) * lineH;
    for (auto& e : rows[r]) {
      e.swatch.translate(dx, y);
      e.textBox.translate(dx, y);
      g.entries.push_back(std::move(e));
    }
    // The count belongs to the last row and must shift with it.
    if (r + 1 == rows.size() && !g.moreText.isEmpty()) g.moreBox.translate(dx, y);
  }
  g.box = QRectF(0, 0, std::ceil(boxW + 2 * kPad), 2 * kPad + double(rows.size()) * lineH);
  g.visible = true;
  return g;
}

// Shifts by the distance from the current corner, so a legend can be moved repeatedly. Every
// rectangle of the legend has to move here together with the box.
void MoveLegend(LegendGeom& g, QPointF topLeft) {
  const QPointF d = topLeft - g.box.topLeft();
  g.box.translate(d);
  g.moreBox.translate(d);
  for (auto& e : g.entries) {
    e.swatch.translate(d);
    e.textBox.translate(d);
  }
}

}  // namespace rmc
