// Small chart files that ask for huge drawings: a million slices all pulled
// out, ten thousand regions of 1 999 slices each, both within every limit
// of the chart file. Each is drawn by the render tool, a process of its
// own, at 1000 x 1000 under a memory limit of 1 GiB: its address space
// (RLIMIT_AS), or under AddressSanitizer, whose shadow memory alone passes
// any such limit, the sanitizer's own bound on what may be allocated. The
// draw must come through whole: what cannot be seen costs nothing.

#ifdef RMCHART_RENDER_TOOL

#include <QFile>
#include <QImage>
#include <QProcess>

#include <sys/resource.h>

#include <string>

#include "EngineFixture.h"

namespace rmctest {
namespace {

constexpr rlim_t kMemoryLimit = rlim_t{1} << 30;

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

class BoundedDrawTest : public EngineTest {
 protected:
  // The tool's exit code drawing `chart` to a PNG under the memory limit,
  // with its error output.
  int DrawLimited(const std::string& chart, const QString& png, QString& errors) {
    WriteRaw(dir_.filePath("huge.rmc"), chart);
    QProcess tool;
#if defined(__SANITIZE_ADDRESS__)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS",
                       QString("malloc_limit_mb=%1:allocator_may_return_null=1").arg(kMemoryLimit >> 20));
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

}  // namespace
}  // namespace rmctest

#endif  // RMCHART_RENDER_TOOL
