// CSV chart data: a header row, then one row per slice with its name, its
// value and, optionally, its colour. The header names the columns ("name"
// or "label", "value", "color" or "colour", in any case and order); a
// header that names none of them takes the columns in that order. Fields
// may be quoted ("Smith, J." and "" for a quote); empty lines are skipped.

#include <QStringDecoder>
#include <QStringList>
#include <cmath>

#include "ChartCodes.h"
#include "ChartData.h"

namespace {

// One row's fields; false for a quote left open.
bool SplitRow(const QString& line, QStringList& fields) {
  fields.clear();
  QString field;
  bool quoted = false;
  // Spaces inside quotes are data, so a quoted field is stored as it stands, while an unquoted one
  // is trimmed.
  bool wasQuoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      // A doubled quote stands for one, so "a ""b""" yields a "b"; testing for the pair first
      // keeps its first half from closing the field.
      if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && field.trimmed().isEmpty()) {
      // A quote opens a field only when nothing but blanks stands before it, and those are
      // dropped; in 5" pipe it stays an ordinary character.
      field.clear();
      quoted = wasQuoted = true;
    } else if (c == u',') {
      fields << (wasQuoted ? field : field.trimmed());
      field.clear();
      wasQuoted = false;
    } else {
      field += c;
    }
  }
  if (quoted) return false;
  // No comma follows the last field, so it is stored here; a row "a," gives two fields, the second
  // empty.
  fields << (wasQuoted ? field : field.trimmed());
  return true;
}

// Zero-based positions, -1 for a column the header lacks; the defaults serve a header without
// known names.
struct Columns {
  qsizetype name = 0, value = 1, color = 2;
};

Columns ColumnsOf(const QStringList& header) {
  Columns named{-1, -1, -1};
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QString word = header[i].toLower();
    if (word == u"name" || word == u"label") named.name = i;
    else if (word == u"value") named.value = i;
    else if (word == u"color" || word == u"colour") named.color = i;
  }
  // With no known name the order decides: "Fruit,Amount" gives name 0, value 1 and no colour,
  // which needs a third header field.
  if (named.name < 0 && named.value < 0 && named.color < 0) {
    Columns ordered;
    if (header.size() < 3) ordered.color = -1;
    return ordered;
  }
  return named;
}

}  // namespace

// Rows are appended to `data` as they are read, so it should come in empty and be dropped on
// false, when it may hold the rows before the bad one.
bool ReadCsvData(const QByteArray& bytes, ChartData& data, QString& error) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (utf8.hasError()) {
    error = QStringLiteral("the data is not UTF-8 text");
    return false;
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QStringList lines = text.split(u'\n');
  std::optional<Columns> columns;
  QStringList fields;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const QString where = QStringLiteral("line %1: ").arg(n + 1);
    if (!SplitRow(line, fields)) {
      error = where + QStringLiteral("a quote is not closed");
      return false;
    }
    if (!columns) {
      columns = ColumnsOf(fields);
      if (columns->value < 0) {
        error = where + QStringLiteral("the header names no \"value\" column");
        return false;
      }
      continue;
    }
    // A field that a short row lacks reads as empty, so a missing name is allowed; the value is
    // checked separately below.
    const auto field = [&](qsizetype column) {
      return column >= 0 && column < fields.size() ? fields[column] : QString();
    };
    if (columns->value >= fields.size()) {
      error = where + QStringLiteral("no value in \"%1\"").arg(line);
      return false;
    }
    bool ok = false;
    const double value = field(columns->value).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0) {
      error = where + QStringLiteral("\"%1\" is not a number of 0 or more").arg(field(columns->value));
      return false;
    }
    data.values.push_back(value);
    const QString name = field(columns->name);
    if (name.contains(u'*')) {
      error = where + QStringLiteral("the name \"%1\" holds '*', which separates the legend's entries")
                          .arg(name);
      return false;
    }
    data.labels << name;
    if (columns->color >= 0) {
      const QString colour = field(columns->color);
      // Once the header names a colour column, an empty or missing colour is refused, which keeps
      // `colors` as long as `values`.
      const std::optional<uint32_t> value = colour.isEmpty() ? std::nullopt : ColorOfText(colour);
      if (!value) {
        error = where + QStringLiteral("\"%1\" is not a colour (#RRGGBB, #AARRGGBB or a name)")
                            .arg(colour);
        return false;
      }
      data.colors.push_back(*value);
    }
  }
  if (!columns) {
    error = QStringLiteral("no header row");
    return false;
  }
  if (data.values.empty()) {
    error = QStringLiteral("no rows after the header");
    return false;
  }
  bool named = false;
  for (const QString& label : data.labels) named = named || !label.isEmpty();
  // When no row has a name the list is emptied, so that MakeDataChart adds no legend by default;
  // one name is enough to keep the blanks in their places.
  if (!named) data.labels.clear();
  return true;
}
