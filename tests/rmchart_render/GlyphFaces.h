#pragma once
// The faces that draw a text, as the text engine picks them glyph run by
// glyph run.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// The faces that draw `text` in `font`, in order, each once, lower case.
inline QStringList FacesDrawing(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName().toLower();
  faces.removeDuplicates();
  return faces;
}
