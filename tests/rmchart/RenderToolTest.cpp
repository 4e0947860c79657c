// rmchart-render (rmchart/tools/render), run as a script would run it.

#ifdef RMCHART_RENDER_TOOL

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStringDecoder>

#include <sys/resource.h>

#include <csignal>

#include "EngineFixture.h"
#include "RenderToolRun.h"

namespace rmctest {
namespace {

// Starts the renderer as a separate process and judges it by what a script can see: exit code,
// standard output and error, and the files left behind. SetUp writes the fixture's chart to a
// file, because the child process shares no engine state with the test and gets its chart by file
// name or on standard input. Tests call Run, or set up a QProcess themselves where they need raw
// error bytes or a changed child environment. Pictures are then decoded again or searched as
// bytes. Expected exits are 0 for success, 2 for a wrong command line and 1 for input or output
// that fails.
class RenderToolTest : public RedPieTest<160, 120> {
 protected:
  void SetUp() override {
    // The base set-up comes first: the chart written below is not made in this class.
    RedPieTest::SetUp();
    chart_ = Path("chart.rmc");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // chart file.
    ASSERT_EQ(RMC_WRITERMCFILE(kChart, chart_.c_str()), RMC_OK);
  }
  // A crash, a failed start or a timeout comes back as -1, which equals none of the codes 0, 1 and
  // 2 expected here, so it cannot pass for a refusal.
  int Run(const QStringList& args, QString* errors = nullptr, QByteArray* output = nullptr,
          const QByteArray& input = {}) {
    return RunRenderTool(args, errors, output, input);
  }
  QString Out(const char* leaf) const { return dir_.filePath(leaf); }
  // An SVG file as a viewer shows it: drawn by Qt's SVG image reader over
  // white, its view box scaled to `size`.
  static QImage ShownSvg(const QString& name, QSize size) {
    QImageReader reader(name, "svg");
    // The size has to be set before read(), so that the shapes are drawn at that size.
    reader.setScaledSize(size);
    const QImage drawn = reader.read();
    // ASSERT macros need a void function, so the failure is recorded by hand. The null image
    // returned has size 0 x 0 and stops the callers at their own size check.
    if (drawn.isNull()) {
      ADD_FAILURE() << "not readable as SVG: " << reader.errorString().toStdString();
      return drawn;
    }
    // A new QImage holds undefined pixels, hence the fill before painting. RGB32 has no
    // transparency, so pixels read from it compare directly with opaque colours.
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
  // The tool must give the very pixels that the library gives in this process. QImage counts
  // images of different formats as unequal, so the library's picture is first brought to the
  // format the PNG was read in.
  EXPECT_EQ(png, rmc::RenderToImage(kChart, 160, 120).convertToFormat(png.format()));

  ASSERT_EQ(Run({chart, Out("b.jpeg"), "320", "200", "80"}), 0);
  // JPEG loses detail, so the format and size are compared and not the pixels.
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
  // An embedded picture would look right at this size but blur when enlarged, so the pixel check
  // below could not tell it from real shapes.
  EXPECT_FALSE(svg.contains("<image"));
  const QImage shown = ShownSvg(Out("c.svg"), QSize(160, 120));
  ASSERT_EQ(shown.size(), QSize(160, 120));
  EXPECT_EQ(shown.pixel(80, 60), kRedRgb);

  // One chart pixel is 3/4 of a point: a page the chart's shape, 96 dpi.
  ASSERT_EQ(Run({chart, Out("d.pdf"), "320", "200"}), 0);
  const QByteArray pdf = QByteArray::fromStdString(ReadFile(Out("d.pdf")));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // The page is 320 * 3/4 = 240 points wide and 200 * 3/4 = 150 points high.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 240.000000 150.000000]"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  // The end marker shows that the document was finished; trimmed() drops the line end that may
  // follow it.
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(RenderToolTest, SvgKeepsATiledBackgroundPicture) {
  // Qt's SVG writer drops texture fills; the tiles must arrive all the same.
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(QColor(0, 0, 255));
  ASSERT_TRUE(tile.save(Out("tile.png")));
  const std::string tileName = Path("tile.png");
  // A second chart with its own id, so the fixture's chart stays as it was.
  constexpr int32_t kTiled = kChart + 1;
  ASSERT_EQ(RMC_CREATECHART(nullptr, kTiled, 0, 0, 160, 120, kWhite, RMC_CTRL_IMAGETILED, 1,
                            tileName.c_str(), "Arial", 0, 0),
            RMC_OK);
  const std::string tiledChart = Path("tiled.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kTiled, tiledChart.c_str()), RMC_OK);

  ASSERT_EQ(Run({QString::fromStdString(tiledChart), Out("tiled.svg")}), 0);
  const QImage shown = ShownSvg(Out("tiled.svg"), QSize(160, 120));
  ASSERT_EQ(shown.size(), QSize(160, 120));
  // Both points lie well outside the first 8 x 8 tile, so a picture drawn once in the corner would
  // fail. The tile has a single colour, so it does not matter which part of it falls on a point.
  EXPECT_EQ(shown.pixel(80, 60), qRgb(0, 0, 255));
  EXPECT_EQ(shown.pixel(20, 100), qRgb(0, 0, 255));
}

TEST_F(RenderToolTest, BadInputGivesItsCauseAndAFailingExit) {
  const QString chart = QString::fromStdString(chart_);
  WriteRaw(Out("broken.rmc"), "RMCHART-FILE 1\nchart 1 0 0 regoin\n");
  WriteRaw(Out("future.rmc"), "RMCHART-FILE 9\n");
  // Each case holds the arguments, the exit code and a part of the message, so the rest of the
  // wording may change without breaking the test.
  const struct {
    QStringList args;
    int exit;
    const char* message;
  } cases[] = {
      {{}, 2, "expected CHARTFILE OUT"},
      {{"--frobnicate", chart, Out("x.png")}, 2, "frobnicate"},
      {{chart, Out("x.gif")}, 2, "must end in .png, .jpg, .jpeg, .svg or .pdf"},
      {{"--format", "gif", chart, Out("x.png")}, 2, "unknown format 'gif'"},
      {{chart, Out("x.png"), "0", "10"}, 2, "WIDTH and HEIGHT"},
      {{chart, Out("x.png"), "10", "10", "50"}, 2, "JPEG only"},
      {{chart, Out("x.svg"), "10", "10", "50"}, 2, "JPEG only"},
      {{chart, Out("x.jpg"), "10", "10", "101"}, 2, "QUALITY"},
      // The system's reason for a file, the line and token for a chart file.
      {{Out("missing.rmc"), Out("x.png")}, 1, "cannot be read: No such file or directory"},
      {{dir_.path(), Out("x.png")}, 1, "cannot be read: Is a directory"},
      {{Out("broken.rmc"), Out("x.png")}, 1,
       "not a valid chart file: line 2: unexpected \"regoin\" in \"chart 1 0 0 regoin\""},
      {{Out("future.rmc"), Out("x.png")}, 1, "a chart file of version 9"},
      {{chart, Out("nofolder/x.jpg")}, 1, "cannot be written: "},
      {{chart, Out("nofolder/x.svg")}, 1, "cannot be written: "},
      {{chart, Out("nofolder/x.pdf")}, 1, "cannot be written: "},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one fails; the joined arguments
  // tell which one it was.
  for (const auto& c : cases) {
    QString errors;
    EXPECT_EQ(Run(c.args, &errors), c.exit) << c.args.join(' ').toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
  }
  // These names were the OUT of refused runs. A file left there, even an empty one, could be taken
  // by a script for a finished picture.
  EXPECT_FALSE(QFile::exists(Out("x.png")));
  EXPECT_FALSE(QFile::exists(Out("x.jpg")));
  EXPECT_FALSE(QFile::exists(Out("x.svg")));
}

// The tool's messages are UTF-8 whatever the chart file holds: a byte that
// is no part of a character shows as \xHH.
TEST_F(RenderToolTest, MessagesAreUtf8WhateverTheFileHolds) {
  // C0 AF can occur in no valid UTF-8 text. It begins the third line, which is where the message
  // must place it.
  WriteRaw(Out("bytes.rmc"), "RMCHART-FILE 1\nchart 1 0 0 400 300 0 0\n\xC0\xAF 0 0\n");
  // Run would decode standard error into a QString and hide invalid bytes, so the process is
  // started here and its raw bytes are kept.
  QProcess tool;
  tool.start(RMCHART_RENDER_TOOL, {Out("bytes.rmc"), Out("x.png")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitCode(), 1);
  const QByteArray errors = tool.readAllStandardError();
  // The decoder remembers whether it met an invalid sequence, which the decoded string alone would
  // not tell clearly.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(errors);
  EXPECT_FALSE(utf8.hasError()) << errors.toStdString();
  // In a raw string the backslashes are plain characters: the message must hold the four
  // characters \xC0, not the byte C0.
  EXPECT_TRUE(errors.contains(R"(line 3: unexpected "\xC0\xAF" in "\xC0\xAF 0 0")"))
      << errors.toStdString();
}

// Under a file size limit, with SIGXFSZ at the default action that would
// end it, the tool says "File too large" and exits 1: for its picture and
// for standard input kept in a temporary file. Standard input past the
// reader's limit is refused as too large, not as a chart cut short.
TEST_F(RenderToolTest, AFileSizeLimitIsAMessageNotASignal) {
  const auto limited = [](QProcess& tool) {
    // The modifier runs in the child between fork and exec, so the limit binds the tool and leaves
    // the test process free to write larger files.
    tool.setChildProcessModifier([] {
      struct rlimit limit {};
      // Reading the present limits first keeps the hard limit; only the soft one is lowered, to
      // 102400 bytes.
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 100 * 1024;  // ulimit -f 100
      setrlimit(RLIMIT_FSIZE, &limit);
      // An ignored signal stays ignored across exec. Setting the default action makes the outcome
      // independent of how the test run itself was started.
      std::signal(SIGXFSZ, SIG_DFL);
    });
  };
  // A picture well past the limit: a PDF of thousands of slices.
  std::vector<double> values(10000);
  std::vector<uint32_t> colors(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Values run from 1 to 7, so no slice is empty, and the products below stay under 2^32, so no
    // two colours are equal. For i = 8 the value is 1 + 8 % 7 = 2 and the colour 0x081838.
    values[i] = 1 + i % 7;
    colors[i] = static_cast<uint32_t>(i * 0x010307);
  }
  ASSERT_EQ(RMC_SETSERIESDATA(kChart, 1, 1, values.data(), static_cast<int32_t>(values.size()), 0),
            RMC_OK);
  ASSERT_EQ(RMC_SETSINGLEBARCOLORS(kChart, 1, colors.data(), static_cast<int32_t>(colors.size())),
            RMC_OK);
  const std::string many = Path("many.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, many.c_str()), RMC_OK);
  const QByteArray manyBytes = QByteArray::fromStdString(ReadFile(QString::fromStdString(many)));
  // The second case sends these bytes as standard input, and they reach the limit only if they
  // exceed 102400. The limit holds for writing alone, so the first case can still read this larger
  // file.
  ASSERT_GT(manyBytes.size(), 100 * 1024);

  const struct {
    const char* what;
    QStringList args;
    QByteArray input;
    const char* message;
  } cases[] = {
      {"a picture past the limit", {QString::fromStdString(many), Out("big.svg"), "3000", "3000"}, {},
       "big.svg: cannot be written: File too large"},
      {"standard input past the limit", {"-", Out("in.png")}, manyBytes,
       "the chart cannot be kept in a temporary file: "},
  };
  for (const auto& c : cases) {
    QProcess tool;
    // The modifier has to be in place before start(), which is when the child is made.
    limited(tool);
    tool.start(RMCHART_RENDER_TOOL, c.args);
    ASSERT_TRUE(tool.waitForStarted(60000)) << c.what;
    tool.write(c.input);
    // The channel closes once the pending bytes are sent, which gives the tool its end of input.
    // Without this, a tool reading "-" would wait until the timeout.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(120000)) << c.what;
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    // The exit code means something only after a normal exit, so death by SIGXFSZ has to be ruled
    // out separately.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << c.what << ": " << errors.toStdString();
    EXPECT_EQ(tool.exitCode(), 1) << c.what;
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << c.what << ": " << errors.toStdString();
    EXPECT_TRUE(errors.contains("File too large")) << c.what << ": " << errors.toStdString();
  }
  // The part written before the limit was reached must not stay behind under the output name.
  EXPECT_FALSE(QFile::exists(Out("big.svg")));
  EXPECT_FALSE(QFile::exists(Out("in.png")));

  // 64 MiB and a byte more on standard input: too large, from its size.
  QByteArray huge = "RMCHART-FILE 1\n";
  // The header takes 15 bytes, so 67108850 more make 67108865, one above 64 MiB. The filler is no
  // chart either, so a message about size shows that the size is judged before the content.
  huge.append(64 * 1024 * 1024 + 1 - huge.size(), 'x');
  QString errors;
  EXPECT_EQ(Run({"-", Out("huge.png")}, &errors, nullptr, huge), 1);
  EXPECT_TRUE(errors.contains("standard input: too large: at most 64 MiB are read"))
      << errors.toStdString();
}

TEST_F(RenderToolTest, HelpAndVersionGoToStandardOutput) {
  QString errors;
  QByteArray output;
  ASSERT_EQ(Run({"--help"}, &errors, &output), 0);
  EXPECT_TRUE(output.contains("rmchart-render [options] CHARTFILE OUT")) << output.toStdString();
  EXPECT_TRUE(output.contains("--format <FMT>"));
  // Help that was asked for is no error: a script that captures standard error must find nothing
  // there.
  EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
  ASSERT_EQ(Run({"-h"}, nullptr, &output), 0);
  EXPECT_TRUE(output.contains("Usage: rmchart-render"));

  ASSERT_EQ(Run({"--version"}, &errors, &output), 0);
  const int32_t v = RMC_GETVERSION();
  // The version packs three numbers, with the two lower ones in 8 bits each: 0x010203 would read
  // "librmchart 1.2.3".
  const QString library = QString("librmchart %1.%2.%3").arg(v >> 16).arg((v >> 8) & 0xFF).arg(v & 0xFF);
  EXPECT_TRUE(output.startsWith("rmchart-render ")) << output.toStdString();
  EXPECT_TRUE(QString::fromUtf8(output).contains(library)) << output.toStdString();
}

TEST_F(RenderToolTest, DashIsStandardInputAndOutputAndTheFormatIsChosen) {
  const QByteArray chart = QByteArray::fromStdString(ReadFile(QString::fromStdString(chart_)));
  QByteArray output;
  QString errors;
  // Standard input to standard output: PNG unless --format says otherwise.
  ASSERT_EQ(Run({"-", "-"}, &errors, &output, chart), 0) << errors.toStdString();
  // Naming the format makes other data decode to a null image, which then fails the size check.
  const QImage png = QImage::fromData(output, "png");
  ASSERT_EQ(png.size(), QSize(160, 120));
  EXPECT_EQ(png.pixel(80, 60), kRedRgb);
  ASSERT_EQ(Run({"--format", "svg", "-", "-", "80", "60"}, &errors, &output, chart), 0);
  EXPECT_TRUE(output.contains("viewBox=\"0 0 80 60\"")) << output.left(300).toStdString();
  // Here only the output is a dash; the chart still comes from a named file.
  ASSERT_EQ(Run({"-f", "jpeg", QString::fromStdString(chart_), "-"}, &errors, &output), 0);
  // These three bytes open a JPEG stream.
  EXPECT_TRUE(output.startsWith("\xFF\xD8\xFF"));

  // --format wins over the name's extension.
  ASSERT_EQ(Run({"--format=pdf", QString::fromStdString(chart_), Out("really.png")}), 0);
  EXPECT_TRUE(QByteArray::fromStdString(ReadFile(Out("really.png"))).startsWith("%PDF-"));

  // After --, a name that starts with a dash is a name.
  const QString dashed = Out("-dashed.png");
  ASSERT_EQ(Run({"--", QString::fromStdString(chart_), dashed}, &errors), 0) << errors.toStdString();
  EXPECT_EQ(QImage(dashed).size(), QSize(160, 120));

  // Empty or broken standard input says so.
  ASSERT_EQ(Run({"-", Out("none.png")}, &errors, nullptr, "RMCHART-FILE 1\n"), 1);
  EXPECT_TRUE(errors.contains("standard input: not a valid chart file: "
                              "line 2: the file ends early (expected \"chart\")"))
      << errors.toStdString();
  EXPECT_FALSE(QFile::exists(Out("none.png")));
}

TEST_F(RenderToolTest, FileNamesAreTheSystemsBytes) {
  // Names outside Windows-1251 stay themselves, and stay apart.
  const QString chart = dir_.filePath(QString::fromUtf8("diagramme été.rmc"));
  ASSERT_TRUE(QFile::copy(QString::fromStdString(chart_), chart));
  const QString japan = dir_.filePath(QString::fromUtf8("日本.jpg"));
  const QString china = dir_.filePath(QString::fromUtf8("中文.jpg"));
  QString errors;
  ASSERT_EQ(Run({chart, japan}, &errors), 0) << errors.toStdString();
  // Another size than the first picture's, so a mix-up of the two files would show.
  ASSERT_EQ(Run({chart, china, "80", "60"}, &errors), 0) << errors.toStdString();
  EXPECT_EQ(QImage(japan).size(), QSize(160, 120));
  EXPECT_EQ(QImage(china).size(), QSize(80, 60));
  // Exactly two: neither merged into one file nor joined by a copy under a garbled name.
  EXPECT_EQ(QDir(dir_.path()).entryList({"*.jpg"}).size(), 2);
}

}  // namespace
}  // namespace rmctest

#endif
