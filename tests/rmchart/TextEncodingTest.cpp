// RMC_SETTEXTENCODING: UTF-8 texts and file names, Windows-1251 as before,
// chart files that keep every character whatever the mode.

#include <QDir>
#include <QFile>

#include "core/encoding/TextEscape.h"
#include "Cp1251.h"
#include "EngineFixture.h"

namespace rmctest {
namespace {

// Sends texts and file names through the library's C calls in both encoding modes and compares
// what comes out: return codes, chart file bytes, drawn pixels, trace lines and names on disk. The
// mode belongs to the engine, not to a chart, and governs how the calls after it read their bytes,
// so a test sets it before it passes UTF-8. Tests that set no mode count on starting in
// Windows-1251. Chart files hold UTF-8 in both modes, which makes them the common measure.
class TextEncodingTest : public RedPieTest<200, 150> {
 protected:
  // The chart file written for a name given as UTF-8.
  std::string WrittenAs(const QString& leaf) {
    // In Windows-1251 mode these bytes name the same file only while the path is plain ASCII, as
    // the leaf names passed here are.
    const QByteArray name = QFile::encodeName(dir_.filePath(leaf));
    EXPECT_EQ(RMC_WRITERMCFILE(kChart, name.constData()), RMC_OK) << leaf.toStdString();
    return ReadFile(dir_.filePath(leaf));
  }
};

// Apart from the asterisk, Windows-1251 has none of the characters in these two texts.
const char* const kGreek = "Αλφα*Βήτα*";
const char* const kChinese = "中文图表";

TEST_F(TextEncodingTest, OnlyTheTwoEncodingsAreTaken) {
  EXPECT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
  EXPECT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_CP1251), RMC_OK);
  EXPECT_EQ(RMC_SETTEXTENCODING(2), RMC_E_ARGUMENT);
  EXPECT_EQ(RMC_SETTEXTENCODING(-1), RMC_E_ARGUMENT);
}

TEST_F(TextEncodingTest, EveryWindows1251ByteIsQuotedAsBefore) {
  // The model keeps UTF-8 now; a Windows-1251 text must reach the chart file
  // and the trace as the same bytes as ever.
  for (int b = 1; b < 256; ++b) {
    // The loop leaves out 0, which ends a C string. For b = 0xC0 the code is one byte, while its
    // UTF-8 form is the two bytes D0 90; both must be quoted alike.
    const std::string code(1, static_cast<char>(b));
    std::string before;
    std::string now;
    rmc::AppendQuoted(before, code);
    rmc::AppendQuotedUtf8(now, Cp1251ToUtf8(code));
    EXPECT_EQ(now, before) << "byte " << b;
  }
}

TEST_F(TextEncodingTest, Windows1251ChartsKeepVersionOneFiles) {
  // No mode is set in this test, so the text goes in as Windows-1251 bytes.
  const std::string legend = Utf8ToCp1251("Молоко*Мясо*");
  ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, legend.c_str(), RMC_LEGEND_RIGHT, 0, RMC_LEGENDSTYLE_NORECT, 0,
                          8, 0),
            RMC_OK);
  const std::string file = WrittenAs("cyrillic.rmc");
  // rfind with position 0 looks only at the start, so this asks whether the file begins with the
  // header.
  EXPECT_EQ(file.rfind("RMCHART-FILE 1\n", 0), 0u);
  // The same words come out as UTF-8. Version 1 is enough because the code page has all their
  // characters.
  EXPECT_NE(file.find("legend 3 0x00000000 1 0x00000000 8 0 \"Молоко*Мясо*\""), std::string::npos)
      << file;
}

