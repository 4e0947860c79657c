#include "ChartEdits.h"

#include <QList>

#include "rmchart.h"

QByteArray WithValueLabels(const QByteArray& chartFile, int32_t code) {
  // A text never holds a raw line break (the writer escapes it), so every
  // line that starts with "pie " is a series line.
  QList<QByteArray> lines = chartFile.split('\n');
  for (QByteArray& line : lines) {
    if (!line.startsWith("pie ")) continue;
    QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 6) continue;  // the reader refuses the line all the same
    const bool cr = fields.last().endsWith('\r');
    fields[5] = QByteArray::number(code);
    if (cr && !fields.last().endsWith('\r')) fields.last() += '\r';
    line = fields.join(' ');
  }
  return lines.join('\n');
}

bool ApplyChartEdits(int32_t chartId, const ChartEdits& edits, QString& error) {
  bool titled = !edits.title.has_value();
  const QByteArray title = edits.title.value_or(QString()).toUtf8();
  for (int32_t index = 1;; ++index) {
    const int32_t region = RMC_GETREGIONNUMBER(chartId, index);
    if (region < 0) break;
    if (!titled && RMC_SETCAPTIONTEXT(chartId, region, title.constData()) == RMC_OK) titled = true;
    if (edits.legend) RMC_SETLEGENDALIGNMENT(chartId, region, *edits.legend);  // NOLEGEND: none there
    if (edits.style) {
      for (int32_t series = 1; RMC_SETSERIESSTYLE(chartId, region, series, *edits.style) == RMC_OK;
           ++series) {
      }
    }
  }
  if (!titled) {
    error = QStringLiteral("the chart has no caption to take the title");
    return false;
  }
  return true;
}
