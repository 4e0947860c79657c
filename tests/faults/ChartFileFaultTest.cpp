// Saving and loading chart files that cannot be written or read, through the
// file name box and the two buttons: the engine refuses with a code, nothing
// on disk changes, the chart on screen stays exactly as it was.

#include <unistd.h>

#include <QFile>
#include <random>

#include "CaseName.h"
#include "core/api/rmchart_cpp.h"
#include "FaultFixture.h"
#include "rmchart.h"

namespace {

class ChartFileFault : public FaultTest {
 protected:
  // Saves the chart under `name` with the "Save Chart to File" button and
  // returns the engine's answer.
  std::optional<int32_t> SaveAs(const QString& name) {
    PasteInto(Scheme().FileNameEdit, name);
    TakeTrace();
    Click(Scheme().SaveButton);
    Settle();
    return LastResult(TakeTrace(), "RMC_WRITERMCFILE(");
  }

  // Loads `name` with the "Load from file" button and returns the engine's
  // answer. The name in the file name box is the one read; what the dialog
  // is answered with does not matter.
  std::optional<int32_t> Load(const QString& name) {
    PasteInto(Scheme().FileNameEdit, name);
    TakeTrace();
    LoadThroughDialog(QStringLiteral("picked.rmc"));
    return LastResult(TakeTrace(), "RMC_CREATECHARTFROMFILE(");
  }

  // A good chart file on disk whose title differs from the chart on screen,
  // so a file applied even in part would show.
  QByteArray MakeOlderFile() {
    EXPECT_EQ(SaveAs("good.rmc"), RMC_OK);
    PasteInto(Scheme().TitleEdit, "Changed after saving");
    Settle();
    return ReadAll(Path("good.rmc"));
  }
};

struct SaveCase {
  const char* what;
  std::string name;
  int32_t code = RMC_E_IO;
};

class SaveFault : public ChartFileFault, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveFault, IsRefusedAndLeavesEveryFileAsItWas) {
  const QByteArray older = MakeOlderFile();
  ASSERT_FALSE(older.isEmpty());
  // A regular file where a folder is expected stops a write even for root,
  // which permission bits do not.
  WriteAll(Path("plain.txt"), "not a folder\n");
  ASSERT_TRUE(QDir(Path("")).mkdir("folder.rmc"));
  const QStringList before = Entries();
  const QImage picture = Picture();

  EXPECT_EQ(SaveAs(QString::fromStdString(GetParam().name)), GetParam().code) << GetParam().what;

  EXPECT_EQ(Entries(), before) << "no file and no temporary file is left";
  EXPECT_TRUE(Entries("folder.rmc").isEmpty());
  EXPECT_EQ(ReadAll(Path("good.rmc")), older) << "the older chart file is untouched";
  EXPECT_EQ(ReadAll(Path("plain.txt")), QByteArray("not a folder\n"));
  EXPECT_EQ(Picture(), picture);
  EXPECT_TRUE(Responsive());
  EXPECT_EQ(SaveAs("good.rmc"), RMC_OK) << "saving still works afterwards";
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveFault,
    ::testing::Values(SaveCase{"a folder below a regular file", "plain.txt/chart.rmc"},
                      SaveCase{"a name that is a folder", "folder.rmc"},
                      SaveCase{"a name ending in a slash", "new.rmc/"},
                      SaveCase{"an empty name", ""},
                      SaveCase{"a folder that does not exist", "missing/chart.rmc"},
                      SaveCase{"a folder nobody may create files in, root included",
                               "/proc/chart.rmc"},
                      SaveCase{"a name longer than the engine takes",
                               std::string(5000, 'n') + ".rmc", RMC_E_TOOLONG}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(ChartFileFault, SaveIntoAFolderWithoutWritePermissionIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; see the rows above";
  ASSERT_TRUE(QDir(Path("")).mkdir("locked"));
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_EQ(SaveAs("locked/chart.rmc"), RMC_E_IO);
  EXPECT_TRUE(Entries("locked").isEmpty());
  QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ChartFileFault, AChartTooLargeForAFileLeavesTheOlderFileWhole) {
  // The one failure where the file already exists and its folder takes new
  // files: the chart's file would pass the engine's 64 MiB limit. A region
  // whose footer is as long as the engine takes a text, of a control byte
  // the file writes as four ("\x01"), makes such a chart at once; the
  // button saves it as it would any chart.
  const QByteArray older = MakeOlderFile();
  const std::string footer(16 * 1024 * 1024, '\x01');  // the longest text the engine takes
  ASSERT_EQ(RMC_ADDREGION(ChartId(), 0, 0, 10, 10, footer.c_str(), 0), RMC_OK);
  const QStringList before = Entries();

  EXPECT_EQ(SaveAs("good.rmc"), RMC_E_TOOLONG);
  EXPECT_EQ(ReadAll(Path("good.rmc")), older) << "no half file replaces the older one";
  EXPECT_EQ(Entries(), before) << "no temporary file is left";
  EXPECT_TRUE(Responsive());
}

struct LoadCase {
  const char* what;
  std::string name;
  int32_t code;
};

class LoadFault : public ChartFileFault, public ::testing::WithParamInterface<LoadCase> {
 protected:
  // The broken files, each made from nothing or from a good chart file.
  void MakeBrokenFiles(const QByteArray& good) {
    WriteAll(Path("empty.rmc"), {});
    std::mt19937 random(9);
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    WriteAll(Path("noise.rmc"), noise);
    WriteAll(Path("truncated.rmc"), good.left(good.size() / 2));
    QByteArray future = good;
    ASSERT_TRUE(future.startsWith("RMCHART-FILE 1\n"));
    future.replace(0, 15, "RMCHART-FILE 3\n");
    WriteAll(Path("future.rmc"), future);
    QFile huge(Path("huge.rmc"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024)) << "a sparse file of 100 MB";
  }
};

TEST_P(LoadFault, LeavesTheChartExactlyAsItWas) {
  const QByteArray good = MakeOlderFile();
  MakeBrokenFiles(good);
  Settle();
  const QImage picture = Picture();
  const std::string caption = Scheme().ChartHost->CaptionText();
  ASSERT_FALSE(picture.isNull());

  EXPECT_EQ(Load(QString::fromStdString(GetParam().name)), GetParam().code) << GetParam().what;

  EXPECT_EQ(Picture(), picture) << "the chart on screen is unchanged";
  EXPECT_EQ(rmc::RenderToImage(ChartId(), 200, 200).isNull(), false) << "the chart is still there";
  EXPECT_EQ(Scheme().ChartHost->CaptionText(), caption);
  EXPECT_TRUE(Responsive());
  // The same chart takes a good file afterwards.
  EXPECT_EQ(Load("good.rmc"), RMC_OK);
  EXPECT_NE(Picture(), picture) << "the good file's older title shows";
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFault,
    ::testing::Values(LoadCase{"a missing file", "missing.rmc", RMC_E_IO},
                      LoadCase{"an empty file", "empty.rmc", RMC_E_FORMAT},
                      LoadCase{"random bytes", "noise.rmc", RMC_E_FORMAT},
                      LoadCase{"the first half of a good file", "truncated.rmc", RMC_E_FORMAT},
                      LoadCase{"a file of a later version", "future.rmc", RMC_E_VERSION},
                      LoadCase{"a file of 100 MB", "huge.rmc", RMC_E_TOOLONG},
                      LoadCase{"a name longer than the engine takes",
                               std::string(5000, 'n') + ".rmc", RMC_E_TOOLONG}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
