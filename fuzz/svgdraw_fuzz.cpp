// Charts made from fuzz input (texts and a font name of any bytes, reals of
// any bits, every style, legend and label code, any colours), drawn into an
// SVG the way the render tool draws them. The SVG must be well-formed XML
// and carry only the attributes Qt's SVG writer gives its elements: no
// text or font name may end an attribute and start one of its own.

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/api/rmchart_cpp.h"
#include "core/engine/FreshEngine.h"
#include "FuzzCheck.h"
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "rmchart.h"

namespace {

class Input : public FuzzInput {
 public:
  using FuzzInput::FuzzInput;
  // The first byte modulo 48 fixes how many more bytes are read, 0 to 47. NUL bytes among them are
  // dropped, because the callers pass the result on through c_str() and a NUL would cut it short
  // there. A length byte of 50 reads 2 bytes, and if one is NUL the text has 1.
  std::string Text() {
    const size_t n = Byte() % 48;
    std::string t;
    for (size_t i = 0; i < n; ++i) {
      const char c = static_cast<char>(Byte());
      if (c != 0) t += c;
    }
    return t;
  }
  // A first byte below 200 gives a small whole number, 0 to 49; the other values take 64 raw bits
  // as they are, so NaN, infinities and subnormals turn up as well.
  double Real() {
    if (Byte() < 200) return Byte() % 50;
    uint64_t bits = (uint64_t{Raw32()} << 32) | Raw32();
    double d;
    // Copying the bytes reinterprets the bits without breaking the aliasing rules.
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
};

// The attributes Qt's SVG writer puts on its elements.
const std::set<std::string>& WriterAttributes() {
  static const std::set<std::string> names = {
      "width", "height", "viewBox", "version", "baseProfile", "xmlns", "xmlns:xlink",
      "fill", "fill-opacity", "fill-rule", "stroke", "stroke-opacity", "stroke-width",
      "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray",
      "stroke-dashoffset", "transform", "font-family", "font-size", "font-weight",
      "font-style", "x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "rx", "ry", "fx", "fy",
      "d", "points", "id", "gradientUnits", "spreadMethod", "offset", "stop-color",
      "stop-opacity", "xlink:href", "preserveAspectRatio", "vector-effect", "xml:space",
      "clip-path", "clipPathUnits", "opacity", "style", "patternUnits", "image-rendering"};
  return names;
}

// Builds chart 1 with one to three regions. Texts, colours and series values are free, while codes
// and counts are held to fixed lists or ranges, because each call here must return RMC_OK.
void MakeChart(Input& in) {
  static constexpr int32_t kCtrlStyles[] = {0, 1, 2, 3};
  const std::string font = in.Text();
  const int32_t width = 40 + in.Byte() * 2, height = 40 + in.Byte() * 2;
  FUZZ_CHECK(RMC_CREATECHART(nullptr, 1, 0, 0, width, height, in.Raw32(), in.Pick(kCtrlStyles), 1,
                             "", font.c_str(), 0, in.Raw32()) == RMC_OK);
  const int regions = 1 + in.Byte() % 3;
  for (int32_t region = 1; region <= regions; ++region) {
    const std::string footer = in.Text();
    FUZZ_CHECK(RMC_ADDREGION(1, in.Byte() % 50, in.Byte() % 50, -static_cast<int32_t>(in.Byte() % 50),
                             -static_cast<int32_t>(in.Byte() % 50), footer.c_str(), in.Byte() % 2) == RMC_OK);
    if (in.Byte() % 2) {
      RMC_CaptionRecord caption{in.Raw32(), in.Raw32(), in.Byte() % 40, in.Byte() % 2, "", {}};
      FUZZ_CHECK(RMC_ADDCAPTIONI(1, region, &caption) == RMC_OK);
      // The record carries an empty text; the fuzzed one reaches the caption through this separate
      // call.
      const std::string text = in.Text();
      FUZZ_CHECK(RMC_SETCAPTIONTEXT(1, region, text.c_str()) == RMC_OK);
    }
    const int seriesCount = in.Byte() % 3;
    for (int s = 0; s < seriesCount; ++s) {
      // Zero values are allowed, and the colour count is drawn separately, so a series may have
      // fewer colours than values, or more.
      std::vector<double> values(in.Byte() % 12);
      for (double& v : values) v = in.Real();
      std::vector<uint32_t> colors(in.Byte() % 12);
      for (uint32_t& c : colors) c = in.Raw32();
      static constexpr int32_t kLabels[] = {0, 1, 5, 6, 7, 8, 11, 15, 16, 17};
      static constexpr int32_t kExplode[] = {0, 1, 2, -1, -2, 7};
      FUZZ_CHECK(RMC_ADDGRIDLESSSERIES(1, region, values.data(), static_cast<int32_t>(values.size()),
                                       colors.data(), static_cast<int32_t>(colors.size()),
                                       51 + in.Byte() % 8, in.Byte() % 4, in.Pick(kExplode),
                                       in.Byte() % 2, in.Pick(kLabels), in.Byte() % 3,
                                       static_cast<int32_t>(in.Byte()) * 3 - 360) == RMC_OK);
    }
    if (in.Byte() % 2) {
      // A text may itself contain "*", so the legend has at least three parts, whatever the number
      // of values in the region.
      const std::string legend = in.Text() + "*" + in.Text() + "*" + in.Text();
      static constexpr int32_t kAlign[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                           16, 17, 18, 19, 20, 21};
      FUZZ_CHECK(RMC_ADDLEGEND(1, region, legend.c_str(), in.Pick(kAlign), in.Raw32(),
                               1 + in.Byte() % 5, in.Raw32(), in.Byte() % 30, in.Byte() % 2) == RMC_OK);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzengine::StartApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // libFuzzer has already made this call through LLVMFuzzerInitialize, and it comes again with
  // each input, so StartApplication must bear repeated calls.
  fuzzengine::StartApplication();
  // Declared ahead of MakeChart and alive until the return, so it spans both the making and the
  // drawing of chart 1.
  const rmc::FreshEngine engine;
  Input in(data, size);
  MakeChart(in);
  // Drawn independently of the chart's own size: 60 to 570 a side against 40 to 550, so the two
  // usually differ.
  const QSize page(60 + in.Byte() * 2, 60 + in.Byte() * 2);
  QByteArray bytes;
  {
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(page);
    svg.setViewBox(QRect(QPoint(0, 0), page));
    QPainter painter;
    FUZZ_CHECK(painter.begin(&svg));
    FUZZ_CHECK(rmc::RenderToPainter(1, painter, page.width(), page.height()));
    // QSvgGenerator completes the document when painting ends, so this must come before the bytes
    // are parsed.
    painter.end();
  }
  QXmlStreamReader reader(bytes);
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    for (const QXmlStreamAttribute& a : reader.attributes()) {
      // The qualified name keeps its prefix, as the list does in "xlink:href".
      const std::string name = a.qualifiedName().toString().toStdString();
      if (WriterAttributes().count(name) == 0) {
        std::fprintf(stderr, "attribute not the writer's: %s on <%s>\n", name.c_str(),
                     qPrintable(reader.name().toString()));
        FUZZ_CHECK(false);
      }
    }
  }
  // atEnd() also turns true on a parse error, so the loop stops there and only hasError() tells a
  // broken document from a finished one.
  if (reader.hasError()) {
    std::fprintf(stderr, "not well-formed: %s at line %lld\n", qPrintable(reader.errorString()),
                 static_cast<long long>(reader.lineNumber()));
  }
  FUZZ_CHECK(!reader.hasError());
  return 0;
}
