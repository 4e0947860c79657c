// Chart files round-trip exactly, and anything that is not a whole valid
// file is refused without touching the chart.

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/file/ChartFile.h"
#include "Cp1251.h"
#include "EngineFixture.h"

namespace rmctest {
namespace {

// Builds a chart with awkward texts, numbers and an empty series, and names a file in the test's
// own folder. Tests write that file, damage it or load it back, then compare Snapshot, which is
// the chart in file form. Several edits in BrokenFilesAreRefusedAndChangeNothing search for
// literal pieces of this chart, such as "240 200", "ctrlstyle 3", "pie 58" and "legend 5", so a
// change to SetUp may need a change there.
class ChartFileTest : public EngineTest {
 protected:
  // A chart that uses every part of the model.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 240, 200, 0xFFF0F8FF, 3, 0, "paper.jpg",
                              "Comic Sans MS", 0, 0x00102030),
              RMC_OK);
    RMC_RegionRecord region{5, 5, 230, 24, "", 0, {}};
    ASSERT_EQ(RMC_ADDREGIONI(kChart, &region), RMC_OK);
    RMC_CaptionRecord caption{0xFFFFFFFE, 0x000000FF, 14, 1, "", {}};
    ASSERT_EQ(RMC_ADDCAPTIONI(kChart, 1, &caption), RMC_OK);
    // Quotes, a backslash and a tab inside the text test the escaping, and the Cyrillic letters
    // test the code page conversion.
    const std::string title = Utf8ToCp1251("Заголовок \"1\"\\ \t end");
    ASSERT_EQ(RMC_SETCAPTIONTEXT(kChart, 1, title.c_str()), RMC_OK);
    ASSERT_EQ(RMC_ADDREGION(kChart, 10, 35, -5, -5, "footer", 1), RMC_OK);
    // Hard cases for writing a number as text: 1/3 has no finite decimal form, 1e-310 is
    // subnormal, -0.0 must keep its sign and 1e308 is close to the largest double.
    const double values[] = {10, 20.5, 1.0 / 3, 1e-310, -0.0, 1e308};
    const uint32_t colors[] = {255, 65534, 0x8000000F, 0x7FFFFFFF, 0, 0xFFFFFFFF};
    ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 2, values, 6, colors, 6, 58, 1, -2, 1, 1, 0, 30),
              RMC_OK);
    ASSERT_EQ(RMC_SETSERIESDATARANGE(kChart, 2, 1, 1, 4), RMC_OK);
    const std::string legend = Utf8ToCp1251("Молоко*Мясо*Рыба*Овощи*");
    ASSERT_EQ(RMC_ADDLEGEND(kChart, 2, legend.c_str(), 5, 0xC0DCC0, 3, 0, 8, 1), RMC_OK);
    // A series with no data at all: null arrays are fine with counts of 0. It becomes series 2 of
    // region 2, which LoadedChartTakesItsPlaceFromTheCall restyles after loading.
    ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 2, nullptr, 0, nullptr, 0, 51, 2, 0, 0, 17, 0, 0),
              RMC_OK);
    // Only the name is set; no file exists until a test writes one.
    file_ = Path("chart.rmc");
  }

  // The default id is that of the chart SetUp made, so a refused load can be checked against a
  // chart that already exists. The place passed is 0, 0, the same as in SetUp; a loaded chart
  // takes its place from the call, so other numbers here would break the byte comparison after a
  // round trip.
  int32_t Load(int32_t id = kChart) {
    return RMC_CREATECHARTFROMFILE(nullptr, id, 0, 0, 0, file_.c_str());
  }

  std::string file_;
};

TEST_F(ChartFileTest, WriteLoadWriteGivesTheSameBytesAndPixels) {
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file_.c_str()), RMC_OK);
  const std::string first = ReadFile(QString::fromStdString(file_));
  const QImage before = rmc::RenderToImage(kChart, 240, 200);
  // Two null images compare equal, so a failed drawing must be caught here or the pixel check at
  // the end would pass on nothing.
  ASSERT_FALSE(before.isNull());

  StartAfresh();  // a fresh process reads the file
  ASSERT_EQ(Load(), RMC_OK);
  // Snapshot writes the loaded chart again, which closes the circle of write, load, write.
  EXPECT_EQ(Snapshot(), first);
  EXPECT_EQ(rmc::RenderToImage(kChart, 240, 200), before);
}

