#pragma once
// How the engine reads the texts a caller sends, in labels, legend entries,
// captions and footers alike: CR LF, CR and LF each break a line; a tab is
// one space. And when a shortened text still reads as its own.

#include <QString>
#include <QStringList>

namespace rmc {

// The lines of `text` as they are drawn, tabs made spaces. Never empty: an
// empty text is one empty line.
QStringList TextLines(const QString& text);

// `text` on one line: every break and every tab one space (a legend entry).
QString OneLine(const QString& text);

// Whether `shortened` (the whole `full`, or a part of it with an ellipsis)
// still reads as its own: a few letters and the ellipsis do, a bare
// ellipsis or two letters do not.
bool ReadableShortening(const QString& shortened, const QString& full);

}  // namespace rmc
