// The version, the texts of the result codes, and the detail of a failure.

#include <cstring>
#include <set>
#include <string>

#include "EngineFixture.h"

namespace rmctest {
namespace {

using InfoCallsTest = EngineTest;

TEST_F(InfoCallsTest, VersionIsTheHeadersAndThePackages) {
  EXPECT_EQ(RMC_GETVERSION(), RMCHART_VERSION);
  // The number packs one part to a byte, so a version 1.2.3 would be 0x010203, or 66051. A minor
  // or patch number above 255 would spill into the part above it.
  EXPECT_EQ(RMC_GETVERSION(),
            (RMCHART_VERSION_MAJOR << 16) | (RMCHART_VERSION_MINOR << 8) | RMCHART_VERSION_PATCH);
  EXPECT_EQ(RMCHART_VERSION_MAJOR, 1);  // the SONAME's number
  const std::string text = std::to_string(RMCHART_VERSION_MAJOR) + "." +
                           std::to_string(RMCHART_VERSION_MINOR) + "." +
                           std::to_string(RMCHART_VERSION_PATCH);
  ASSERT_NE(RMC_GETVERSIONTEXT(), nullptr);
  EXPECT_EQ(std::string(RMC_GETVERSIONTEXT()), text);
  // EXPECT_EQ on two char pointers compares addresses, not letters, so a fresh copy per call would
  // fail here.
  EXPECT_EQ(RMC_GETVERSIONTEXT(), RMC_GETVERSIONTEXT());  // static storage, the same each time
}

TEST_F(InfoCallsTest, EveryResultCodeHasItsOwnFixedText) {
  std::set<std::string> texts;
  // The codes run downwards from success without a gap. The set drops duplicates, so two of the 19
  // codes sharing a text would leave 18 below.
  for (int32_t code = RMC_OK; code >= RMC_E_INTERNAL; --code) {
    const char* text = RMC_ERRORTEXT(code);
    ASSERT_NE(text, nullptr) << code;
    EXPECT_GT(std::string(text).size(), 5u) << code;
    EXPECT_EQ(RMC_ERRORTEXT(code), text) << "static storage: the same text every time";
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 19u) << "no two codes share a text";
  EXPECT_STREQ(RMC_ERRORTEXT(RMC_OK), "success");
  EXPECT_STREQ(RMC_ERRORTEXT(RMC_E_NOCHART), "no chart with this id");
  // 1 and -19 lie just outside the known codes, so a new code at the lower end changes both the
  // count of 19 and this list.
  for (const int32_t unknown : {1, 37, -19, INT32_MIN}) {
    EXPECT_STREQ(RMC_ERRORTEXT(unknown), "unknown result code") << unknown;
  }
}

TEST_F(InfoCallsTest, DetailNamesTheCauseOfTheLastFailedFileCall) {
  // The call returns the full length while strlen sees at most 255 characters, so a detail too
  // long for the buffer fails here instead of being compared cut short.
  const auto detail = [] {
    char text[256];
    const int32_t length = RMC_LASTERRORDETAIL(text, sizeof text);
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(text)));
    return std::string(text);
  };
  EXPECT_EQ(detail(), "");
  const std::string missing = Path("missing.rmc");
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, missing.c_str()), RMC_E_IO);
  EXPECT_EQ(detail(), "No such file or directory");
  RMC_RND(1, 2);  // other calls leave it alone
  EXPECT_EQ(detail(), "No such file or directory");

  WriteRaw(dir_.filePath("bad.rmc"), "RMCHART-FILE 1\nchart 1 2 3 400 300 0 0\ncolours 0 0\n");
  const std::string bad = Path("bad.rmc");
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, bad.c_str()), RMC_E_FORMAT);
  EXPECT_EQ(detail(), "line 3: unexpected \"colours\" in \"colours 0 0\"");
  // The same chart line with 99999 in place of 300: well formed, so the complaint is about the
  // range and quotes the whole line.
  WriteRaw(dir_.filePath("bad.rmc"), "RMCHART-FILE 1\nchart 1 2 3 400 99999 0 0\n");
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, bad.c_str()), RMC_E_FORMAT);
  EXPECT_EQ(detail(), "line 2: a value out of range in \"chart 1 2 3 400 99999 0 0\"");

  ASSERT_EQ(MakeChart(kChart), RMC_OK);
  const std::string folder = dir_.path().toStdString();
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, folder.c_str()), RMC_E_IO);
  EXPECT_EQ(detail(), "Is a directory");
  const std::string nowhere = Path("no/such/folder/x.png");
  ASSERT_EQ(RMC_DRAW2FILE(kChart, nowhere.c_str(), 10, 10, 90), RMC_E_IO);
  EXPECT_FALSE(detail().empty());
  // A call of the same kind that succeeds clears it.
  const std::string good = Path("good.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, good.c_str()), RMC_OK);
  EXPECT_EQ(detail(), "");
}

TEST_F(InfoCallsTest, DetailBufferTakesWhatFitsAndSaysTheFullLength) {
  const std::string missing = Path("missing.rmc");
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, kChart, 0, 0, 1, missing.c_str()), RMC_E_IO);
  // A null buffer of size 0 asks for the length alone, which leaves out the closing zero.
  const int32_t full = RMC_LASTERRORDETAIL(nullptr, 0);
  EXPECT_EQ(full, 25);  // "No such file or directory"
  char small[6] = "#####";
  // Six bytes take five letters and the closing zero. The result stays 25, so a caller sees the
  // cut by comparing it with the buffer's size.
  EXPECT_EQ(RMC_LASTERRORDETAIL(small, sizeof small), full);
  EXPECT_STREQ(small, "No su");
  EXPECT_EQ(RMC_LASTERRORDETAIL(nullptr, 4), RMC_E_NULL);
  EXPECT_EQ(RMC_LASTERRORDETAIL(small, -1), RMC_E_ARGUMENT);
}

}  // namespace
}  // namespace rmctest