// Works on the model directly, without a chart or a disk file, because it needs values such as the
// infinities and the smallest subnormal, 5e-324, to reach the formatter as they are.
TEST_F(ChartFileTest, RealsReadBackToTheSameBits) {
  rmc::ChartModel model;
  model.regions.emplace_back();
  // A region number of 0 is refused by the parser, so the new region needs a real one.
  model.regions[0].number = 1;
  model.regions[0].series.emplace_back();
  std::vector<double>& values = model.regions[0].series[0].values;
  values = {0.1, 1.0 / 3, -0.0, 5e-324, std::numeric_limits<double>::max(),
            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            123456789.125, 1e20, -2.5e-8};
  rmc::ChartModel read;
  ASSERT_EQ(rmc::ParseChartFile(rmc::FormatChartFile(model), read), RMC_OK);
  const std::vector<double>& back = read.regions.at(0).series.at(0).values;
  // Must stop the test on a mismatch, since memcmp below reads as many bytes as the original list
  // has.
  ASSERT_EQ(back.size(), values.size());
  // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
  EXPECT_EQ(std::memcmp(back.data(), values.data(), values.size() * sizeof(double)), 0);
}

TEST_F(ChartFileTest, EveryByteOfATextRoundTrips) {
  rmc::ChartModel model;
  std::string everyCode;
  // The counter is an int, as a char could not reach 256. The first code is the zero byte, which
  // += appends like any other character.
  for (int b = 0; b < 256; ++b) everyCode += static_cast<char>(b);
  model.fontName = Cp1251ToUtf8(everyCode);  // model texts are UTF-8
  // The explicit length keeps the zero byte in the middle; built from the literal alone, the
  // string would end after "a".
  model.bgImage = std::string("a\0b", 3);
  rmc::ChartModel read;
  const std::string text = rmc::FormatChartFile(model);
  ASSERT_EQ(rmc::ParseChartFile(text, read), RMC_OK);
  EXPECT_EQ(read.fontName, model.fontName);
  EXPECT_EQ(read.bgImage, model.bgImage);
  // Writing the parsed model again must give the same text, so each code has one written form that
  // survives a round trip.
  EXPECT_EQ(rmc::FormatChartFile(read), text);
}

// Edits of a valid file that must each be refused with this code.
struct BadEdit {
  const char* what;
  int32_t expected;
  std::function<std::string(std::string)> edit;
};

