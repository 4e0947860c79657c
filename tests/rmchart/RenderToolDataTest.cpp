// rmchart-render drawing data (CSV, JSON) and applying the command line's
// edits and pixel density, run as a script would run it.

#ifdef RMCHART_RENDER_TOOL

#include <QImage>

#include "EngineFixture.h"
#include "RenderToolRun.h"

namespace rmctest {
namespace {

// Each test runs the tool on data or chart files and judges it by its exit code, its error text
// and the picture it gives back. Pictures are compared with each other, not with stored ones, so a
// change of drawing that touches both sides alike passes.
class RenderToolDataTest : public EngineTest {
 protected:
  // In the arguments "-" stands for a stream: after --data it reads `input`, as the output name it
  // sends the picture to `output`. A run that uses neither can leave both at their defaults.
  int Run(const QStringList& args, QString* errors = nullptr, QByteArray* output = nullptr,
          const QByteArray& input = {}) {
    return RunRenderTool(args, errors, output, input);
  }
  QString Out(const char* leaf) const { return dir_.filePath(leaf); }
};

TEST_F(RenderToolDataTest, CsvAndJsonOfOneChartDrawTheSamePicture) {
  // The first name is quoted because it holds a comma. The colours come in three spellings, and
  // JSON, having no hexadecimal numbers, gives the last as 4278255360, which is 0xFF00FF00.
  const QByteArray csv =
      "name,value,color\n\"Écriture, lecture\",3,#FF0000\nΑσία,2,steelblue\n日本,1,0xFF00FF00\n";
  WriteRaw(Out("data.json"),
           R"({"values": [3, 2, 1], "labels": ["Écriture, lecture", "Ασία", "日本"],
               "colors": ["#FF0000", "steelblue", 4278255360]})");
  QByteArray fromCsv, fromJson;
  QString errors;
  ASSERT_EQ(Run({"--data", "-", "-"}, &errors, &fromCsv, csv), 0) << errors.toStdString();
  ASSERT_EQ(Run({"--data", Out("data.json"), "-"}, &errors, &fromJson), 0) << errors.toStdString();
  // Byte for byte, so this also needs the PNG encoding to give the same bytes on every run.
  EXPECT_EQ(fromCsv, fromJson);
  const QImage png = QImage::fromData(fromCsv, "png");
  EXPECT_EQ(png.size(), QSize(400, 300));  // the size of a data chart unless given

  // The header may name its columns in any order; without names they are
  // taken as name, value, colour.
  QByteArray reordered, plain;
  // Besides the order, this covers other header words (Colour, Label), capitals, CRLF line ends
  // and an empty line between rows, which is skipped.
  ASSERT_EQ(Run({"--data", "-", "-"}, &errors, &reordered,
                "Colour,Value,Label\r\n#FF0000,3,\"Écriture, lecture\"\r\nsteelblue,2,Ασία\r\n"
                "\r\n0xFF00FF00,1,日本\r\n"),
            0)
      << errors.toStdString();
  // Taking columns by position is for a header like this one. One that names some columns but no
  // value, such as "name,colour", is refused in the bad data test below.
  ASSERT_EQ(Run({"--data", "-", "-"}, &errors, &plain,
                "slice,amount,shade\n\"Écriture, lecture\",3,#FF0000\nΑσία,2,steelblue\n"
                "日本,1,0xFF00FF00\n"),
            0)
      << errors.toStdString();
  EXPECT_EQ(reordered, fromCsv);
  EXPECT_EQ(plain, fromCsv);
}

TEST_F(RenderToolDataTest, TheCommandLineSetsWhatTheDataLeavesOpen) {
  WriteRaw(Out("data.json"), R"({"values": [5, 3], "labels": ["a", "b"]})");
  WriteRaw(Out("styled.json"), R"({"values": [5, 3], "labels": ["a", "b"], "title": "T",
      "style": "donut_3d", "legend": "bottom", "value_labels": "percent"})");
  QByteArray plain, edited, styled;
  QString errors;
  ASSERT_EQ(Run({"--data", Out("data.json"), "-"}, &errors, &plain), 0);
  // The command line takes donut-3d for the data's donut_3d, and the legend's place as a number: 4
  // is "bottom".
  ASSERT_EQ(Run({"--data", Out("data.json"), "--title", "T", "--style", "donut-3d", "--legend",
                 "4", "--labels", "percent", "-"},
                &errors, &edited),
            0)
      << errors.toStdString();
  ASSERT_EQ(Run({"--data", Out("styled.json"), "-"}, &errors, &styled), 0);
  // Without this check the next one would also pass if the tool ignored the options and the JSON
  // keys alike.
  EXPECT_NE(plain, edited);
  EXPECT_EQ(edited, styled);
}