TEST_F(TextEncodingTest, TextsOutsideTheCodePageRoundTripInEitherMode) {
  ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
  ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, kGreek, RMC_LEGEND_RIGHT, 0, RMC_LEGENDSTYLE_NORECT, 0, 8, 0),
            RMC_OK);
  RMC_RegionRecord region{0, 0, -1, 20, {}, 0, {}};
  // Four characters of three bytes each take 12 bytes, well within the record's text field.
  std::strcpy(region.text, kChinese);
  ASSERT_EQ(RMC_ADDREGIONI(kChart, &region), RMC_OK);  // region 2
  RMC_CaptionRecord caption{0, 0xFFFFFFFF, 10, 0, {}, {}};
  std::strcpy(caption.text, "日本語の見出し");
  ASSERT_EQ(RMC_ADDCAPTIONI(kChart, 2, &caption), RMC_OK);
  const std::string file = WrittenAs("greek.rmc");
  // Characters that Windows-1251 lacks need version 2, which older readers
  // refuse as too new rather than misread.
  EXPECT_EQ(file.rfind("RMCHART-FILE 2\n", 0), 0u);
  EXPECT_NE(file.find("\"Αλφα*Βήτα*\""), std::string::npos);
  EXPECT_NE(file.find("\"中文图表\""), std::string::npos);
  // Taken before any copy is made, as the picture each copy has to match.
  const QImage before = rmc::RenderToImage(kChart, 200, 150);

  for (const int32_t mode : {RMC_TEXT_UTF8, RMC_TEXT_CP1251}) {
    ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
    const QByteArray name = QFile::encodeName(dir_.filePath("greek.rmc"));
    const std::string copy = Path(mode == RMC_TEXT_UTF8 ? "copy8.rmc" : "copy1251.rmc");
    // From here the file is read and written again in the mode under test. Both file names are
    // ASCII, so they mean the same in either mode.
    ASSERT_EQ(RMC_SETTEXTENCODING(mode), RMC_OK);
    ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart + 1, 0, 0, 0, name.constData()), RMC_OK);
    ASSERT_EQ(RMC_WRITERMCFILE(kChart + 1, copy.c_str()), RMC_OK);
    std::string again = ReadFile(QString::fromStdString(copy));
    // Only the chart line's id differs.
    const std::string id = "chart " + std::to_string(kChart + 1);
    // Turns the first "chart 10002" back into "chart 10001"; after that the two files must agree
    // byte for byte.
    again.replace(again.find(id), id.size(), "chart " + std::to_string(kChart));
    EXPECT_EQ(again, file) << "read back in mode " << mode;
    // The mode concerns incoming bytes, not stored texts, so Greek and Chinese must be drawn alike
    // in both modes.
    EXPECT_EQ(rmc::RenderToImage(kChart + 1, 200, 150), before) << mode;
    // Frees the id for the next round, which creates the chart again.
    ASSERT_EQ(RMC_DELETECHART(kChart + 1), RMC_OK);
  }
}

TEST_F(TextEncodingTest, FileNamesAreTheSystemsUtf8Bytes) {
  ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
  for (const char* leaf : {"café.rmc", "日本.jpg", "中文.jpg", "Ελληνικά.png"}) {
    const QString file = dir_.filePath(QString::fromUtf8(leaf));
    const QByteArray name = QFile::encodeName(file);
    // Chart files and pictures take their names through different calls, so the extension decides
    // which call is tested.
    const int32_t r = QString::fromUtf8(leaf).endsWith(".rmc")
                          ? RMC_WRITERMCFILE(kChart, name.constData())
                          : RMC_DRAW2FILE(kChart, name.constData(), 40, 30, 90);
    ASSERT_EQ(r, RMC_OK) << leaf;
    EXPECT_TRUE(QFile::exists(file)) << leaf;
  }
  // The count would drop if two names fell together and rise if a garbled one appeared beside the
  // right one.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 4);
  const QByteArray back = QFile::encodeName(dir_.filePath(QString::fromUtf8("café.rmc")));
  EXPECT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart + 1, 0, 0, 1, back.constData()), RMC_OK);

  // In Windows-1251 mode the same bytes are Windows-1251 text, as ever.
  ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_CP1251), RMC_OK);
  // The whole path is converted, not just the leaf, because the call reads all of it as
  // Windows-1251.
  const std::string cp = Utf8ToCp1251(dir_.filePath(QString::fromUtf8("снимок.jpg")).toStdString());
  ASSERT_EQ(RMC_DRAW2FILE(kChart, cp.c_str(), 40, 30, 90), RMC_OK);
  EXPECT_TRUE(QFile::exists(dir_.filePath(QString::fromUtf8("снимок.jpg"))));
}

