// "Save to jpg file" when the picture cannot be written where it goes. The
// host writes to its JPEG file name (a name relative to the current folder,
// whatever the dialog chose), so the folder that must refuse is the current
// one.

#include <unistd.h>

#include <QDir>

#include "FaultFixture.h"
#include "rmchart.h"

namespace {

class ExportFault : public FaultTest {
 protected:
  // Sends the dialog's answer to the host as the dialog's onExecute link does.
  std::optional<int32_t> Export() {
    TakeTrace();
    TData chosen = TData::String(Path("chosen.jpg").toStdString());
    Scheme().ChartHost->doSaveToJPG(chosen, 0);
    Settle();
    return LastResult(TakeTrace(), "RMC_DRAW2FILE(");
  }
};

TEST_F(ExportFault, TheWritableFolderTakesThePicture) {
  EXPECT_EQ(Export(), RMC_OK);
  EXPECT_EQ(Entries(), QStringList{"MyChart.jpg"});
  EXPECT_TRUE(ReadAll(Path("MyChart.jpg")).startsWith("\xFF\xD8\xFF"));
}

TEST_F(ExportFault, ARemovedCurrentFolderTakesNothing) {
  // A folder removed while it is the current one refuses new files, even
  // to root.
  ASSERT_TRUE(QDir(Path("")).mkdir("gone"));
  ASSERT_EQ(::chdir(Path("gone").toLocal8Bit().constData()), 0);
  ASSERT_EQ(::rmdir(Path("gone").toLocal8Bit().constData()), 0);
  EXPECT_EQ(Export(), RMC_E_IO);
  EXPECT_TRUE(Entries().isEmpty()) << "nothing appears beside the removed folder";
  EXPECT_TRUE(Responsive());
}

TEST_F(ExportFault, AFolderRootCannotWriteInTakesNothing) {
  ASSERT_TRUE(QDir::setCurrent("/proc"));
  EXPECT_EQ(Export(), RMC_E_IO);
  EXPECT_FALSE(QFile::exists("/proc/MyChart.jpg"));
  EXPECT_TRUE(Responsive());
}

TEST_F(ExportFault, ANameTakenByAFolderLeavesTheFolderAlone) {
  ASSERT_TRUE(QDir(Path("")).mkdir("MyChart.jpg"));
  EXPECT_EQ(Export(), RMC_E_IO);
  EXPECT_EQ(Entries(), QStringList{"MyChart.jpg"}) << "no temporary file is left";
  EXPECT_TRUE(Entries("MyChart.jpg").isEmpty());
  EXPECT_TRUE(Responsive());
}

}  // namespace
