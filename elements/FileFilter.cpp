/*
 * Walks the "|"-separated pieces two at a time, description then patterns: "Text|*.txt; *.log"
 * becomes "Text (*.txt *.log)".
 */
#include "FileFilter.h"

#include "QtText.h"

QStringList NameFiltersFromFilter(const std::string& filter) {
  const QStringList parts = FromCp1251(filter).split(QLatin1Char('|'));
  QStringList filters;
  // An odd last piece has no partner and is passed over: three pieces give one pair.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    patterns.removeAll(QString());
    if (patterns.isEmpty()) continue;
    const QString joined = patterns.join(QLatin1Char(' '));
    filters << (description.isEmpty() ? joined : description + QStringLiteral(" (") + joined + QLatin1Char(')'));
  }
  return filters;
}
