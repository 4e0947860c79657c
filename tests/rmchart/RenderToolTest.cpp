// tools/rmchart-render, run as a script would run it.

#ifdef RMCHART_RENDER_TOOL

#include <QImageReader>
#include <QPainter>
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
  // An SVG file as a viewer shows it: drawn by Qt's SVG image reader over
  // white, its view box scaled to `size`.
  static QImage ShownSvg(const QString& name, QSize size) {
    QImageReader reader(name, "svg");
    reader.setScaledSize(size);
    const QImage drawn = reader.read();
    if (drawn.isNull()) {
      ADD_FAILURE() << "not readable as SVG: " << reader.errorString().toStdString();
      return drawn;
    }
    QImage shown(drawn.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, drawn);
    return shown;
  }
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

TEST_F(RenderToolTest, DrawsSvgAndPdfAsShapesNotPictures) {
  const QString chart = QString::fromStdString(chart_);
  ASSERT_EQ(Run({chart, Out("c.svg")}), 0);
  const QByteArray svg = QByteArray::fromStdString(ReadFile(Out("c.svg")));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 160 120\"")) << svg.left(400).toStdString();
  EXPECT_TRUE(svg.contains("<path"));
  EXPECT_FALSE(svg.contains("<image"));
  const QImage shown = ShownSvg(Out("c.svg"), QSize(160, 120));
  ASSERT_EQ(shown.size(), QSize(160, 120));
  EXPECT_EQ(shown.pixel(80, 60), kRedRgb);

  // One chart pixel is 3/4 of a point: a page the chart's shape, 96 dpi.
  ASSERT_EQ(Run({chart, Out("d.pdf"), "320", "200"}), 0);
  const QByteArray pdf = QByteArray::fromStdString(ReadFile(Out("d.pdf")));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 240.000000 150.000000]"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(RenderToolTest, SvgKeepsATiledBackgroundPicture) {
  // Qt's SVG writer drops texture fills; the tiles must arrive all the same.
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(QColor(0, 0, 255));
  ASSERT_TRUE(tile.save(Out("tile.png")));
  const std::string tileName = Path("tile.png");
  constexpr int32_t kTiled = kChart + 1;
  ASSERT_EQ(RMC_CREATECHART(nullptr, kTiled, 0, 0, 160, 120, kWhite, 5, 1, tileName.c_str(), "Arial",
                            0, 0),
            RMC_OK);
  const std::string tiledChart = Path("tiled.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kTiled, tiledChart.c_str()), RMC_OK);

  ASSERT_EQ(Run({QString::fromStdString(tiledChart), Out("tiled.svg")}), 0);
  const QImage shown = ShownSvg(Out("tiled.svg"), QSize(160, 120));
  ASSERT_EQ(shown.size(), QSize(160, 120));
  EXPECT_EQ(shown.pixel(80, 60), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(20, 100), qRgb(0, 0, 255));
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
      {{chart, Out("x.gif")}, 2, "must end in .jpg, .jpeg, .png, .svg or .pdf"},
      {{chart, Out("x.png"), "0", "10"}, 2, "WIDTH and HEIGHT"},
      {{chart, Out("x.png"), "10", "10", "50"}, 2, "JPEG output only"},
      {{chart, Out("x.svg"), "10", "10", "50"}, 2, "JPEG output only"},
      {{chart, Out("x.jpg"), "10", "10", "101"}, 2, "QUALITY"},
      {{Out("missing.rmc"), Out("x.png")}, 1, "cannot be read"},
      {{Out("broken.rmc"), Out("x.png")}, 1, "not a valid chart file"},
      {{chart, Out("nofolder/x.jpg")}, 1, "cannot be written"},
      {{chart, Out("nofolder/x.svg")}, 1, "could not be written"},
      {{chart, Out("nofolder/x.pdf")}, 1, "could not be written"},
  };
  for (const auto& c : cases) {
    QString errors;
    EXPECT_EQ(Run(c.args, &errors), c.exit) << c.args.join(' ').toStdString();
    EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Out("x.png")));
  EXPECT_FALSE(QFile::exists(Out("x.jpg")));
  EXPECT_FALSE(QFile::exists(Out("x.svg")));
}

}  // namespace
}  // namespace rmctest

#endif
