// Line breaks and tabs in every text, shortened legend entries, small
// charts, and text contrast over pictures: on the layout and on pixels.

#include <algorithm>
#include <cmath>
#include <set>

#include "OnePieChart.h"
#include "render/paint/LabelInk.h"
#include "render/style/Colors.h"
#include "render/text/TextLines.h"
#include "rmchart.h"

using namespace rmctest;

namespace {

// Black and white stripes two pixels wide: no one text colour reads on it.
QImage Stripes(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, ((x + y) / 3) % 2 ? Qt::black : Qt::white);
  return img;
}

// The share of the pixels around a text's glyphs (two pixels from a glyph
// pixel, not on one) that stand at least 4.5:1 from the text colour.
double ReadableShare(const QImage& img, const QRectF& box, const QColor& text) {
  const QRect r = box.toAlignedRect().adjusted(-3, -3, 3, 3).intersected(img.rect());
  auto glyph = [&](int x, int y) { return rmc::ContrastRatio(img.pixelColor(x, y), text) < 1.5; };
  int near = 0, readable = 0;
  for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
    for (int x = r.left() + 2; x <= r.right() - 2; ++x) {
      if (glyph(x, y)) continue;
      bool byGlyph = false, touching = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          if (!box.contains(QPointF(x + dx + 0.5, y + dy + 0.5)) || !glyph(x + dx, y + dy)) continue;
          byGlyph = true;
          if (std::abs(dx) <= 1 && std::abs(dy) <= 1) touching = true;
        }
      if (!byGlyph || touching) continue;  // the glyph's own antialiased edge
      ++near;
      if (rmc::ContrastRatio(img.pixelColor(x, y), text) >= rmc::kLeastContrast) ++readable;
    }
  return near == 0 ? 1.0 : double(readable) / near;
}

}  // namespace

