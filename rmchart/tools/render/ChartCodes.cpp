/*
 * Translates between words and engine codes through three constant tables, and reads colours from
 * text. TableOf picks the table for a set, and CodeOfName, IsCode and CodeNames walk it from first
 * row to last, so a new row is at once accepted, checked and listed in messages. ColorOfText
 * stands apart and uses no table.
 */
#include "ChartCodes.h"

#include <QColor>
#include <QStringList>
#include <utility>

#include "rmchart.h"

namespace {

// A word must be in lower case with underscores, because CodeOfName folds the caller's text to
// that form before it compares.
struct Named {
  const char* word;
  int32_t code;
};

constexpr Named kStyles[] = {
    {"pie_flat", RMC_PIE_FLAT},       {"pie_gradient", RMC_PIE_GRADIENT},
    {"pie_3d", RMC_PIE_3D},           {"pie_3d_gradient", RMC_PIE_3D_GRADIENT},
    {"donut_flat", RMC_DONUT_FLAT},   {"donut_gradient", RMC_DONUT_GRADIENT},
    {"donut_3d", RMC_DONUT_3D},       {"donut_3d_gradient", RMC_DONUT_3D_GRADIENT},
};
constexpr Named kLegends[] = {
    {"none", RMC_LEGEND_NONE},
    {"top", RMC_LEGEND_TOP},
    {"left", RMC_LEGEND_LEFT},
    {"right", RMC_LEGEND_RIGHT},
    {"bottom", RMC_LEGEND_BOTTOM},
    {"ul", RMC_LEGEND_UL},
    {"ur", RMC_LEGEND_UR},
    {"ll", RMC_LEGEND_LL},
    {"lr", RMC_LEGEND_LR},
    {"onvlabels", RMC_LEGEND_ONVLABELS},
    {"custom", RMC_LEGEND_CUSTOM},
    {"custom_top", RMC_LEGEND_CUSTOM_TOP},
    {"custom_left", RMC_LEGEND_CUSTOM_LEFT},
    {"custom_right", RMC_LEGEND_CUSTOM_RIGHT},
    {"custom_bottom", RMC_LEGEND_CUSTOM_BOTTOM},
    {"custom_ul", RMC_LEGEND_CUSTOM_UL},
    {"custom_ur", RMC_LEGEND_CUSTOM_UR},
    {"custom_ll", RMC_LEGEND_CUSTOM_LL},
    {"custom_lr", RMC_LEGEND_CUSTOM_LR},
    {"custom_center", RMC_LEGEND_CUSTOM_CENTER},
    {"custom_cr", RMC_LEGEND_CUSTOM_CR},
    {"custom_cl", RMC_LEGEND_CUSTOM_CL},
};
constexpr Named kValueLabels[] = {
    {"none", RMC_LABELS_NONE},
    {"value", RMC_LABELS_VALUE},
    {"percent", RMC_LABELS_PERCENT},
    {"text", RMC_LABELS_TEXT},
    {"text_value", RMC_LABELS_TEXT_VALUE},
    {"text_percent", RMC_LABELS_TEXT_PERCENT},
    {"value_percent", RMC_LABELS_VALUE_PERCENT},
    {"out_text", RMC_LABELS_OUT_TEXT},
    {"out_text_value", RMC_LABELS_OUT_TEXT_VALUE},
    {"out_text_percent", RMC_LABELS_OUT_TEXT_PERCENT},
};

// Takes the row count from the array's type, so a table can grow without a count to keep in step.
template <std::size_t N>
std::pair<const Named*, const Named*> Range(const Named (&table)[N]) {
  return {table, table + N};
}

std::pair<const Named*, const Named*> TableOf(CodeSet set) {
  switch (set) {
    case CodeSet::Style:
      return Range(kStyles);
    case CodeSet::Legend:
      return Range(kLegends);
    case CodeSet::ValueLabels:
      break;
  }
  return Range(kValueLabels);
}

}  // namespace

bool IsCode(CodeSet set, int32_t code) {
  const auto [first, last] = TableOf(set);
  for (const Named* n = first; n != last; ++n)
    if (n->code == code) return true;
  return false;
}

std::optional<int32_t> CodeOfName(CodeSet set, const QString& text) {
  // "Donut-3D" becomes "donut_3d" here and matches its row.
  const QString word = text.trimmed().toLower().replace(u'-', u'_');
  bool number = false;
  const int32_t code = word.toInt(&number);
  // A number is settled here: one that is not in the set's table gives nothing and is not tried as
  // a word.
  if (number) return IsCode(set, code) ? std::optional<int32_t>(code) : std::nullopt;
  const auto [first, last] = TableOf(set);
  for (const Named* n = first; n != last; ++n)
    if (word == QLatin1String(n->word)) return n->code;
  return std::nullopt;
}

QString CodeNames(CodeSet set) {
  QStringList names;
  const auto [first, last] = TableOf(set);
  for (const Named* n = first; n != last; ++n)
    names << QStringLiteral("%1 (%2)").arg(QLatin1String(n->word)).arg(n->code);
  return names.join(QStringLiteral(", "));
}

std::optional<uint32_t> ColorOfText(const QString& text) {
  const QString word = text.trimmed();
  if (word.startsWith(u'#')) {
    bool ok = false;
    const uint32_t value = word.mid(1).toUInt(&ok, 16);
    // A sign would pass for a digit in the length tests below: "#+12345" has 7 characters.
    if (!ok || word.contains(u'+') || word.contains(u'-')) return std::nullopt;
    // "#4682B4" reads as 0x004682B4 and becomes 0xFF4682B4. Without the opaque top byte the engine
    // would take it for Windows RGB, with red and blue changed over.
    if (word.size() == 7) return value | 0xFF000000u;
    // A top byte of 0 is a Windows RGB value to the engine: no alpha 00.
    if (word.size() == 9 && (value >> 24) != 0) return value;
    return std::nullopt;
  }
  bool ok = false;
  // Base 0 lets the prefix choose: "255" and "0xFF" give the same number.
  const uint32_t number = word.toUInt(&ok, 0);
  if (ok && !word.startsWith(u'+') && !word.startsWith(u'-')) return number;
  if (!word.isEmpty() && QColor::isValidColorName(word)) {
    const QColor color = QColor::fromString(word);
    // "transparent" has alpha 0, and its top byte of 0 would turn it into a Windows RGB value, so
    // it is refused.
    if (color.alpha() == 0) return std::nullopt;
    return static_cast<uint32_t>(color.rgba());
  }
  return std::nullopt;
}
