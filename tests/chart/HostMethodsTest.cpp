// The host's methods and its pulls, against the calls they make.
#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "ChartFixture.h"
#include "core/api/rmchart_cpp.h"
#include "Dispatch.h"

namespace {
// Runs the host's methods on a started chart and compares the engine calls they leave in the
// trace, in order and with their arguments. Reading the trace with Calls or Lines also empties it,
// so each check sees what happened since the last read. Most inputs can come from a linked data
// point, a property or the incoming value, and the tests pin down which one wins. Parts builds a
// chained value, whose parts the JPEG export takes off one after another.
TData Parts(std::initializer_list<TData> parts) {
  auto it = parts.begin();
  TData value = *it;
  for (++it; it != parts.end(); ++it) value.AppendPart(*it);
  return value;
}
}  // namespace

// Each test begins with chart 10001 running and the start-up calls already out of the trace, so
// the expected lists hold the test's own calls only.
class HostTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    StartMainChart();
  }
};

TEST_F(HostTest, CaptionFromTheDataPointOrTheIncomingValueNeverTheProperty) {
  TData title = TData::String("Incoming");
  host_->doCaption(title, 0);
  // A null value clears the caption; it does not leave the previous text standing.
  TData null;
  host_->doCaption(null, 0);
  TestSource edit(TData::String("From the edit box"));
  Link<&TestSource::Get>(host_->CaptionData, &edit);
  // With a data point linked, the incoming text is passed over, as the third pair of calls shows.
  TData ignored = TData::String("Incoming");
  host_->doCaption(ignored, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_SETCAPTIONTEXT(10001, 1, \"Incoming\")",
                         "RMC_DRAW(10001)",
                         "RMC_SETCAPTIONTEXT(10001, 1, \"\")",
                         "RMC_DRAW(10001)",
                         "RMC_SETCAPTIONTEXT(10001, 1, \"From the edit box\")",
                         "RMC_DRAW(10001)",
                     }));
  EXPECT_EQ(host_->CaptionText(), "From the edit box");
}

TEST_F(HostTest, CtrlStyleConvertsTheIncomingValue) {
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number and
  // null both give 0.
  struct Case {
    TData value;
    int32_t style;
  } cases[] = {
      {TData::Integer(5), 5}, {TData::String("4"), 4}, {TData::Null(), 0},
      {TData::Real(2.5), 2},  {TData::Real(3.5), 4},   {TData::String("x"), 0},
  };
  // Reading the calls inside the loop empties the trace, so each case is compared with its own two
  // calls.
  for (auto& c : cases) {
    host_->doCtrlStyle(c.value, 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "RMC_SETCTRLSTYLE(10001, " + std::to_string(c.style) + ")",
                           "RMC_DRAW(10001)",
                       }));
    EXPECT_EQ(host_->CurrentStyle(), c.style);
  }
}

TEST_F(HostTest, CopyToClipboard) {
  TData value = TData::String("ignored");
  host_->doCopyClipboard(value, 2);
  // Copying leaves the chart as it is, so no RMC_DRAW follows, and the incoming text does not
  // appear in the call.
  EXPECT_EQ(Calls(), std::vector<std::string>{"RMC_DRAW2CLIPBOARD(10001, 3)"});
}

TEST_F(HostTest, FileNamePullOrder) {
  // Unlinked, no property: the incoming value.
  TData chosen = TData::String("chosen.rmc");
  host_->doSaveToFile(chosen, 3);
  // A non-empty property wins over the incoming value.
  host_->FileName = "property.rmc";
  TData chosen2 = TData::String("chosen.rmc");
  host_->doSaveToFile(chosen2, 3);
  EXPECT_EQ(chosen2.text, "chosen.rmc") << "the incoming value is not consumed";
  // A linked data point wins over both.
  TestSource box(TData::String("box.rmc"));
  Link<&TestSource::Get>(host_->FileNameData, &box);
  TData chosen3 = TData::String("chosen.rmc");
  host_->doSaveToFile(chosen3, 3);
  // A data point that has nothing counts as unlinked.
  box.answer = TData::NoData();
  // Having no data sends the search on to the next source, which is the non-empty property, so
  // "chosen.rmc" is still not used.
  TData chosen4 = TData::String("chosen.rmc");
  host_->doSaveToFile(chosen4, 3);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_WRITERMCFILE(10001, \"chosen.rmc\")",
                         "RMC_WRITERMCFILE(10001, \"property.rmc\")",
                         "RMC_WRITERMCFILE(10001, \"box.rmc\")",
                         "RMC_WRITERMCFILE(10001, \"property.rmc\")",
                     }));
  // The host remembers the name it used last, whichever source it came from.
  EXPECT_EQ(host_->CurrentFile(), "property.rmc");
}