TEST(TextLines, BreaksAndTabsAsDrawn) {
  EXPECT_EQ(rmc::TextLines("a\r\nb"), (QStringList{"a", "b"}));
  EXPECT_EQ(rmc::TextLines("a\rb\nc"), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(rmc::TextLines("a\tb"), QStringList{"a b"});
  EXPECT_EQ(rmc::TextLines(""), QStringList{""});
  EXPECT_EQ(rmc::OneLine("Two\r\nlines\there"), QStringLiteral("Two lines here"));
  EXPECT_TRUE(rmc::ReadableShortening(QStringLiteral("Cate\u2026"), "Category"));
  EXPECT_FALSE(rmc::ReadableShortening(QStringLiteral("Ca\u2026"), "Category"));
  EXPECT_TRUE(rmc::ReadableShortening("Ab", "Ab"));
}

TEST(TextLines, ABreakInANameIsALineOfTheLabelAndASpaceInTheLegend) {
  for (const char* brk : {"\n", "\r\n", "\r"}) {
    auto c = OnePie({20, 30, 50}, {}, 51, 350);
    Series(c).valueLabels = RMC_LABELS_OUT_TEXT_PERCENT;
    AddLegend(c, std::string("Two") + brk + "lines*Tab\there*Plain*", 3);
    const auto geom = rmc::LayoutChart(c, QSize(350, 350));
    const auto& pie = FirstPie(geom);
    const double lineH = std::ceil(rmc::FontFor(pie.labelFont).metrics.height());
    bool found = false;
    for (const auto& l : pie.labels) {
      if (!l.lines.front().startsWith("Two")) continue;
      found = true;
      EXPECT_EQ(l.lines, (QStringList{"Two", "lines: 20%"}));
      EXPECT_DOUBLE_EQ(l.box.height(), 2 * lineH);
    }
    EXPECT_TRUE(found);
    const auto& entries = geom.regions[0].legend.entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Two lines"));
    EXPECT_EQ(entries[1].text, QStringLiteral("Tab here"));
  }
  // A caption and a footer take their lines too.
  auto c = OnePie({1, 2}, {}, 51, 300);
  c.regions[0].caption = rmc::CaptionModel{0xFF2F4F6F, 0x00FFFFFF, 10, 1, "Sales\r\n2024"};
  c.regions[0].footer = "left\tright";
  const auto geom = rmc::LayoutChart(c, QSize(300, 300));
  EXPECT_EQ(geom.regions[0].caption.lines, (QStringList{"Sales", "2024"}));
  EXPECT_GE(geom.regions[0].caption.strip.height(),
            2 * rmc::FontFor(geom.regions[0].caption.font).metrics.height());
  EXPECT_EQ(geom.regions[0].footerLines, QStringList{"left right"});
}

TEST(TextLines, LegendEntriesSharingAPrefixStayDistinct) {
  auto c = OnePie({}, {}, 51, 200);
  std::string names;
  for (int i = 1; i <= 30; ++i) {
    Series(c).values.push_back(i);
    names += "Category " + std::to_string(i) + "*";
  }
  AddLegend(c, names, 3);
  const auto geom = rmc::LayoutChart(c, QSize(200, 200));
  const auto& legend = geom.regions[0].legend;
  ASSERT_TRUE(legend.visible);
  std::set<QString> seen;
  for (const auto& e : legend.entries) seen.insert(e.text);
  EXPECT_EQ(seen.size(), legend.entries.size());
  EXPECT_GE(legend.entries.size(), 2u);
}

TEST(SmallCharts, ADoughnutKeepsItsBodyAndALegendTwoEntries) {
  for (int32_t code : {5, 8, 17}) {
    auto c = OnePie({35, 25, 20, 12, 8}, {}, 55, 120);
    Series(c).valueLabels = code;
    AddLegend(c, "North*South*East*West*Other*", -1);
    const auto pie = FirstPie(rmc::LayoutChart(c, QSize(120, 120)));
    EXPECT_GE(2 * pie.rx / 120.0, 0.55) << code;
  }
  for (int32_t align : {2, 3, 4, 5}) {
    auto c = OnePie({35, 25, 20, 12}, {}, 51, 120);
    AddLegend(c, "A*B*C*D*", align);
    const auto geom = rmc::LayoutChart(c, QSize(120, 120));
    const auto& legend = geom.regions[0].legend;
    if (legend.visible) {
      EXPECT_GE(legend.entries.size(), 2u) << align;
    }
  }
}

TEST(Contrast, TextsReadOverAStripedPicture) {
  // Glyph edges that antialiasing leaves two pixels out count against the
  // text even on a plain plate (about one in eight for 8-point text); bare
  // text over the stripes leaves half the pixels around it unreadable.
  constexpr double kReadable = 0.75;
  for (int32_t code : {17, 8}) {
    for (int32_t frame : {1, 2}) {
      auto c = OnePie({35, 25, 20, 12, 8}, {}, 51, 350);
      c.ctrlStyle = RMC_CTRL_IMAGE;
      Series(c).valueLabels = code;
      Series(c).lucent = 1;
      AddLegend(c, "North*South*East*West*Other*", 3, frame);
      c.regions[0].footer = "Footer over the picture";
      const QImage picture = Stripes(350, 350);
      const auto geom = rmc::LayoutChart(c, QSize(350, 350));
      const QImage img = rmc::RenderChart(c, picture, QSize(350, 350), 1.0);
      const auto& pie = FirstPie(geom);
      ASSERT_FALSE(pie.labels.empty());
      for (const auto& l : pie.labels)
        EXPECT_GE(ReadableShare(img, l.box, rmc::InkOf(pie, l).text), kReadable) << l.lines.join('/').toStdString();
      const auto& legend = geom.regions[0].legend;
      for (const auto& e : legend.entries)
        EXPECT_GE(ReadableShare(img, e.textBox, legend.textColor), kReadable) << e.text.toStdString();
      EXPECT_GE(ReadableShare(img, geom.regions[0].footerBox, geom.regions[0].footerColor), kReadable);
    }
  }
}

TEST(Contrast, LabelsReadOnShadedAndTranslucentSlices) {
  // The light on a gradient top brightens one end of a slice and darkens
  // the other: the text colour is judged on the shade under the label's box.
  constexpr double kReadable = 0.75;
  for (int32_t style : {51, 52, 54, 56, 58})
    for (int32_t lucent : {0, 1}) {
      auto c = OnePie({35, 25, 20, 12, 8, 30, 22}, {}, style, 350);
      Series(c).valueLabels = RMC_LABELS_PERCENT;
      Series(c).lucent = lucent;
      const auto geom = rmc::LayoutChart(c, QSize(350, 350));
      const QImage img = rmc::RenderChart(c, QImage(), QSize(350, 350), 1.0);
      const auto& pie = FirstPie(geom);
      for (const auto& l : pie.labels)
        EXPECT_GE(ReadableShare(img, l.box, rmc::InkOf(pie, l).text), kReadable)
            << style << " " << lucent << " " << l.lines.join('/').toStdString();
    }
}
