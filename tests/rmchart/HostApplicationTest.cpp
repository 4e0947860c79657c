// A program with its own Qt application keeps what is its own when the
// engine draws: its message handler, its locale; and the clipboard's PNG is
// the engine's encoding of the picture the clipboard holds.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <clocale>
#include <string>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class HostApplicationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(MakeChart(kChart, 120, 90), RMC_OK);
    ASSERT_EQ(AddRedPie(kChart, RMC_GETREGIONNUMBER(kChart, 1)), RMC_OK);
  }
};

void HostHandler(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST_F(HostApplicationTest, KeepsTheProgramsMessageHandlerAndLocale) {
  const QtMessageHandler before = qInstallMessageHandler(&HostHandler);
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  int32_t size = 1 << 20;
  std::string buffer(std::size_t(size), '\0');
  ASSERT_EQ(RMC_DRAW2BUFFER(kChart, RMC_IMAGE_PNG, 120, 90, 0, buffer.data(), &size), RMC_OK);
  ASSERT_EQ(RMC_DRAW(kChart), RMC_OK);
  EXPECT_EQ(qInstallMessageHandler(before), &HostHandler);
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

TEST_F(HostApplicationTest, ClipboardOffersTheEnginesPngOfItsPicture) {
  QGuiApplication::clipboard()->clear();
  ASSERT_EQ(RMC_DRAW2CLIPBOARD(kChart, RMC_CLIPBOARD_IMAGE), RMC_OK);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasFormat("image/png"));
  QImage png;
  ASSERT_TRUE(png.loadFromData(data->data("image/png"), "png"));
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(120, 90));
  EXPECT_EQ(png.convertToFormat(image.format()), image);
  EXPECT_EQ(png.pixel(60, 45), kRedRgb);
}

}  // namespace
}  // namespace rmctest
