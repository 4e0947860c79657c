/*
 * Holds the platform layer to fixed results: the system colours and the colour values that refer
 * to them, point sizes turned into pixels, the fonts used in place of named faces, and calls put
 * off until the event loop runs. Colour numbers carry blue in the high byte and red in the low
 * one, so they read reversed against QColor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "Fonts.h"
#include "PostCall.h"
#include "Screen.h"
#include "SysColors.h"

namespace {

TEST(SystemColours, WindowsTenDefaults) {
  const uint32_t expected[31] = {
      0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
      0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
      0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
      0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
  };
  for (int i = 0; i < 31; ++i) EXPECT_EQ(GetSysColor(i), expected[i]) << i;
  // Valid indexes are 0 to 30. Others give 0, which is also the colour of real entries such as 1,
  // so the result alone does not reveal a bad index.
  for (int i : {-1, 31, 32, 255, 1000}) EXPECT_EQ(GetSysColor(i), 0u) << i;
}

TEST(SystemColours, NegativeColourNamesASystemColourByItsLowByte) {
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFFu);
  EXPECT_EQ(ColorToRGB(clBackground), 0x000000u);
  // The sign selects the table and the low byte the entry: 0x0D is 13, whose colour is 0xD77800.
  // The other set bits do not matter.
  EXPECT_EQ(ColorToRGB(static_cast<int32_t>(0xFF00000Du)), 0xD77800u);
  EXPECT_EQ(ColorToRGB(0xC0DCC0), 0xC0DCC0u);
  EXPECT_EQ(PlatformColorToQColor(clBtnFace), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(PlatformColorToQColor(0x0000FF), QColor(0xFF, 0, 0)) << "0x00BBGGRR";
  EXPECT_EQ(PlatformColorToQColor(static_cast<int32_t>(0x8000000D)), QColor(0x00, 0x78, 0xD7));
}

TEST(Fonts, PointsToPixelsRoundsHalvesUp) {
  // Pixels are points times dpi over 72: 8 at 96 dpi is 10.67 and becomes 11, while 8 at 120 is
  // 13.33 and becomes 13.
  struct Case {
    int points, dpi, pixels;
  } cases[] = {
      {8, 96, 11}, {14, 96, 19}, {9, 96, 12}, {12, 96, 16}, {8, 120, 13},
      {9, 100, 13},  // 12.5 goes up
      {3, 12, 1},    // 0.5 goes up
      {8, 72, 8},  {0, 96, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsToPixels(c.points, c.dpi), c.pixels) << c.points << "@" << c.dpi;
}

TEST(Fonts, NamedFacesMapToInstalledOnes) {
  InstallProgramFonts();
  EXPECT_FALSE(QFont::substitutes("MS Sans Serif").isEmpty());
  EXPECT_FALSE(QFont::substitutes("Comic Sans MS").isEmpty());
  const QFont f = MakeFont("Arial", 8, kFontBold | kFontItalic);
  // Made of the installed twins, so the toolkit never looks for "Arial".
  EXPECT_EQ(f.families().join(',').toLower(), QStringLiteral("liberation sans,dejavu sans"));
  // A face without a mapping is passed through under its own name.
  EXPECT_EQ(InstalledFamilies("Some Face Of The User"), QStringList{"Some Face Of The User"});
  // Controls laid out before their own font arrives already use the program's face.
  EXPECT_EQ(QApplication::font().families(), InstalledFamilies(kControlFace));
  EXPECT_EQ(QApplication::font().pixelSize(), PointsToPixels(kControlPoints, ScreenDpiY()));
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  EXPECT_FALSE(f.underline());
  EXPECT_GT(f.pixelSize(), 0);
}

TEST(PostedCall, RunsInALaterMessageAndNotWhenItsContextWent) {
  QObject context;
  int runs = 0;
  PostCall(&context, [&] { ++runs; });
  EXPECT_EQ(runs, 0) << "never a direct call";
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);

  auto gone = std::make_unique<QObject>();
  PostCall(gone.get(), [&] { ++runs; });
  // The context dies while the call is still waiting, so the call is dropped and the count stays
  // at 1.
  gone.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  // A null context also means that the call is never run.
  PostCall(nullptr, [&] { ++runs; });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace
