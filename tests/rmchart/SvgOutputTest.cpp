// An SVG of a chart is well-formed XML whatever bytes its texts and font
// name hold, and carries no attribute the engine does not write itself.

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <set>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class SvgOutputTest : public EngineTest {
 protected:
  // A chart whose every text and font name are the given ones: a caption,
  // a footer, a legend and value labels on a pie. Made in an engine of its
  // own, so its region is number 1.
  void MakeTextChart(const std::string& text, const std::string& font) {
    StartAfresh();
    const int32_t id = kChart;
    ASSERT_EQ(RMC_CREATECHART(nullptr, id, 0, 0, 300, 240, kWhite, 0, 1, "", font.c_str(), 0, 0),
              RMC_OK);
    ASSERT_EQ(RMC_ADDREGION(id, 0, 0, -1, -1, text.c_str(), 1), RMC_OK);
    const int32_t region = 1;  // the first region of a fresh engine
    RMC_CaptionRecord caption{0xFFFFFFFE, 0, 12, 1, "", {}};
    ASSERT_EQ(RMC_ADDCAPTIONI(id, region, &caption), RMC_OK);
    ASSERT_EQ(RMC_SETCAPTIONTEXT(id, region, text.c_str()), RMC_OK);
    const double values[] = {10, 20, 30};
    const uint32_t colors[] = {kRed, 0x00FF00, 0xFF0000};
    ASSERT_EQ(RMC_ADDGRIDLESSSERIES(id, region, values, 3, colors, 3, 51, 1, 0, 0, 1, 0, 0), RMC_OK);
    const std::string legend = text + "*" + text + "*" + text;
    ASSERT_EQ(RMC_ADDLEGEND(id, region, legend.c_str(), 3, 0xC0DCC0, 2, 0, 9, 0), RMC_OK);
  }

  static QByteArray Svg(int32_t id = kChart) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(300, 240));
    QPainter painter;
    EXPECT_TRUE(painter.begin(&svg));
    EXPECT_TRUE(rmc::RenderToPainter(id, painter, 300, 240));
    painter.end();
    return bytes;
  }

  // Every attribute name in the document; a parse error fails the test.
  static std::set<std::string> Attributes(const QByteArray& svg, const std::string& what) {
    std::set<std::string> names;
    QXmlStreamReader reader(svg);
    int texts = 0;
    while (!reader.atEnd()) {
      reader.readNext();
      if (!reader.isStartElement()) continue;
      if (reader.name() == QLatin1String("text")) ++texts;
      for (const QXmlStreamAttribute& a : reader.attributes()) {
        names.insert(reader.name().toString().toStdString() + "@" +
                     a.qualifiedName().toString().toStdString());
      }
    }
    EXPECT_FALSE(reader.hasError()) << what << ": " << reader.errorString().toStdString()
                                    << " at line " << reader.lineNumber();
    EXPECT_GT(texts, 0) << what;
    return names;
  }
};

TEST_F(SvgOutputTest, EveryByteInEveryTextAndTheFontNameGivesWellFormedSvg) {
  MakeTextChart("Plain text", "Arial");
  const std::set<std::string> written = Attributes(Svg(), "plain");

  std::string everyByte;
  for (int b = 1; b <= 255; ++b) everyByte += static_cast<char>(b);
  MakeTextChart(everyByte, everyByte);
  const std::set<std::string> all = Attributes(Svg(), "every byte");
  for (const std::string& name : all) EXPECT_TRUE(written.count(name)) << "unexpected " << name;

  for (int b = 1; b <= 255; ++b) {
    const std::string one(3, static_cast<char>(b));
    MakeTextChart("x" + one + "y", "Ar" + one + "ial");
    const std::set<std::string> names = Attributes(Svg(), "byte " + std::to_string(b));
    for (const std::string& name : names) {
      EXPECT_TRUE(written.count(name)) << "byte " << b << ": unexpected " << name;
    }
    if (HasFailure()) break;
  }
}

TEST_F(SvgOutputTest, AHostileFontNameAddsNoAttribute) {
  MakeTextChart("Plain text", "Arial");
  const std::set<std::string> written = Attributes(Svg(), "plain");
  const char* hostile[] = {
      "\" onload=\"alert(1)",
      "' onload='alert(1)",
      "Arial\"><script>alert(1)</script><text a=\"",
      "&amp;&#34;&lt;",
      "]]><!--",
      "\"/><svg onload=alert(1)>",
  };
  for (const char* font : hostile) {
    MakeTextChart("Plain text", font);
    const QByteArray svg = Svg();
    const std::set<std::string> names = Attributes(svg, font);
    for (const std::string& name : names) EXPECT_TRUE(written.count(name)) << font << ": " << name;
    EXPECT_FALSE(svg.contains("onload=\"") || svg.contains("onload='")) << font;
    EXPECT_FALSE(svg.contains("<script")) << font;
    // The same as texts are drawn as texts, escaped.
    MakeTextChart(font, "Arial");
    for (const std::string& name : Attributes(Svg(), font)) {
      EXPECT_TRUE(written.count(name)) << font << " as text: " << name;
    }
  }
}

}  // namespace
}  // namespace rmctest
