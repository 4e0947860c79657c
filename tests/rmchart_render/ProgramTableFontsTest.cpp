// The chart's faces do not depend on the program's substitution table: with
// the widgets' table installed first, the Cyrillic that Comic Neue lacks is
// still drawn in Comfortaa, glyph for glyph as Comfortaa itself draws it.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "GlyphFaces.h"
#include "render/text/FontCache.h"

namespace {

const QString kCyrillic = QString::fromUtf8("Молоко");

QImage Drawn(const QFont& font, const QString& text) {
  QImage image(160, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(4, 28), text);
  return image;
}

// `family` alone, otherwise as the engine makes `engine`.
QFont Alone(const QString& family, const QFont& engine) {
  QFont font(QStringList{family});
  font.setPixelSize(engine.pixelSize());
  font.setBold(engine.bold());
  font.setStyleStrategy(engine.styleStrategy());
  return font;
}

}  // namespace

TEST(FontsUnderTheProgramTable, TheWidgetsTableIsTheProgramsOwn) {
  const QStringList before = QFont::substitutes("Comic Sans MS");
  ASSERT_EQ(before.join(',').toLower(), QStringLiteral("comic neue,dejavu sans"));
  rmc::FontFor({"Comic Sans MS", 8, false});
  rmc::FontFor({"Arial", 9, true});
  EXPECT_EQ(QFont::substitutes("Comic Sans MS"), before);
  EXPECT_TRUE(QFont::substitutes("Comic Neue").isEmpty());
}

TEST(FontsUnderTheProgramTable, ChartCyrillicInComicSansComesFromComfortaa) {
  for (const rmc::FontKey& key : {rmc::FontKey{"Comic Sans MS", 8, false},
                                  rmc::FontKey{"Comic Sans MS", 14, true}}) {
    const QFont& font = rmc::FontFor(key).font;
    EXPECT_EQ(FacesDrawing(font, kCyrillic).join(',').toStdString(), "comfortaa") << key.points;
    EXPECT_EQ(FacesDrawing(font, QStringLiteral("Label1")).join(',').toStdString(), "comic neue");
    const QImage drawn = Drawn(font, kCyrillic);
    EXPECT_TRUE(drawn == Drawn(Alone("Comfortaa", font), kCyrillic)) << key.points;
    // The comparison tells the faces apart: the widgets' fallback draws other pixels.
    EXPECT_FALSE(drawn == Drawn(Alone("DejaVu Sans", font), kCyrillic)) << key.points;
  }
}
