// tools/rmchart-render, run as a script would run it.

#ifdef RMCHART_RENDER_TOOL

#include <QImageReader>
#include <QProcess>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class RenderToolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(MakeChart(kChart, 160, 120), RMC_OK);
    ASSERT_EQ(AddRedPie(kChart, 1), RMC_OK);
    chart_ = Path("chart.rmc");
    ASSERT_EQ(RMC_WRITERMCFILE(kChart, chart_.c_str()), RMC_OK);
  }
  int Run(const QStringList& args, QString* errors = nullptr) {
    QProcess tool;
    tool.start(RMCHART_RENDER_TOOL, args);
    if (!tool.waitForFinished(60000)) return -1;
    if (errors != nullptr) *errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  }
  QString Out(const char* leaf) const { return dir_.filePath(leaf); }
  std::string chart_;
};

TEST_F(RenderToolTest, DrawsPngAtTheChartsSizeAndJpegAtAGivenOne) {
  const QString chart = QString::fromStdString(chart_);
  ASSERT_EQ(Run({chart, Out("a.png")}), 0);
  const QImage png(Out("a.png"));
  ASSERT_EQ(png.size(), QSize(160, 120));
  EXPECT_EQ(png.pixel(80, 60), kRedRgb);
  EXPECT_EQ(png, rmc::RenderToImage(kChart, 160, 120).convertToFormat(png.format()));

  ASSERT_EQ(Run({chart, Out("b.jpeg"), "320", "200", "80"}), 0);
  QImageReader jpeg(Out("b.jpeg"));
  EXPECT_EQ(jpeg.format(), "jpeg");
  EXPECT_EQ(jpeg.size(), QSize(320, 200));
}

TEST_F(RenderToolTest, BadInputGivesAMessageAndAFailingExit) {
  const QString chart = QString::fromStdString(chart_);
  WriteRaw(Out("broken.rmc"), "RMCHART-FILE 1\nnonsense\n");
  const struct {
    QStringList args;
    int exit;
    const char* message;
  } cases[] = {
      {{}, 2, "expected CHARTFILE OUT"},
      {{chart, Out("x.gif")}, 2, "must end in .jpg"},
      {{chart, Out("x.png"), "0", "10"}, 2, "WIDTH and HEIGHT"},
      {{chart, Out("x.png"), "10", "10", "50"}, 2, "JPEG output only"},
      {{chart, Out("x.jpg"), "10", "10", "101"}, 2, "QUALITY"},
      {{Out("missing.rmc"), Out("x.png")}, 1, "cannot be read"},
      {{Out("broken.rmc"), Out("x.png")}, 1, "not a valid chart file"},
      {{chart, Out("nofolder/x.jpg")}, 1, "cannot be written"},
  };
  for (const auto& c : cases) {
    QString errors;
    EXPECT_EQ(Run(c.args, &errors), c.exit) << c.args.join(' ').toStdString();
    EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Out("x.png")));
  EXPECT_FALSE(QFile::exists(Out("x.jpg")));
}

}  // namespace
}  // namespace rmctest

#endif