// Changes the first occurrence only. If the piece is missing it records a failure and returns the
// text unchanged, so an edit that no longer fits the chart is reported under its search text.
// EXPECT is used because ASSERT cannot return from a function with a result.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(ChartFileTest, BrokenFilesAreRefusedAndChangeNothing) {
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file_.c_str()), RMC_OK);
  const std::string good = ReadFile(QString::fromStdString(file_));
  // Each edit breaks one thing in a file that is otherwise valid. The integer overflow row uses
  // 4294967536, which is 2^32 + 240: a reader that wrapped to 32 bits would see the correct width
  // of 240. In the malformed UTF-8 row, the byte C3 announces a second byte that "(" cannot be,
  // while the row after it is valid UTF-8 for a character Windows-1251 does not have.
  const std::vector<BadEdit> edits = {
      {"empty", RMC_E_FORMAT, [](std::string) { return std::string(); }},
      {"header only", RMC_E_FORMAT, [](std::string) { return std::string("RMCHART-FILE 1\n"); }},
      {"no header", RMC_E_FORMAT, [](std::string t) { return Replace(t, "RMCHART-FILE 1\n", ""); }},
      {"future version", RMC_E_VERSION, [](std::string t) { return Replace(t, "FILE 1", "FILE 3"); }},
      {"far future version", RMC_E_VERSION,
       [](std::string t) { return Replace(t, "FILE 1", "FILE 99999999999999"); }},
      {"version 0", RMC_E_FORMAT, [](std::string t) { return Replace(t, "FILE 1", "FILE 0"); }},
      {"no end", RMC_E_FORMAT, [](std::string t) { return Replace(t, "end\n", ""); }},
      {"garbage after end", RMC_E_FORMAT, [](std::string t) { return t + "x\n"; }},
      {"style out of range", RMC_E_FORMAT, [](std::string t) { return Replace(t, "pie 58", "pie 59"); }},
      {"control style out of range", RMC_E_FORMAT,
       [](std::string t) { return Replace(t, "ctrlstyle 3", "ctrlstyle 9"); }},
      {"too few values", RMC_E_FORMAT, [](std::string t) { return Replace(t, "values 6", "values 7"); }},
      {"value count far too large", RMC_E_FORMAT,
       [](std::string t) { return Replace(t, "values 6", "values 9999999"); }},
      {"value not a number", RMC_E_FORMAT, [](std::string t) { return Replace(t, "values 6 10", "values 6 1x"); }},
      {"colour not hex", RMC_E_FORMAT, [](std::string t) { return Replace(t, "0x000000FF", "0x000000FG"); }},
      {"duplicate region number", RMC_E_FORMAT, [](std::string t) { return Replace(t, "region 2", "region 1"); }},
      {"region number 0", RMC_E_FORMAT, [](std::string t) { return Replace(t, "region 2", "region 0"); }},
      {"unterminated text", RMC_E_FORMAT, [](std::string t) { return Replace(t, "\"footer\"", "\"footer"); }},
      {"bad escape", RMC_E_FORMAT, [](std::string t) { return Replace(t, "\"footer\"", "\"foo\\qter\""); }},
      {"raw control byte in text", RMC_E_FORMAT, [](std::string t) { return Replace(t, "\"footer\"", "\"foo\x01ter\""); }},
      {"malformed UTF-8", RMC_E_FORMAT, [](std::string t) { return Replace(t, "\"footer\"", "\"foo\xC3(\""); }},
      {"character outside the code page", RMC_E_FORMAT,
       [](std::string t) { return Replace(t, "\"footer\"", "\"\xE4\xB8\xAD\""); }},
      {"chart too wide", RMC_E_FORMAT, [](std::string t) { return Replace(t, "240 200", "99999 200"); }},
      {"integer overflow", RMC_E_FORMAT, [](std::string t) { return Replace(t, "240 200", "4294967536 200"); }},
      {"unknown keyword", RMC_E_FORMAT, [](std::string t) { return Replace(t, "legend 5", "legends 5"); }},
      {"extra field", RMC_E_FORMAT, [](std::string t) { return Replace(t, "ctrlstyle 3", "ctrlstyle 3 4"); }},
  };
  const std::string before = Snapshot();
  // Each broken text goes through three ways in: the parser alone, a load over the existing chart
  // and a load under a new id. All three must give the same code.
  for (const BadEdit& bad : edits) {
    const std::string text = bad.edit(good);
    rmc::ChartModel untouched;
    // A marker that shows whether a failed parse wrote to its output; the parser may hand over a
    // model only on success.
    untouched.id = 77;
    EXPECT_EQ(rmc::ParseChartFile(text, untouched), bad.expected) << bad.what;
    EXPECT_EQ(untouched.id, 77) << bad.what;
    WriteRaw(QString::fromStdString(file_), text);
    EXPECT_EQ(Load(), bad.expected) << bad.what;
    EXPECT_EQ(Snapshot(), before) << bad.what;
    EXPECT_EQ(Load(20002), bad.expected) << bad.what;
    EXPECT_EQ(RMC_DRAW(20002), RMC_E_NOCHART) << bad.what;  // no chart made either
  }
}

TEST_F(ChartFileTest, EveryTruncationIsRefused) {
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file_.c_str()), RMC_OK);
  const std::string good = ReadFile(QString::fromStdString(file_));
  // Runs from the empty text to the one that lacks just its last byte; the full length is left out
  // because that file is valid.
  for (std::size_t length = 0; length < good.size(); ++length) {
    rmc::ChartModel model;
    // Asks only for a refusal, not for a certain code. The view avoids copying the text for each
    // length.
    EXPECT_NE(rmc::ParseChartFile(std::string_view(good).substr(0, length), model), RMC_OK)
        << "length " << length;
  }
}

TEST_F(ChartFileTest, RandomBytesAreRefused) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 generator(7);
  for (int round = 0; round < 300; ++round) {
    // Between 0 and 511 bytes, so an empty text is possible too.
    std::string bytes(generator() % 512, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    if (round % 2 == 0) bytes = "RMCHART-FILE 1\n" + bytes;  // past the header, too
    rmc::ChartModel model;
    EXPECT_NE(rmc::ParseChartFile(bytes, model), RMC_OK);
  }
}

