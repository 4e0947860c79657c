/*
 * Chooses the reader: a name ending in .json, or bytes that open with "{" or "[", select JSON.
 */
#include "ChartData.h"

bool ReadChartData(const QString& name, const QByteArray& bytes, ChartData& data,
                   QString& error) {
  const QByteArray start = bytes.trimmed().left(1);
  if (name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) || start == "{" || start == "[")
    return ReadJsonData(bytes, data, error);
  return ReadCsvData(bytes, data, error);
}
