// Small chart files that ask for huge drawings: a million slices all pulled
// out, ten thousand regions of 1 999 slices each, both within every limit
// of the chart file. Each is drawn by the render tool, a process of its
// own, at 1000 x 1000 under a memory limit of 1 GiB: its address space
// (RLIMIT_AS), or under AddressSanitizer, whose reserved shadow alone passes
// any such limit, the sanitizer's own limit on the resident size, which
// ends the process beyond it (its shadow and quarantine count against it
// too, so it is the stricter). The draw must come through whole: what
// cannot be seen costs nothing.
// And the rule that leaves out regions nobody can see.

#include <QFile>
#include <QImage>
#include <QProcess>

#include <sys/resource.h>

#include <string>

#include "EngineFixture.h"

namespace rmctest {
namespace {

constexpr rlim_t kMemoryLimit = rlim_t{1} << 30;

using RegionCoverTest = EngineTest;

// Regions are drawn each over the ones before; under sixteen later regions
// that cover all of it a region is left out, but one that shows anywhere,
// however little, is drawn.
TEST_F(RegionCoverTest, ARegionUnderSixteenLaterOnesIsLeftOut) {
  const auto chart = [](int32_t id, int lower, int upper, int32_t upperLeft) {
    EXPECT_EQ(RMC_CREATECHART(nullptr, id, 0, 0, 200, 160, kWhite, RMC_CTRL_FLAT, 1, "", "Arial", 0, 0),
              RMC_OK);
    int n = 0;
    // Translucent pies of different places, angles and colours, so every
    // layer drawn shows through the ones above it.
    const auto add = [&](int32_t left, int k) {
      EXPECT_EQ(RMC_ADDREGION(id, left, 0, -1, -1, "", 0), RMC_OK);
      const double values[] = {1, double(k % 7 + 1), 3};
      const uint32_t colors[] = {0x000000FFu + 0x000900u * uint32_t(k % 28), 0x0000FF00u + uint32_t(k),
                                 0x00FF0000};
      EXPECT_EQ(RMC_ADDGRIDLESSSERIES(id, RMC_GETREGIONNUMBER(id, ++n), values, 3, colors, 3,
                                      RMC_PIE_FLAT, 1 + k % 5, RMC_EXPLODE_NONE, 1, RMC_LABELS_NONE, 0,
                                      k * 7),
                RMC_OK);
    };
    for (int i = 0; i < lower; ++i) add(0, 100 + i);
    for (int i = 0; i < upper; ++i) add(upperLeft, i);
  };
  // 24 regions over one another draw as their top 16 alone.
  chart(1, 8, 16, 0);
  chart(2, 0, 16, 0);
  EXPECT_EQ(rmc::RenderToImage(1, 200, 160), rmc::RenderToImage(2, 200, 160));
  // Lower regions that reach further left than the sixteen above them show
  // there, and are drawn.
  chart(3, 8, 16, 40);
  chart(4, 0, 16, 40);
  EXPECT_NE(rmc::RenderToImage(3, 200, 160), rmc::RenderToImage(4, 200, 160));
}

// A chart file of 1000 x 1000 with `regions` regions over the whole chart,
// each with one pie of `slices` values 1 to 7 in turn and no colours of its
// own, pulled out by `explode`.
std::string ChartFile(int regions, int slices, int explode) {
  std::string values;
  values.reserve(static_cast<std::size_t>(slices) * 2);
  for (int i = 0; i < slices; ++i) {
    values += i == 0 ? "" : " ";
    values += char('1' + i % 7);
  }
  std::string file =
      "RMCHART-FILE 1\nchart 1 0 0 1000 1000 1 0\ncolors 0xFFFFFFFF 0xFFFFFFFF\nctrlstyle 0\n"
      "bgimage \"\"\nfont \"\"\nregions " + std::to_string(regions) + "\n";
  for (int r = 1; r <= regions; ++r) {
    file += "region " + std::to_string(r) + " 0 0 -1 -1 0\nfooter \"\"\ncaption none\nlegend none\n";
    file += "series 1\npie 53 1 " + std::to_string(explode) + " 0 0 0 0 1 0\n";
    file += "values " + std::to_string(slices) + " " + values + "\nslicecolors 0\n";
  }
  return file + "end\n";
}

#ifdef RMCHART_RENDER_TOOL

class BoundedDrawTest : public EngineTest {
 protected:
  // The tool's exit code drawing `chart` to a PNG under the memory limit,
  // with its error output.
  int DrawLimited(const std::string& chart, const QString& png, QString& errors) {
    WriteRaw(dir_.filePath("huge.rmc"), chart);
    QProcess tool;
#if defined(__SANITIZE_ADDRESS__)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", QString("hard_rss_limit_mb=%1").arg(kMemoryLimit >> 20));
    tool.setProcessEnvironment(environment);
#else
    tool.setChildProcessModifier([] {
      struct rlimit limit {};
      getrlimit(RLIMIT_AS, &limit);
      limit.rlim_cur = kMemoryLimit;
      setrlimit(RLIMIT_AS, &limit);
    });
#endif
    tool.start(RMCHART_RENDER_TOOL, {dir_.filePath("huge.rmc"), png, "1000", "1000"});
    if (!tool.waitForFinished(600000)) {
      tool.kill();
      tool.waitForFinished();
      return -1;
    }
    errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  }
};

TEST_F(BoundedDrawTest, HugeDrawingsComeThroughUnderAGibibyte) {
  const struct {
    const char* what;
    int regions, slices, explode;
  } cases[] = {
      {"a million slices, every one pulled out", 1, 1'000'000, RMC_EXPLODE_ALL},
      {"ten thousand regions of 1 999 slices", 10'000, 1'999, RMC_EXPLODE_NONE},
  };
  for (const auto& c : cases) {
    const QString png = dir_.filePath("huge.png");
    QFile::remove(png);
    QString errors;
    EXPECT_EQ(DrawLimited(ChartFile(c.regions, c.slices, c.explode), png, errors), 0)
        << c.what << ": " << errors.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(1000, 1000)) << c.what;
  }
}

#endif  // RMCHART_RENDER_TOOL

}  // namespace
}  // namespace rmctest