TEST_F(HostTest, SaveAndLoadAChartFileThenResize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = QDir(dir.path()).filePath("MyPieChart.rmc").toStdString();
  // The same linked box serves both saving and loading, so the load reads the file just written
  // and ignores the dialog's name.
  TestSource box(TData::String(file));
  Link<&TestSource::Get>(host_->FileNameData, &box);

  TData save;
  host_->doSaveToFile(save, 3);
  TData load = TData::String("from the dialog.rmc");
  host_->doLoadFromFile(load, 4);
  // The results are compared too, since the load proves something only if the engine accepted the
  // write. The chart is recreated under its old id and then sized to the client area: 350 less a
  // frame of 1 on either side is 348.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "RMC_WRITERMCFILE(10001, \"" + file + "\") -> 0",
                         "RMC_CREATECHARTFROMFILE(hwnd, 10001, 0, 0, 0, \"" + file + "\") -> 0",
                         "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1) -> 0",
                     }));
  EXPECT_EQ(host_->CurrentFile(), file);
  // Loading gives the host no new region number, and the width it reports stays the outer 350.
  EXPECT_EQ(host_->RegionIndex(), 1);
  EXPECT_EQ(host_->LastWidth(), 350);
}

TEST_F(HostTest, LoadingAMissingFileIsPassedOnAndStillResizes) {
  TData load = TData::String("/nonexistent/dir/none.rmc");
  host_->doLoadFromFile(load, 4);
  const auto calls = Calls();
  // The resize follows whatever the load returned, and the name is remembered even though there is
  // no such file.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "RMC_CREATECHARTFROMFILE(hwnd, 10001, 0, 0, 0, \"/nonexistent/dir/none.rmc\")");
  EXPECT_EQ(calls[1], "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1)");
  EXPECT_EQ(host_->CurrentFile(), "/nonexistent/dir/none.rmc");
}

TEST_F(HostTest, JpegFromPropertiesLeavesTheIncomingValueAlone) {
  TData value = Parts({TData::String("in.jpg"), TData::Integer(1), TData::Integer(2)});
  host_->doSaveToJPG(value, 5);
  // All four properties are set, so name, width, height and quality come from them, and no part is
  // taken off the chain.
  EXPECT_EQ(Calls(), std::vector<std::string>{"RMC_DRAW2FILE(10001, \"MyChart.jpg\", 350, 350, 75)"});
  EXPECT_EQ(value.text, "in.jpg");
  // Checked with ASSERT because the next line reads through the pointer.
  ASSERT_TRUE(value.next);
  EXPECT_EQ(value.next->integer, 1);
}

TEST_F(HostTest, JpegPartsAreConsumedInOrder) {
  // Without a file name property the name comes from the incoming value and
  // the rest still from the properties.
  host_->JPGFileName = "";
  TData named = Parts({TData::String("picked.jpg"), TData::Integer(11)});
  host_->doSaveToJPG(named, 5);
  // Taking a part moves the next one to the front, so the value that held the name now holds 11.
  EXPECT_EQ(named.integer, 11) << "the name part was consumed";

  // With no property at all, name, width, height and quality in that order.
  host_->JPGWidth = 0;
  host_->JPGHeight = 0;
  host_->JPGQuality = 0;
  // Each part is converted as it is taken: the text "150" becomes 150 and 80.4 is rounded to 80.
  TData all = Parts({TData::String("all.jpg"), TData::Integer(200), TData::String("150"),
                     TData::Real(80.4)});
  host_->doSaveToJPG(all, 5);
  EXPECT_TRUE(all.IsNull()) << "every part was used";

  // Too few parts: the missing ones give 0.
  TData few = Parts({TData::String("few.jpg"), TData::Integer(64)});
  // After the name and 64 the chain is used up, and the null that remains converts to 0 for height
  // and quality. The call is made all the same.
  host_->doSaveToJPG(few, 5);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "RMC_DRAW2FILE(10001, \"picked.jpg\", 350, 350, 75)",
                         "RMC_DRAW2FILE(10001, \"all.jpg\", 200, 150, 80)",
                         "RMC_DRAW2FILE(10001, \"few.jpg\", 64, 0, 0)",
                     }));
}