TEST_F(ChartFileTest, OversizedFileIsRefusedWithoutReadingIt) {
  // The inner block closes the file, and so flushes the header, before the load looks at it.
  const QString name = QString::fromStdString(file_);
  {
    QFile big(name);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("RMCHART-FILE 1\n");
    ASSERT_TRUE(big.resize(100LL * 1024 * 1024));  // sparse: no time spent writing
  }
  const std::string before = Snapshot();
  // The content after the header is zero bytes, which would be a format error if it were parsed;
  // RMC_E_TOOLONG shows that the size decided.
  EXPECT_EQ(Load(), RMC_E_TOOLONG);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ChartFileTest, BadTargetsGiveIoErrorAndLeaveNothing) {
  const QString folder = dir_.filePath("sub");
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string folderName = folder.toStdString();
  const std::string slash = folderName + "/";
  const std::string missing = Path("nofolder/chart.rmc");
  // In turn: no name, an existing folder, a name that ends in a slash and a file in a folder that
  // does not exist. Both writers must treat them alike.
  for (const std::string& target : {std::string(), folderName, slash, missing}) {
    EXPECT_EQ(RMC_WRITERMCFILE(kChart, target.c_str()), RMC_E_IO) << target;
    EXPECT_EQ(RMC_DRAW2FILE(kChart, target.c_str(), 50, 50, 75), RMC_E_IO) << target;
  }
  // The folder itself was a target, so a temporary file placed inside it would show up here. The
  // next check covers the level above and also shows that "nofolder" was not created.
  EXPECT_TRUE(QDir(folder).isEmpty());
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"sub"});
}

// A write that fails halfway (the file size limit stops it) keeps the old
// file whole and leaves no temporary file. Works for root, too.
TEST_F(ChartFileTest, FailedWriteKeepsTheOldFile) {
  const QString name = QString::fromStdString(file_);
  WriteRaw(name, "old contents\n");
  // Both writes run under a limit of 64 bytes, less than either file needs. Their results come out
  // as a pair so that the checks are made after the limited part.
  const auto [written, jpeg] = WithFileSizeLimit(64, [&] {
    const int32_t chartFile = RMC_WRITERMCFILE(kChart, file_.c_str());
    return std::pair(chartFile, RMC_DRAW2FILE(kChart, file_.c_str(), 100, 100, 90));
  });
  EXPECT_EQ(written, RMC_E_IO);
  EXPECT_EQ(jpeg, RMC_E_IO);
  // The old text must survive both failures, so neither writer may truncate or replace the target
  // before its new content is complete.
  EXPECT_EQ(ReadFile(name), "old contents\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"chart.rmc"});
}

TEST_F(ChartFileTest, LoadedChartTakesItsPlaceFromTheCall) {
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, file_.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 20002, 7, 9, 1, file_.c_str()), RMC_OK);
  const std::string copy = Snapshot(20002);
  EXPECT_EQ(copy.substr(0, copy.find("colors")), "RMCHART-FILE 1\nchart 20002 7 9 240 200 1 0\n");
  // The loaded regions keep their numbers, and new numbers go on from the
  // process-wide sequence.
  EXPECT_EQ(RMC_SETCAPTIONTEXT(20002, 1, "again"), RMC_OK);
  EXPECT_EQ(RMC_SETSERIESSTYLE(20002, 2, 2, RMC_PIE_3D), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(20002, 0, 0, 1, 1, "", 0), RMC_OK);
  EXPECT_EQ(AddRedPie(20002, 3), RMC_OK);
}

}  // namespace
}  // namespace rmctest

namespace rmctest {
namespace {

TEST_F(ChartFileTest, FileNamesAreWindows1251) {
  const QString unicodeName = dir_.filePath(QString::fromUtf8("график.rmc"));
  // The whole path is converted, folder included, because the engine takes its file names in this
  // encoding.
  const std::string name = Utf8ToCp1251(unicodeName.toStdString());
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, name.c_str()), RMC_OK);
  // Looks for the file by its Unicode name; bytes passed on without conversion would have produced
  // a different name on disk.
  EXPECT_TRUE(QFile::exists(unicodeName));
  EXPECT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 20002, 0, 0, 0, name.c_str()), RMC_OK);
  // The JPEG writer gets its own Cyrillic name to show that it decodes names the same way.
  const std::string jpeg = Utf8ToCp1251(dir_.filePath(QString::fromUtf8("снимок.jpg")).toStdString());
  ASSERT_EQ(RMC_DRAW2FILE(kChart, jpeg.c_str(), 20, 20, 75), RMC_OK);
  EXPECT_TRUE(QFile::exists(dir_.filePath(QString::fromUtf8("снимок.jpg"))));
}

}  // namespace
}  // namespace rmctest

namespace rmctest {
namespace {

TEST_F(ChartFileTest, PipeIsRefusedWithoutWaiting) {
  const std::string pipe = Path("pipe.rmc");
  // Mode 0600 lets the owner read the pipe, so missing rights are not the reason for the refusal.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Nobody writes to the pipe, and a plain blocking open for reading would wait for a writer
  // without end. A regression here would therefore show as a test that hangs, not as a wrong code.
  EXPECT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 0, pipe.c_str()), RMC_E_IO);
}

}  // namespace
}  // namespace rmctest
