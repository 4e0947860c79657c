// RMC_DRAW2FILE's formats by extension and RMC_DRAW2BUFFER's contract.

#include <QImageReader>
#include <QSvgRenderer>
#include <vector>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class PictureFormatTest : public RedPieTest<160, 120> {
 protected:
  // Draws the fixture's chart into the test's folder and hands back the file's bytes, so tests can
  // check signatures and compare whole files. A failed draw is recorded with the leaf name but
  // does not stop the test.
  QByteArray Drawn(const char* leaf, int32_t quality = 90) {
    const std::string name = Path(leaf);
    EXPECT_EQ(RMC_DRAW2FILE(kChart, name.c_str(), 160, 120, quality), RMC_OK) << leaf;
    return QByteArray::fromStdString(ReadFile(dir_.filePath(leaf)));
  }
};

TEST_F(PictureFormatTest, TheExtensionChoosesTheFormatAndEachDecodes) {
  const QImage expected = rmc::RenderToImage(kChart, 160, 120);
  // Upper case on purpose, like d.Pdf below: the extension is matched without regard to case.
  const QByteArray png = Drawn("a.PNG");
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1A\n"));
  // PNG loses nothing, so the pixels must match exactly. The conversion comes first because QImage
  // counts images of different formats as unequal.
  EXPECT_EQ(QImage::fromData(png, "png").convertToFormat(expected.format()), expected);

  for (const char* leaf : {"b.jpg", "b.jpeg", "b.picture", "b"}) {
    const QByteArray jpeg = Drawn(leaf);
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF")) << leaf;  // every other name stays JPEG
    const QImage decoded = QImage::fromData(jpeg, "jpeg");
    ASSERT_EQ(decoded.size(), QSize(160, 120)) << leaf;
    // JPEG is lossy, so the centre of the pie is only required to be strongly red, not an exact
    // colour.
    EXPECT_GT(qRed(decoded.pixel(80, 60)), 200) << leaf;
  }

  const QByteArray svg = Drawn("c.svg");
  ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 160, 120));

  const QByteArray pdf = Drawn("d.Pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // PDF pages are measured in points, 3/4 of a pixel at 96 dpi: 160 x 120 pixels give 120 x 90
  // points.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 120.000000 90.000000]"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(PictureFormatTest, QualityChangesJpegOnly) {
  EXPECT_LT(Drawn("low.jpg", 5).size(), Drawn("high.jpg", 100).size());
  EXPECT_EQ(Drawn("low.png", 5), Drawn("high.png", 100));
}

TEST_F(PictureFormatTest, BufferCallGivesTheSizeFirstAndFillsOnlyWhenItFits) {
  int32_t size = 0;
  // A null buffer with size 0 is the way to ask: the call answers RMC_E_BUFFER and puts the needed
  // byte count in size.
  ASSERT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 160, 120, 0, nullptr, &size), RMC_E_BUFFER);
  ASSERT_GT(size, 8);
  // Ten spare bytes, all '#', so that a write past the end of the picture shows up.
  std::vector<char> bytes(static_cast<std::size_t>(size) + 10, '#');
  int32_t small = size - 1;
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 160, 120, 0, bytes.data(), &small),
            RMC_E_BUFFER);
  // On refusal the count passed in is overwritten with the full need, so a caller can allocate and
  // try again.
  EXPECT_EQ(small, size);
  EXPECT_EQ(bytes[0], '#') << "nothing written into a buffer that is too small";
  int32_t room = static_cast<int32_t>(bytes.size());
  ASSERT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 160, 120, 0, bytes.data(), &room), RMC_OK);
  // On success the count drops from the room offered, size + 10, to the bytes really used.
  EXPECT_EQ(room, size);
  EXPECT_EQ(bytes[static_cast<std::size_t>(size)], '#') << "nothing past the picture";
  EXPECT_EQ(QByteArray(bytes.data(), size), Drawn("same.png"));

  // Raw pixels: rows top down, 0xAARRGGBB, exactly the engine's picture.
  std::vector<uint32_t> pixels(160 * 120);
  // Room is counted in bytes, not pixels: 160 * 120 * 4 = 76800.
  room = static_cast<int32_t>(pixels.size() * 4);
  ASSERT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_ARGB32, 160, 120, 0, pixels.data(), &room), RMC_OK);
  EXPECT_EQ(room, 160 * 120 * 4);
  const QImage expected =
      rmc::RenderToImage(kChart, 160, 120).convertToFormat(QImage::Format_ARGB32);
  // The corners, edge middles and centre are enough to expose flipped rows or a wrong row length.
  for (int y : {0, 60, 119}) {
    for (int x : {0, 80, 159})
      EXPECT_EQ(pixels[static_cast<std::size_t>(y * 160 + x)], expected.pixel(x, y));
  }

  for (const int32_t format : {RMC_IMAGE_JPEG, RMC_IMAGE_SVG, RMC_IMAGE_PDF}) {
    int32_t needed = 0;
    EXPECT_EQ(RMC_DRAW2BUFFER(kChart, format, 160, 120, 80, nullptr, &needed), RMC_E_BUFFER);
    EXPECT_GT(needed, 100) << format;
  }
}

TEST_F(PictureFormatTest, BufferCallRefusesWhatItCannotDo) {
  // The count matches the real buffer, so the refusals that follow come from the one argument each
  // call changes.
  int32_t size = 100;
  char bytes[100];
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart + 1, RMC_IMAGE_PNG, 10, 10, 0, bytes, &size), RMC_E_NOCHART);
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, 0, 10, 10, 0, bytes, &size), RMC_E_ARGUMENT);
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, 6, 10, 10, 0, bytes, &size), RMC_E_ARGUMENT);
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 0, 10, 0, bytes, &size), RMC_E_ARGUMENT);
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 16385, 10, 0, bytes, &size), RMC_E_ARGUMENT);
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 10, 10, 0, bytes, nullptr), RMC_E_NULL);
  // A negative count is a bad argument, not a buffer that is merely too small, so the code differs
  // from RMC_E_BUFFER.
  size = -1;
  EXPECT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 10, 10, 0, bytes, &size), RMC_E_ARGUMENT);
}

}  // namespace
}  // namespace rmctest
