// Colours, style codes and fonts.

#include <QFontInfo>
#include <gtest/gtest.h>

#include "GlyphFaces.h"
#include "model/StyleCodes.h"
#include "render/style/Colors.h"
#include "render/text/FontCache.h"
#include "rmchart.h"

// The top byte picks the byte order. When it is zero, red is the lowest byte: 65534 is 0x00FFFE,
// so red is 254, green 255 and blue 0, and 16744448 is 0xFF8000, so green is 128 and blue 255.
// When it is not zero, the value is read as alpha, red, green, blue: 0x80FF0000 is red at alpha
// 128. So 0 is opaque black, while 0x01000000 is black at alpha 1.
TEST(Colors, WindowsAndArgbValues) {
  struct Case {
    uint32_t value;
    QColor want;
  } cases[] = {
      {255, QColor(255, 0, 0)},          {65534, QColor(254, 255, 0)},
      {48896, QColor(0, 191, 0)},        {16744448, QColor(0, 128, 255)},
      {0x00C0DCC0, QColor(0xC0, 0xDC, 0xC0)}, {0, QColor(0, 0, 0)},
      {0xFF669966, QColor(0x66, 0x99, 0x66)}, {0xFFF0F8FF, QColor(0xF0, 0xF8, 0xFF)},
      {0x80FF0000, QColor(255, 0, 0, 128)},   {0x01000000, QColor(0, 0, 0, 1)},
  };
  for (const auto& k : cases) EXPECT_EQ(rmc::ColorFromValue(k.value), k.want) << std::hex << k.value;
}

TEST(Colors, TextContrastPicksTheReadableOne) {
  EXPECT_EQ(rmc::ContrastText(QColor(20, 30, 120)), QColor(Qt::white));
  EXPECT_EQ(rmc::ContrastText(QColor(250, 240, 100)), QColor(Qt::black));
  EXPECT_EQ(rmc::ContrastText(QColor(Qt::white)), QColor(Qt::black));
}

// The codes 6 and -1 give Flat, pie style 50 leaves all three flags off, legend place 22 gives
// None and label style 3 switches nothing on. The valid codes checked beside them show that the
// fallback does not swallow real styles.
TEST(StyleCodes, UnknownCodesFallBackToThePlainVariant) {
  EXPECT_EQ(rmc::DecodeCtrlStyle(RMC_CTRL_IMAGETILED), rmc::CtrlStyle::ImageTiled);
  EXPECT_EQ(rmc::DecodeCtrlStyle(6), rmc::CtrlStyle::Flat);
  EXPECT_EQ(rmc::DecodeCtrlStyle(-1), rmc::CtrlStyle::Flat);
  const auto d = rmc::DecodePieStyle(RMC_DONUT_3D_GRADIENT);
  EXPECT_TRUE(d.donut && d.threeD && d.gradient);
  const auto p = rmc::DecodePieStyle(50);
  EXPECT_FALSE(p.donut || p.threeD || p.gradient);
  EXPECT_TRUE(rmc::DecodePieStyle(RMC_PIE_3D).threeD && !rmc::DecodePieStyle(RMC_PIE_3D).gradient);
  EXPECT_EQ(rmc::DecodeLegendPlace(22), rmc::LegendPlace::None);
  EXPECT_EQ(rmc::DecodeLegendPlace(RMC_LEGEND_CUSTOM_CL), rmc::LegendPlace::CustomCenterLeft);
  EXPECT_EQ(rmc::DecodeLegendFrame(RMC_LEGENDSTYLE_ROUNDRECTSHADOW),
            rmc::LegendFrame::RoundRectShadow);
  EXPECT_EQ(rmc::DecodeLegendFrame(0), rmc::LegendFrame::NoRect);
  EXPECT_FALSE(rmc::DecodeLabelStyle(3).any());
}

TEST(Fonts, WindowsFacesMapToInstalledTwinsAndAreCached) {
  const auto& comic = rmc::FontFor({"Comic Sans MS", 14, true});
  EXPECT_EQ(QFontInfo(comic.font).family(), QStringLiteral("Comic Neue"));
  const auto& arial = rmc::FontFor({"Arial", 8, false});
  EXPECT_EQ(QFontInfo(arial.font).family(), QStringLiteral("Liberation Sans"));
  // A point is 1/72 inch, so 8 * 96 / 72 = 10.67, rounded to 11 pixels.
  EXPECT_EQ(arial.font.pixelSize(), 11);  // 8 pt at 96 dpi
  // Equal addresses prove that the same cached entry came back, not an equal copy. The bold
  // request must get another entry, since weight is part of the key.
  EXPECT_EQ(&rmc::FontFor({"Arial", 8, false}), &arial);
  EXPECT_NE(&rmc::FontFor({"Arial", 8, true}), &arial);
}

TEST(Fonts, FacesWithoutEndCostNoMoreThanTheDefaultFace) {
  // A caller naming a new face for every chart: past the engine's bound a
  // new face is drawn in the default one, and the named Windows faces keep
  // their twins whenever they come.
  for (int i = 0; i < 600; ++i) rmc::FontFor({QStringLiteral("Made-up face %1").arg(i), 9, false});
  // Sharing the default face's entry, compared by address, means that the late name adds no entry
  // of its own.
  const auto& late = rmc::FontFor({"Yet another made-up face", 9, false});
  EXPECT_EQ(&late, &rmc::FontFor({"Liberation Sans", 9, false}));
  EXPECT_EQ(QFontInfo(rmc::FontFor({"Comic Sans MS", 9, false}).font).family(),
            QStringLiteral("Comic Neue"));
}

TEST(Fonts, CyrillicThatTheComicTwinLacksComesFromALookAlike) {
  // Comic Neue has no Cyrillic; its letters come from the round, light
  // Comfortaa, not from whatever face the system would pick.
  for (const rmc::FontKey& key : {rmc::FontKey{"Comic Sans MS", 8, false},
                                  rmc::FontKey{"Comic Sans MS", 14, true},
                                  rmc::FontKey{"Comic Neue", 8, false}}) {
    const QFont& font = rmc::FontFor(key).font;
    // A list of just one face means that no letter was drawn from another one.
    EXPECT_EQ(FacesDrawing(font, QString::fromUtf8("Молоко")), QStringList{"comfortaa"})
        << key.family.toStdString();
    EXPECT_EQ(FacesDrawing(font, QStringLiteral("Label1")), QStringList{"comic neue"})
        << key.family.toStdString();
  }
  // A twin that has Cyrillic keeps it.
  EXPECT_EQ(FacesDrawing(rmc::FontFor({"Arial", 8, false}).font, QString::fromUtf8("Рыба")),
            QStringList{"liberation sans"});
}
