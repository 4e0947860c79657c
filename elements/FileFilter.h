#pragma once
// A file-dialog filter text "description|pattern|description|pattern..." as
// Qt name filters ("description (pattern)"). Patterns separated by ";" are
// joined with spaces; a description without a pattern is dropped.

#include <QStringList>
#include <string>

QStringList NameFiltersFromFilter(const std::string& filter);  // Windows-1251