TEST_F(HostTest, JpegSizeFromTheHostsOwnGettersAsTheMainWindowLinksThem) {
  // The host is linked to its own getters, which give the outer size: the picture is 420 by 380,
  // although the client area is 2 smaller each way.
  Link<&TQWRMChart::ChartWidth>(host_->JPGWidthData, host_.get());
  Link<&TQWRMChart::ChartHeight>(host_->JPGHeightData, host_.get());
  host_->Control()->resize(420, 380);
  // Throws away the size call made by the resize, so that the export stands alone in the trace
  // below.
  Lines();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  host_->JPGFileName = QDir(dir.path()).filePath("MyChart.jpg").toStdString();
  TData from = TData::String("dialog.jpg");
  host_->doSaveToJPG(from, 5);
  EXPECT_EQ(Lines(), std::vector<std::string>{"RMC_DRAW2FILE(10001, \"" + host_->JPGFileName +
                                              "\", 420, 380, 75) -> 0"});
  // The file is read back because the trace shows the size that was asked for, not the size of the
  // picture written.
  QImage written(QString::fromStdString(host_->JPGFileName));
  EXPECT_EQ(written.size(), QSize(420, 380));
}

TEST_F(HostTest, InitPullsDataPointsTwiceAndFallsBackOnEmpty) {
  TestSource title(TData::String("Linked title"));
  TestSource picture(TData::String(""));
  auto host = MakeMainHost(*form_);
  Link<&TestSource::Get>(host->CaptionData, &title);
  Link<&TestSource::Get>(host->BgImageData, &picture);
  host->Init();
  const auto calls = Calls();
  const std::string create = FindCall(calls, "RMC_CREATECHART(");
  EXPECT_NE(create.find("\"paper.jpg\""), std::string::npos) << create;
  // This is the second chart, hence 10002, but region numbers run on across hosts: the first
  // chart's caption and pie hold 1 and 2, so this caption gets 3.
  EXPECT_EQ(FindCall(calls, "RMC_SETCAPTIONTEXT("),
            "RMC_SETCAPTIONTEXT(10002, 3, \"Linked title\")");
  // Init asks the caption's data point twice and the picture's once, so a source that counts or
  // changes on each pull will notice. The empty picture name gave way to the property,
  // "paper.jpg".
  EXPECT_EQ(title.pulls, 2);
  EXPECT_EQ(picture.pulls, 1);

  picture.answer = TData::String("linked.png");
  auto third = MakeMainHost(*form_);
  Link<&TestSource::Get>(third->BgImageData, &picture);
  third->Init();
  const std::string create3 = FindCall(Calls(), "RMC_CREATECHART(");
  EXPECT_NE(create3.find("\"linked.png\""), std::string::npos) << create3;
}

TEST_F(HostTest, BackgroundIndexOutsideTheTableUsesTheFirstEntry) {
  auto host = MakeMainHost(*form_);
  host->BgColor = 200;
  host->Init();
  const std::string create = FindCall(Calls(), "RMC_CREATECHART(");
  // Index 200 must give the first colour of the table and not read beyond its end.
  EXPECT_NE(create.find(", 348, 348, 0xFFF0F8FF, 3, "), std::string::npos) << create;
}

TEST_F(HostTest, RecordsAreWrittenByteForByte) {
  // The buffer starts as zeros and only its first 16 bytes are filled, so the comparison also
  // demands that the other 204 bytes of the record are zero.
  unsigned char region[220] = {};
  const int32_t regionInts[4] = {5, 5, 338, 24};
  std::memcpy(region, regionInts, sizeof regionInts);
  EXPECT_EQ(std::memcmp(&host_->Region(), region, sizeof region), 0);

  unsigned char caption[220] = {};
  const uint32_t captionInts[4] = {0xFFFFFFFE, 0x00000000, 14, 1};
  std::memcpy(caption, captionInts, sizeof captionInts);
  EXPECT_EQ(std::memcmp(&host_->CaptionRecord(), caption, sizeof caption), 0);
}

TEST_F(HostTest, DestroyingTheHostCallsNothing) {
  // The pie goes first here, as in an orderly shutdown. Neither destructor may leave a call in the
  // trace.
  pie_.reset();
  host_.reset();
  EXPECT_TRUE(Lines().empty());
}
