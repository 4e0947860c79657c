// The background picture: found as named (relative to the current folder),
// loaded once per name, and silently replaced by the background colour
// when it cannot be read.

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class PictureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(green.save("paper.png"));
    WriteRaw(dir_.filePath("broken.png"), "not a picture");
  }
  void TearDown() override {
    QDir::setCurrent(saved_);
    EngineTest::TearDown();
  }
  static QRgb Middle(const char* picture, int32_t style = 4, int32_t id = kChart) {
    EXPECT_EQ(RMC_CREATECHART(nullptr, id, 0, 0, 100, 100, kWhite, style, 0, picture, "", 0, 0),
              RMC_OK);
    EXPECT_EQ(RMC_DRAW(id), RMC_OK);
    return rmc::LastImage(id).pixel(50, 50);
  }
  QString saved_;
};

TEST_F(PictureTest, StretchedPictureFillsTheChart) {
  EXPECT_EQ(Middle("paper.png"), qRgb(0, 200, 0));
}

TEST_F(PictureTest, TiledPictureFillsTheChart) {
  EXPECT_EQ(Middle("paper.png", 5), qRgb(0, 200, 0));
}

TEST_F(PictureTest, MissingOrBrokenPictureGivesTheBackgroundColour) {
  EXPECT_EQ(Middle("nothing.png", 4, 1), qRgb(255, 255, 255));
  EXPECT_EQ(Middle("broken.png", 4, 2), qRgb(255, 255, 255));
  EXPECT_EQ(Middle("", 4, 3), qRgb(255, 255, 255));
}

// One decoded copy per file, however its name is spelled; a file changed
// on disk is read again.
TEST_F(PictureTest, APictureIsKeptOncePerFileAndReadAgainWhenItChanges) {
  ASSERT_EQ(::symlink("paper.png", "link.png"), 0);
  ASSERT_TRUE(QDir().mkdir("sub"));
  const std::string absolute = dir_.filePath("paper.png").toStdString();
  const std::string spellings[] = {"paper.png", "./paper.png", "sub/../paper.png", "link.png",
                                   ".//paper.png", absolute};
  int32_t id = 1;
  for (const std::string& name : spellings) {
    EXPECT_EQ(Middle(name.c_str(), 4, id++), qRgb(0, 200, 0)) << name;
  }
  EXPECT_EQ(engine_->KeptPictureCount(), 1u);
  EXPECT_EQ(engine_->KeptPictureBytes(), 16u * 16 * 4);

  QImage blue(16, 16, QImage::Format_RGB32);
  blue.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(blue.save("new.png"));
  ASSERT_EQ(::rename("new.png", "paper.png"), 0);
  EXPECT_EQ(Middle("./paper.png", 4, id), qRgb(0, 0, 255));
  EXPECT_EQ(engine_->KeptPictureCount(), 2u) << "the other charts show the old file until drawn";
  for (int32_t drawn = 1; drawn < id; ++drawn) ASSERT_EQ(RMC_DRAW(drawn), RMC_OK);
  EXPECT_EQ(engine_->KeptPictureCount(), 1u);
  EXPECT_EQ(rmc::LastImage(1).pixel(50, 50), qRgb(0, 0, 255));
}

// A picture goes as soon as no chart shows it: every chart that showed it
// has another style, another picture, or is gone.
TEST_F(PictureTest, APictureNoChartShowsIsDropped) {
  QImage blue(16, 16, QImage::Format_RGB32);
  blue.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(blue.save("blue.png"));
  EXPECT_EQ(Middle("paper.png", 4, 1), qRgb(0, 200, 0));
  EXPECT_EQ(Middle("paper.png", 5, 2), qRgb(0, 200, 0));
  EXPECT_EQ(Middle("blue.png", 4, 3), qRgb(0, 0, 255));
  EXPECT_EQ(engine_->KeptPictureCount(), 2u);
  ASSERT_EQ(RMC_SETCTRLSTYLE(1, 0), RMC_OK);
  ASSERT_EQ(RMC_DRAW(1), RMC_OK);
  EXPECT_EQ(engine_->KeptPictureCount(), 2u) << "chart 2 still shows paper.png";
  // Chart 2 loads a file that names another picture.
  const std::string file = dir_.filePath("blue.rmc").toStdString();
  ASSERT_EQ(RMC_WRITERMCFILE(3, file.c_str()), RMC_OK);
  ASSERT_EQ(RMC_CREATECHARTFROMFILE(nullptr, 2, 0, 0, 1, file.c_str()), RMC_OK);
  EXPECT_EQ(engine_->KeptPictureCount(), 1u) << "paper.png is shown by no chart";
  ASSERT_EQ(RMC_SETCTRLSTYLE(2, 1), RMC_OK);
  ASSERT_EQ(RMC_SETCTRLSTYLE(3, 1), RMC_OK);
  ASSERT_EQ(RMC_DRAW(2), RMC_OK);
  EXPECT_EQ(engine_->KeptPictureCount(), 1u) << "chart 3 has not been drawn since";
  ASSERT_EQ(RMC_DRAW(3), RMC_OK);
  EXPECT_EQ(engine_->KeptPictureCount(), 0u);
  EXPECT_EQ(engine_->KeptPictureBytes(), 0u);
}

TEST_F(PictureTest, PictureIsReadWhenAStyleFirstShowsIt) {
  // The bevel style shows no picture, so the file is not read then: one
  // that appears later is still found when the style changes to a picture.
  EXPECT_EQ(Middle("late.png", 3, 1), qRgb(255, 255, 255));
  QImage blue(16, 16, QImage::Format_RGB32);
  blue.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(blue.save("late.png"));
  ASSERT_EQ(RMC_SETCTRLSTYLE(1, 4), RMC_OK);
  ASSERT_EQ(RMC_DRAW(1), RMC_OK);
  EXPECT_EQ(rmc::LastImage(1).pixel(50, 50), qRgb(0, 0, 255));
}

TEST_F(PictureTest, RelativeNameFallsBackToTheProgramsDataFolder) {
  // No paper.jpg in the current folder: the program's own paper from
  // <program folder>/../share/rmchart-demo/ is drawn, a warm off-white.
  ASSERT_FALSE(QFileInfo::exists("paper.jpg"));
  const QColor paper(Middle("paper.jpg", 4, 1));
  EXPECT_NE(paper.rgb(), qRgb(255, 255, 255));
  EXPECT_GT(paper.red(), paper.blue());
  EXPECT_GT(paper.lightness(), 180);

  // A picture of that name in the current folder comes first.
  StartAfresh();
  QImage green(16, 16, QImage::Format_RGB32);
  green.fill(qRgb(0, 200, 0));
  ASSERT_TRUE(green.save("paper.jpg"));
  const QColor own(Middle("paper.jpg", 4, 1));
  EXPECT_GT(own.green(), 150);
  EXPECT_LT(own.red(), 60);
}

}  // namespace
}  // namespace rmctest
