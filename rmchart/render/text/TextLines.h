#pragma once
// How the engine reads the texts a caller sends, in labels, legend entries,
// captions and footers alike: CR LF, CR and LF each break a line; a tab is
// one space. And when a shortened text still reads as its own.

#include <QColor>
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

// The contrast every text keeps against what lies around its glyphs.
inline constexpr double kLeastContrast = 4.5;

// The contrast ratio of two opaque colours, from 1 (alike) to 21 (black and
// white), as the web's accessibility rules count it.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace rmc