TEST_F(RenderToolDataTest, EditsApplyToChartFilesToo) {
  ASSERT_EQ(RMC_CREATECHART(nullptr, kChart, 0, 0, 200, 160, kWhite, RMC_CTRL_FLAT, 1, "",
                            "Arial", 0, 0),
            RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 5, 5, -5, 30, "", 0), RMC_OK);
  const RMC_CaptionRecord caption = {kWhite, 0, 12, 1, "old", {}};
  // Region numbers run through the whole process, so the chart is asked for the number of its
  // first region instead of taking it to be 1.
  ASSERT_EQ(RMC_ADDCAPTIONI(kChart, RMC_GETREGIONNUMBER(kChart, 1), &caption), RMC_OK);
  ASSERT_EQ(RMC_ADDREGION(kChart, 5, 40, -5, -5, "", 0), RMC_OK);
  const int32_t pie = RMC_GETREGIONNUMBER(kChart, 2);
  const double values[] = {2, 1};
  ASSERT_EQ(RMC_ADDGRIDLESSSERIES(kChart, pie, values, 2, nullptr, 0, RMC_PIE_FLAT, 0, 0, 0, 0, 0, 0),
            RMC_OK);
  ASSERT_EQ(RMC_ADDLEGEND(kChart, pie, "a*b", RMC_LEGEND_RIGHT, kWhite, 2, 0, 9, 0), RMC_OK);
  const std::string original = Path("chart.rmc");
  // This file must be written before the setters below run: they change the very chart it is saved
  // from, and the tool has to start from the unedited one.
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, original.c_str()), RMC_OK);
  // The same edits made through the calls, for the picture to compare with.
  ASSERT_EQ(RMC_SETCAPTIONTEXT(kChart, RMC_GETREGIONNUMBER(kChart, 1), "Neu"), RMC_OK);
  ASSERT_EQ(RMC_SETSERIESSTYLE(kChart, pie, 1, RMC_DONUT_GRADIENT), RMC_OK);
  ASSERT_EQ(RMC_SETLEGENDALIGNMENT(kChart, pie, RMC_LEGEND_BOTTOM), RMC_OK);
  std::string expected = Path("expected.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart, expected.c_str()), RMC_OK);
  std::string text = ReadFile(QString::fromStdString(expected));
  const std::string pieLine = "pie 56 0 0 0 0 ";
  // The labels mode is set by editing the file's text, the last 0 of this stretch becoming 5. If
  // the format or the style's number changes, the search finds nothing and the test stops here,
  // before replace would throw on the missing position.
  ASSERT_NE(text.find(pieLine), std::string::npos) << text;
  text.replace(text.find(pieLine), pieLine.size(), "pie 56 0 0 0 5 ");  // percent labels
  WriteRaw(QString::fromStdString(expected), text);

  QByteArray edited, wanted;
  QString errors;
  ASSERT_EQ(Run({"--title", "Neu", "--style", "donut_gradient", "--legend", "bottom", "--labels",
                 "percent", QString::fromStdString(original), "-"},
                &errors, &edited),
            0)
      << errors.toStdString();
  ASSERT_EQ(Run({QString::fromStdString(expected), "-"}, &errors, &wanted), 0);
  EXPECT_EQ(edited, wanted);

  // A title needs a caption to go into.
  ASSERT_EQ(RMC_CREATECHART(nullptr, kChart + 1, 0, 0, 50, 50, kWhite, 0, 1, "", "Arial", 0, 0),
            RMC_OK);
  const std::string bare = Path("bare.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(kChart + 1, bare.c_str()), RMC_OK);
  // The chart has no regions and so no caption. The tool refuses with exit code 2 before any
  // picture is made.
  EXPECT_EQ(Run({"--title", "x", QString::fromStdString(bare), Out("bare.png")}, &errors), 2);
  EXPECT_TRUE(errors.contains("no caption to take the title")) << errors.toStdString();
  EXPECT_FALSE(QFile::exists(Out("bare.png")));
}

TEST_F(RenderToolDataTest, ScaleDrawsTheSameLayoutAtMorePixels) {
  const QByteArray csv = "name,value\nA,3\nB,1\n";
  QByteArray one, two, half;
  QString errors;
  ASSERT_EQ(Run({"--data", "-", "--title", "Scaled", "-", "200", "150"}, &errors, &one, csv), 0);
  ASSERT_EQ(Run({"--data", "-", "--title", "Scaled", "--scale", "2", "-", "200", "150"}, &errors,
                &two, csv),
            0)
      << errors.toStdString();
  // Standard output has no extension to pick a format by, so JPEG is asked for with -f; without it
  // the runs above give PNG. Half of 200 x 150 is 100 x 75.
  ASSERT_EQ(Run({"--data", "-", "--scale", "0.5", "-f", "jpeg", "-", "200", "150"}, &errors,
                &half, csv),
            0);
  const QImage at1 = QImage::fromData(one, "png").convertToFormat(QImage::Format_RGB32);
  const QImage at2 = QImage::fromData(two, "png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(at2.size(), QSize(400, 300));
  EXPECT_EQ(QImage::fromData(half, "jpeg").size(), QSize(100, 75));
  // Brought back to the chart's size, the HiDPI picture is the 1x picture
  // but for edge pixels: a new layout at 400 x 300 would move the pie.
  const QImage down = at2.scaled(at1.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int far = 0;
  for (int y = 0; y < at1.height(); ++y)
    for (int x = 0; x < at1.width(); ++x) {
      const QRgb a = at1.pixel(x, y), b = down.pixel(x, y);
      // The three channel differences are summed, out of 765 at most: 40 + 30 + 20 = 90 passes as
      // edge smoothing, 40 + 40 + 20 = 100 counts as far.
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
              std::abs(qBlue(a) - qBlue(b)) > 96)
        ++far;
    }
  // One pixel in fifty: of 200 x 150 = 30000, fewer than 600 may differ widely.
  EXPECT_LT(far, at1.width() * at1.height() / 50) << far << " pixels differ widely";
}

TEST_F(RenderToolDataTest, BadDataNamesItsLineOrKeyAndWritesNothing) {
  const struct {
    QByteArray data;
    const char* message;
  } cases[] = {
      {"name,value\nA,1\nB,x\n", "standard input: line 3: \"x\" is not a number of 0 or more"},
      {"name,value\nA,-1\n", "line 2: \"-1\" is not a number of 0 or more"},
      {"name,value\nA,nan\n", "line 2: \"nan\""},
      {"name,value\n\"A,1\n", "line 2: a quote is not closed"},
      {"name,value,color\nA,1,#12\n", "line 2: \"#12\" is not a colour"},
      {"name,value,color\nA,1,#00FF0000\n", "line 2: \"#00FF0000\" is not a colour"},
      {"name,value\nA*B,1\n", "line 2: the name \"A*B\" holds '*'"},
      {"name,colour\nA,#FF0000\n", "line 1: the header names no \"value\" column"},
      {"name,value\n", "no rows after the header"},
      {"", "no header row"},
      {"name,value\n\xFF,1\n", "not UTF-8"},
      {R"({"values": [1, "2"]})", "key \"values\": element 2 is not a number"},
      {R"({"values": []})", "key \"values\": a list of one or more numbers"},
      {R"({"values": [1], "labels": "a"})", "key \"labels\": a list of texts"},
      {R"({"values": [1], "colors": ["#GG0000"]})", "key \"colors\": element 1 is not a colour"},
      {R"({"values": [1], "style": "round"})", "key \"style\": \"round\" is not one of"},
      {R"({"values": [1], "legend": 22})", "key \"legend\": 22 is not one of"},
      {R"({"values": [1], "title": 5})", "key \"title\": a text is needed"},
      {R"({"values": [1], "colour": []})", "key \"colour\": not a key of chart data"},
      {"{\"values\": [1,\n 2", "line 2, column 3: "},
      {"[1, 2]", "the JSON data is not an object"},
  };
  for (const auto& c : cases) {
    QString errors;
    // Every case aims at the same x.png and nothing removes it in between, so the one check after
    // the loop covers them all.
    EXPECT_EQ(Run({"--data", "-", Out("x.png")}, &errors, nullptr, c.data), 2) << c.data.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Out("x.png")));

  // The sizes sit just past the limits: 8193 x 8192 is 8192 pixels over 67108864, and 16384 x 4097
  // is one row over. With --scale it is the scaled side that counts: 6000 x 3 = 18000, beyond
  // 16384.
  const struct {
    QStringList args;
    const char* message;
  } lines[] = {
      {{"--data", "-", Out("x.png"), "8193", "8192"}, "at most 67108864 pixels (64 Mpixel)"},
      {{"--data", "-", Out("x.png"), "16384", "4097"}, "at most 67108864 pixels"},
      {{"--data", "-", "--scale", "3", Out("x.png"), "6000", "4000"}, "beyond 16384 a side"},
      {{"--data", "-", "--scale", "0", Out("x.png")}, "--scale must be a number above 0"},
      {{"--data", "-", "--scale", "2", Out("x.svg")}, "--scale applies to PNG and JPEG"},
      {{"--data", "-", "--style", "round", Out("x.png")}, "--style: unknown name 'round'"},
      {{"--data", "-", "--labels", "12", Out("x.png")}, "--labels: unknown name '12'"},
      {{"--data", "-", "a.rmc", Out("x.png")}, "expected --data DATA OUT"},
      {{"--data", Out("missing.csv"), Out("x.png")}, "missing.csv: cannot be read"},
  };
  for (const auto& c : lines) {
    QString errors;
    // The rows on standard input are good ones, so the failure comes from the arguments. The exit
    // code is left open here, unlike the 2 that bad data must give.
    EXPECT_NE(Run(c.args, &errors, nullptr, "name,value\nA,1\n"), 0) << c.args.join(' ').toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Out("x.png")));
  EXPECT_FALSE(QFile::exists(Out("x.svg")));
}

}  // namespace
}  // namespace rmctest

#endif
