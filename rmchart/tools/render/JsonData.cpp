// JSON chart data: one object with the keys "values" (numbers, required),
// "labels" (texts), "colors" (texts or numbers as ColorOfText reads them),
// "title" (a text), "style", "legend" and "value_labels" (names or codes).
// A key outside these is refused, so a misspelt one is not silently lost.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "ChartCodes.h"
#include "ChartData.h"

namespace {

const QStringList kKeys = {"title", "values", "labels", "colors", "style", "legend", "value_labels"};

// Line and column of a byte offset, for the parser's complaints.
QString PlaceOf(const QByteArray& bytes, qsizetype offset) {
  const QByteArray before = bytes.left(offset);
  const qsizetype line = before.count('\n') + 1;
  const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
  return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// Sets `code` from a name or a numeric code. An absent key succeeds and leaves `code` as it was,
// so an unset one gets MakeDataChart's default.
bool CodeOf(const QJsonObject& object, const char* key, CodeSet set,
            std::optional<int32_t>& code, QString& error) {
  if (!object.contains(QLatin1String(key))) return true;
  const QJsonValue value = object.value(QLatin1String(key));
  std::optional<int32_t> found;
  // A number counts as a code only when it is whole and below a million in size, which keeps toInt
  // exact; 51.5 is refused.
  if (value.isString()) {
    found = CodeOfName(set, value.toString());
  } else if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()) &&
             std::abs(value.toDouble()) < 1e6 && IsCode(set, value.toInt())) {
    found = value.toInt();
  }
  if (!found) {
    // QJsonDocument takes an array or an object at the top, so the value is wrapped in a
    // one-element array and the brackets are cut off again: ["x"] is shown as "x".
    error = QStringLiteral("key \"%1\": %2 is not one of %3")
                .arg(QLatin1String(key),
                     QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
                         .mid(1).chopped(1),
                     CodeNames(set));
    return false;
  }
  code = found;
  return true;
}

}  // namespace

// Appends to `data` while it checks, so `data` should come in empty and be dropped on false, when
// it may be partly filled.
bool ReadJsonData(const QByteArray& bytes, ChartData& data, QString& error) {
  QJsonParseError parsed;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
  if (parsed.error != QJsonParseError::NoError) {
    error = QStringLiteral("%1: %2").arg(PlaceOf(bytes, parsed.offset), parsed.errorString());
    return false;
  }
  if (!document.isObject()) {
    error = QStringLiteral("the JSON data is not an object {\"values\": [...], ...}");
    return false;
  }
  const QJsonObject object = document.object();
  // Keys are checked before the values are read, so a misspelt "values" is reported under its own
  // spelling and not as missing.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!kKeys.contains(it.key())) {
      error = QStringLiteral("key \"%1\": not a key of chart data (%2)")
                  .arg(it.key(), kKeys.join(QStringLiteral(", ")));
      return false;
    }
  }
  const QJsonValue values = object.value(QStringLiteral("values"));
  // A missing key reads as undefined, which is no array, so this test covers it too.
  if (!values.isArray() || values.toArray().isEmpty()) {
    error = QStringLiteral("key \"values\": a list of one or more numbers is needed");
    return false;
  }
  const QJsonArray numbers = values.toArray();
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    const double value = numbers[i].toDouble(-1);
    // Quoted numbers are not converted: "5" is a string, fails isDouble and is refused.
    if (!numbers[i].isDouble() || !std::isfinite(value) || value < 0) {
      error = QStringLiteral("key \"values\": element %1 is not a number of 0 or more").arg(i + 1);
      return false;
    }
    data.values.push_back(value);
  }
  // Presence decides, not content: "labels": null is refused, while an empty list passes and
  // counts as no labels.
  if (object.contains(QStringLiteral("labels"))) {
    const QJsonValue labels = object.value(QStringLiteral("labels"));
    if (!labels.isArray()) {
      error = QStringLiteral("key \"labels\": a list of texts is needed");
      return false;
    }
    const QJsonArray texts = labels.toArray();
    for (qsizetype i = 0; i < texts.size(); ++i) {
      // MakeDataChart joins the labels with '*', so a label "a*b" would turn into two legend
      // entries.
      if (!texts[i].isString() || texts[i].toString().contains(u'*')) {
        error = QStringLiteral("key \"labels\": element %1 is not a text without '*'").arg(i + 1);
        return false;
      }
      data.labels << texts[i].toString();
    }
  }
  if (object.contains(QStringLiteral("colors"))) {
    const QJsonValue colors = object.value(QStringLiteral("colors"));
    if (!colors.isArray()) {
      error = QStringLiteral("key \"colors\": a list of colours is needed");
      return false;
    }
    const QJsonArray list = colors.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
      std::optional<uint32_t> colour;
      if (list[i].isString()) {
        colour = ColorOfText(list[i].toString());
      } else if (list[i].isDouble()) {
        const double number = list[i].toDouble();
        // The range is tested before the cast, since converting a double that uint32_t cannot hold
        // is undefined. 16711680 becomes 0x00FF0000.
        if (number >= 0 && number <= 4294967295.0 && number == std::floor(number))
          colour = static_cast<uint32_t>(number);
      }
      if (!colour) {
        error = QStringLiteral("key \"colors\": element %1 is not a colour "
                               "(#RRGGBB, #AARRGGBB, a name or a 32-bit number)")
                    .arg(i + 1);
        return false;
      }
      data.colors.push_back(*colour);
    }
  }
  if (object.contains(QStringLiteral("title"))) {
    if (!object.value(QStringLiteral("title")).isString()) {
      error = QStringLiteral("key \"title\": a text is needed");
      return false;
    }
    // An empty title still sets the optional, so MakeDataChart keeps the caption strip for it.
    data.title = object.value(QStringLiteral("title")).toString();
  }
  // The chain stops at the first refused key, so `error` describes that one.
  return CodeOf(object, "style", CodeSet::Style, data.style, error) &&
         CodeOf(object, "legend", CodeSet::Legend, data.legend, error) &&
         CodeOf(object, "value_labels", CodeSet::ValueLabels, data.valueLabels, error);
}
