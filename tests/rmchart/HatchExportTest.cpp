// A hatched chart exported as SVG or PDF carries its patterns as shapes,
// not as pictures: every mark scales with the page.

#include <vector>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class HatchExportTest : public EngineTest {
 protected:
  // The chart, with a pie of eight slices in `hatch` mode and a legend, as
  // RMC_DRAW2BUFFER writes it in `format`.
  QByteArray Drawn(int32_t hatch, int32_t format) {
    StartAfresh();
    EXPECT_EQ(MakeChart(kChart, 300, 240), RMC_OK);
    const double values[] = {30, 20, 15, 12, 9, 7, 4, 3};
    EXPECT_EQ(RMC_ADDGRIDLESSSERIES(kChart, 1, values, 8, nullptr, 0, RMC_PIE_3D_GRADIENT, 1,
                                    RMC_EXPLODE_NONE, 0, RMC_LABELS_NONE, hatch, 0),
              RMC_OK);
    EXPECT_EQ(RMC_ADDLEGEND(kChart, 1, "A*B*C*D*E*F*G*H", RMC_LEGEND_RIGHT, 0xF0F0F0, 2, 0, 9, 0), RMC_OK);
    int32_t size = 0;
    EXPECT_EQ(RMC_DRAW2BUFFER(kChart, format, 300, 240, 0, nullptr, &size), RMC_E_BUFFER);
    std::vector<char> bytes(std::size_t(std::max(size, 1)));
    EXPECT_EQ(RMC_DRAW2BUFFER(kChart, format, 300, 240, 0, bytes.data(), &size), RMC_OK);
    return QByteArray(bytes.data(), size);
  }
};

TEST_F(HatchExportTest, SvgAndPdfCarryThePatternsAsShapes) {
  for (int32_t hatch : {RMC_HATCH_PATTERNS, RMC_HATCH_PRINT}) {
    const QByteArray plainSvg = Drawn(RMC_HATCH_NONE, RMC_IMAGE_SVG);
    const QByteArray svg = Drawn(hatch, RMC_IMAGE_SVG);
    EXPECT_FALSE(svg.contains("<image")) << hatch;
    // Marks on every slice's top and wall and on every swatch.
    EXPECT_GT(svg.count("<polyline") + svg.count("<path") + svg.count("<ellipse"),
              plainSvg.count("<polyline") + plainSvg.count("<path") + plainSvg.count("<ellipse") + 8 * 3)
        << hatch;
    const QByteArray pdf = Drawn(hatch, RMC_IMAGE_PDF);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << hatch;
    // (In print the gradients go, so only the patterns' own cost is compared.)
    if (hatch == RMC_HATCH_PATTERNS) EXPECT_GT(pdf.size(), Drawn(RMC_HATCH_NONE, RMC_IMAGE_PDF).size());
  }
}

}  // namespace
}  // namespace rmctest
