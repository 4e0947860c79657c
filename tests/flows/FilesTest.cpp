// Saving and loading the chart file and exporting the picture, through the
// buttons and the two file dialogs.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QWidget>

#include "core/api/rmchart_cpp.h"
#include "FlowFixture.h"
#include "TQWODialog.h"
#include "TQWSDialog.h"

namespace {

// The chart's number as LastImage takes it; the expected call texts use the fixture's kChart
// instead.
constexpr int32_t kChartId = 10001;

class Files : public FlowTest {
 protected:
  // Writes into the test's folder, which is also the current one, so the program finds the file by
  // its bare name. A failed open ends this helper but not the test that called it.
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that can't be opened reads as empty, so compare the result with content that is not
  // empty.
  QByteArray ReadFile(const QString& name) {
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // One pixel format for all comparisons. A null picture stays null, so isNull() still tells that
  // there is none.
  static QImage Picture() { return rmc::LastImage(kChartId).convertToFormat(QImage::Format_RGB32); }

  // Changes the picture in several ways: colours, frame style, an exploded
  // slice, the title.
  void ChangeTheChart() {
    Click(scheme->RandomColorsButton);
    PickByKeys(scheme->ChartStyleBox, 0);
    // PickByKeys leaves its selection posted; this lets it reach the chart before the press that
    // follows.
    Settle();
    PressChart(Qt::LeftButton);
    SelectAll(scheme->TitleEdit);
    Type(scheme->TitleEdit, "x");
  }

  // Gives an empty string unless there was exactly one load, so a missing or a repeated load fails
  // the searches made in the result.
  static std::string LoadCall(const std::vector<std::string>& calls) {
    const auto found = Matching(calls, "RMC_CREATECHARTFROMFILE(");
    return found.size() == 1 ? found[0] : std::string();
  }
};

TEST_F(Files, SaveChangeAndLoadBackGiveTheSamePicture) {
  const QImage saved = Picture();
  ASSERT_FALSE(saved.isNull());
  Click(scheme->SaveButton);
  EXPECT_EQ(Calls(), std::vector<std::string>{std::string("RMC_WRITERMCFILE(") + kChart +
                                              ", \"MyPieChart.rmc\")"});
  ASSERT_TRUE(QFile::exists(FilePath("MyPieChart.rmc")));

  ChangeTheChart();
  // Guards the last check: if the picture had not changed, it would equal the saved one even when
  // the load did nothing.
  ASSERT_NE(Picture(), saved) << "the changes show";
  Calls();

  // Has to exist before the click. The click opens a modal dialog and comes back after it has
  // closed, so the answer must come from the answerer's timer while the dialog's own loop runs.
  DialogAnswerer answer(scheme->OpenChartDialog, "other.rmc", true);
  Click(scheme->LoadButton);
  ASSERT_TRUE(answer.answered());
  EXPECT_FALSE(answer.timedOut());
  Settle();
  const auto calls = Calls();
  const std::string load = LoadCall(calls);
  // Searches for the end of the call from the chart on; the argument ahead of it is not compared.
  // The loaded name is the one in the box, not the "other.rmc" typed into the dialog.
  EXPECT_NE(load.find(std::string(", ") + kChart + ", 0, 0, 0, \"MyPieChart.rmc\")"),
            std::string::npos)
      << load;
  EXPECT_EQ(Picture(), saved);
}

TEST_F(Files, TheLoadDialogOnlyConfirmsTheNameInTheFileNameBox) {
  Click(scheme->SaveButton);  // MyPieChart.rmc
  SelectAll(scheme->FileNameEdit);
  Type(scheme->FileNameEdit, "second.rmc");
  Click(scheme->RandomColorsButton);
  Click(scheme->SaveButton);  // second.rmc, other colours
  // Random colours set this picture apart from the one in MyPieChart.rmc, so the comparison at the
  // end tells which of the two files was loaded.
  const QImage second = Picture();
  ChangeTheChart();
  Calls();

  // The dialog names MyPieChart.rmc, which exists; the box names second.rmc.
  DialogAnswerer answer(scheme->OpenChartDialog, "MyPieChart.rmc", true);
  Click(scheme->LoadButton);
  ASSERT_TRUE(answer.answered());
  // The name the dialog came up with, read before the answerer typed its own.
  EXPECT_EQ(answer.shownFileName(), QString("nul"));
  EXPECT_EQ(answer.shownTitle(), QString("Select chart file"));
  EXPECT_EQ(answer.owner(), scheme->MainWindow->Control())
      << "modal to the active window, not " << answer.owner()->metaObject()->className() << " "
      << answer.owner()->windowTitle().toStdString();
  Settle();
  EXPECT_NE(LoadCall(Calls()).find("\"second.rmc\")"), std::string::npos);
  EXPECT_EQ(Picture(), second);
}

TEST_F(Files, CancellingTheLoadDialogLoadsNothing) {
  Click(scheme->SaveButton);
  ChangeTheChart();
  const QImage changed = Picture();
  Calls();
  DialogAnswerer answer(scheme->OpenChartDialog, "", false);
  Click(scheme->LoadButton);
  ASSERT_TRUE(answer.answered());
  EXPECT_TRUE(Calls().empty());
  // The changed picture is still there although a saved file was ready to be loaded.
  EXPECT_EQ(Picture(), changed);
}

TEST_F(Files, LoadingAMissingFileShowsNoMessageAndTheWindowGoesOn) {
  SelectAll(scheme->FileNameEdit);
  Type(scheme->FileNameEdit, "absent.rmc");
  Calls();
  DialogAnswerer answer(scheme->OpenChartDialog, "absent.rmc", true);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Click(scheme->LoadButton);
  // Both captures are ended before the first ASSERT, which would otherwise leave the test with the
  // output still redirected.
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(answer.answered());
  EXPECT_TRUE(answer.boxes().empty());
  // The program keeps no log: the refused load is in the trace alone.
  EXPECT_NE(LoadCall(Calls()).find("\"absent.rmc\")"), std::string::npos);
  for (const std::string& written : {out, err}) {
    EXPECT_EQ(written.find("RMC_"), std::string::npos) << written;
    EXPECT_EQ(written.find("refused"), std::string::npos) << written;
  }
  // One press giving one explode call shows that the window still takes input after the refused
  // load.
  PressChart(Qt::LeftButton);
  EXPECT_EQ(Matching(Calls(), "RMC_SETSERIESEXPLODEMODE(").size(), 1u);
}

TEST_F(Files, ExportAfterTheWindowGrewWritesMyChartJpgAtTheHostsSize) {
  QWidget* window = scheme->MainWindow->Control();
  // The host follows the window by the full amount: 350 + 100 = 450 wide and 350 + 50 = 400 high.
  window->resize(window->width() + 100, window->height() + 50);
  Settle();
  EXPECT_EQ(scheme->ChartHost->LastWidth(), 450);
  EXPECT_EQ(scheme->ChartHost->LastHeight(), 400);
  // The dialog asks before replacing a file that exists.
  WriteFile("picked.jpg", "not a picture");
  Calls();

  DialogAnswerer answer(scheme->SaveJpgDialog, "picked.jpg", true);
  Click(scheme->SaveJpgButton);
  ASSERT_TRUE(answer.answered());
  EXPECT_FALSE(answer.timedOut());
  EXPECT_EQ(answer.shownFileName(), QString("MyChart_JPG"));
  EXPECT_EQ(answer.shownTitle(), QString("Save JPG file"));
  EXPECT_EQ(answer.boxes().size(), 1u) << "the replace question";
  // The name in the call is fixed, while the size is the host's at the time of the export, not the
  // one it started with.
  EXPECT_EQ(Calls(), std::vector<std::string>{std::string("RMC_DRAW2FILE(") + kChart +
                                              ", \"MyChart.jpg\", 450, 400, 75)"});
  QImageReader reader(FilePath("MyChart.jpg"));
  EXPECT_EQ(reader.format(), QByteArray("jpeg"));
  EXPECT_EQ(reader.size(), QSize(450, 400));
  // The replace question was answered with yes, and still the picked file keeps its bytes.
  EXPECT_EQ(ReadFile("picked.jpg"), QByteArray("not a picture")) << "the chosen file is not used";
}

TEST_F(Files, ANewNameInTheExportDialogWritesMyChartJpgWithoutAQuestion) {
  DialogAnswerer answer(scheme->SaveJpgDialog, "fresh.jpg", true);
  Click(scheme->SaveJpgButton);
  ASSERT_TRUE(answer.answered());
  // Not refused means that the dialog closed on the first answer and did not have to be dismissed.
  EXPECT_FALSE(answer.refused());
  EXPECT_TRUE(answer.boxes().empty()) << "neither \"File not found\" nor a replace question";
  EXPECT_EQ(Calls(), std::vector<std::string>{std::string("RMC_DRAW2FILE(") + kChart +
                                              ", \"MyChart.jpg\", 350, 350, 75)"});
  EXPECT_TRUE(QFile::exists(FilePath("MyChart.jpg")));
  EXPECT_FALSE(QFile::exists(FilePath("fresh.jpg")));
}

TEST_F(Files, TheExportDialogStillWantsAnExistingFolder) {
  DialogAnswerer answer(scheme->SaveJpgDialog, "no-such-folder/fresh.jpg", true);
  Click(scheme->SaveJpgButton);
  ASSERT_TRUE(answer.answered());
  // The folder does not exist, so the dialog puts up a message and stays open. The answerer then
  // finds it a second time, notes the refusal and cancels it, which is why no export call follows.
  EXPECT_TRUE(answer.refused());
  EXPECT_FALSE(answer.boxes().empty());
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(QFile::exists(FilePath("MyChart.jpg")));
}

TEST_F(Files, CancellingTheExportWritesNothing) {
  DialogAnswerer answer(scheme->SaveJpgDialog, "", false);
  Click(scheme->SaveJpgButton);
  ASSERT_TRUE(answer.answered());
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(QFile::exists(FilePath("MyChart.jpg")));
}

TEST_F(Files, ExportAtTheStartSizeIs350By350) {
  // These bytes are no picture, so a size can be read at the end only if the export replaced the
  // file. The dialog's replace question is answered with yes on the way.
  WriteFile("MyChart.jpg", "old");
  DialogAnswerer answer(scheme->SaveJpgDialog, "MyChart.jpg", true);
  Click(scheme->SaveJpgButton);
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(QImageReader(FilePath("MyChart.jpg")).size(), QSize(350, 350));
}

}  // namespace