TEST_F(TextEncodingTest, InvalidUtf8IsRefusedAndNothingIsWritten) {
  ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
  // Gives the refused RMC_SETLEGENDTEXT calls an existing text that they could wrongly replace.
  ASSERT_EQ(RMC_ADDLEGEND(kChart, 1, "kept", RMC_LEGEND_RIGHT, 0, RMC_LEGENDSTYLE_NORECT, 0, 8, 0),
            RMC_OK);
  const std::string before = Snapshot();
  const char* const bad[] = {
      "\xC3",              // cut short
      "a\x80z",            // a stray continuation byte
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xFF",
      "\xE9t\xE9",  // Latin-1, not UTF-8
  };
  for (const char* text : bad) {
    EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, 1, text), RMC_E_ARGUMENT);
    EXPECT_EQ(RMC_ADDLEGEND(kChart, 1, text, RMC_LEGEND_RIGHT, 0, RMC_LEGENDSTYLE_NORECT, 0, 8, 0),
              RMC_E_ARGUMENT);
    EXPECT_EQ(RMC_ADDREGION(kChart, 0, 0, 5, 5, text, 0), RMC_E_ARGUMENT);
    // Here the invalid text is the font name.
    EXPECT_EQ(RMC_CREATECHART(nullptr, kChart + 1, 0, 0, 5, 5, 0, RMC_CTRL_FLAT, 1, "", text, 0, 0),
              RMC_E_ARGUMENT);
    RMC_RegionRecord region{0, 0, 5, 5, {}, 0, {}};
    std::strcpy(region.text, text);
    EXPECT_EQ(RMC_ADDREGIONI(kChart, &region), RMC_E_ARGUMENT);
    // The valid prefix lets the search after the loop find a file even if the bytes behind it were
    // altered on the way to disk.
    const std::string name = Path("bad-") + text + ".rmc";
    EXPECT_EQ(RMC_WRITERMCFILE(kChart, name.c_str()), RMC_E_ARGUMENT);
    EXPECT_EQ(RMC_DRAW2FILE(kChart, (name + ".png").c_str(), 10, 10, 90), RMC_E_ARGUMENT);
    // No such file exists, yet the answer must be an argument error: the name is refused as text.
    EXPECT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart + 1, 0, 0, 1, name.c_str()), RMC_E_ARGUMENT);
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({"bad-*"}, QDir::Files).size(), 0);
  // Equal snapshots show that no refused call changed the model halfway.
  EXPECT_EQ(Snapshot(), before);
  // A record's 201 bytes cut inside a character are refused too.
  RMC_RegionRecord full{0, 0, 5, 5, {}, 0, {}};
  // All 201 bytes are filled, without a closing zero. The last becomes D0, which opens a two-byte
  // character whose second byte would lie outside the field.
  std::memset(full.text, 'a', sizeof full.text);
  full.text[200] = '\xD0';
  EXPECT_EQ(RMC_ADDREGIONI(kChart, &full), RMC_E_ARGUMENT);
}

TEST_F(TextEncodingTest, TraceShowsUtf8TextsAsTheyCame) {
  // Capture starts before the mode is set, so that call is the first of the three lines.
  rmc::StartTraceCapture();
  ASSERT_EQ(RMC_SETTEXTENCODING(RMC_TEXT_UTF8), RMC_OK);
  EXPECT_EQ(RMC_ADDLEGEND(kChart, 1, kGreek, RMC_LEGEND_RIGHT, 0, RMC_LEGENDSTYLE_NORECT, 0, 8, 0),
            RMC_OK);
  EXPECT_EQ(RMC_SETLEGENDTEXT(kChart, 1, "\xE9t\xE9"), RMC_E_ARGUMENT);
  const auto lines = rmc::TakeTraceLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "RMC_SETTEXTENCODING(1) -> 0");
  EXPECT_EQ(lines[1],
            "RMC_ADDLEGEND(10001, 1, \"Αλφα*Βήτα*\", 3, 0x00000000, 1, 0x00000000, 8, 0) -> 0");
  // A refused call is traced too, with -5 for RMC_E_ARGUMENT. Its invalid bytes show as \xE9,
  // while the valid Greek above stays readable.
  EXPECT_EQ(lines[2], "RMC_SETLEGENDTEXT(10001, 1, \"\\xE9t\\xE9\") -> -5");
}

}  // namespace
}  // namespace rmctest
