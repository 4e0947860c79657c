// How the engine puts its files on disk (chart files, JPEG) and the render
// tool its pictures, all through one writer: whole or not at all, never over
// something that is not a regular file, the old file's mode kept.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>

#include "EngineFixture.h"

namespace rmctest {
namespace {

class FileWriterTest : public RedPieTest<120, 90> {
 protected:
  // Every way the engine and the tool write a file, one by one, each to
  // names ending in its own extension (the tool picks its format by it).
  struct Writer {
    std::string extension;
    std::function<bool(const std::string&)> write;  // true when it succeeded
  };
  std::vector<Writer> Writers() {
    std::vector<Writer> writers = {
        {"rmc", [](const std::string& n) { return RMC_WRITERMCFILE(kChart, n.c_str()) == RMC_OK; }},
        {"jpg", [](const std::string& n) { return RMC_DRAW2FILE(kChart, n.c_str(), 60, 40, 80) == RMC_OK; }},
    };
#ifdef RMCHART_RENDER_TOOL
    const QString chart = QDir::temp().filePath(QStringLiteral("rmchart-writer-%1.rmc").arg(::getpid()));
    EXPECT_EQ(RMC_WRITERMCFILE(kChart, chart.toLocal8Bit().constData()), RMC_OK);
    chartSource_ = chart;
    for (const char* format : {"png", "svg", "pdf"}) {
      writers.push_back({format, [chart](const std::string& n) {
                           return QProcess::execute(RMCHART_RENDER_TOOL,
                                                    {chart, QString::fromStdString(n)}) == 0;
                         }});
    }
#endif
    return writers;
  }
  void TearDown() override {
    if (!chartSource_.isEmpty()) QFile::remove(chartSource_);
    EngineTest::TearDown();
  }
  std::string Name(const Writer& w, const char* leaf) const {
    return Path(leaf) + "." + w.extension;
  }
  static mode_t ModeOf(const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::lstat(name.c_str(), &st), 0) << name;
    return st.st_mode;
  }
  std::string Listing() const {
    return QDir(dir_.path())
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)
        .join(' ')
        .toStdString();
  }
  QString chartSource_;
};

TEST_F(FileWriterTest, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyAre) {
  for (const Writer& w : Writers()) {
    const std::string fifo = Name(w, "fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string socketName = Name(w, "socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketName.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string folder = Name(w, "folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string linkToFifo = Name(w, "link-to-fifo");
    ASSERT_EQ(::symlink(fifo.c_str(), linkToFifo.c_str()), 0);
    const std::string nowhere = Name(w, "link-to-nowhere");
    ASSERT_EQ(::symlink(Path("missing").c_str(), nowhere.c_str()), 0);
    const std::string before = Listing();

    for (const std::string& target : {fifo, socketName, folder, linkToFifo, nowhere}) {
      EXPECT_FALSE(w.write(target)) << w.extension << " over " << target;
    }
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo))) << w.extension;
    EXPECT_TRUE(S_ISSOCK(ModeOf(socketName))) << w.extension;
    EXPECT_TRUE(S_ISLNK(ModeOf(linkToFifo))) << w.extension;
    EXPECT_EQ(Listing(), before) << w.extension << ": nothing made, nothing left";
    ::close(sock);
  }
}

// A device node of our own (a twin of /dev/null), so that a writer gone
// wrong cannot harm the system's.
TEST_F(FileWriterTest, DevicesAreRefused) {
  const std::string device = Path("null.jpg");
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no right to make a device node here";
  }
  struct stat st {};
  ASSERT_EQ(::stat(device.c_str(), &st), 0);
  for (const Writer& w : Writers()) EXPECT_FALSE(w.write(device)) << w.extension;
  struct stat after {};
  ASSERT_EQ(::stat(device.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, st.st_ino);
  EXPECT_EQ(after.st_rdev, st.st_rdev);
}

TEST_F(FileWriterTest, TheOldFilesModeIsKeptAndANewFileFollowsTheUmask) {
  for (const Writer& w : Writers()) {
    for (const mode_t mode : {mode_t{0444}, mode_t{0640}, mode_t{0600}, mode_t{0755}}) {
      const std::string name = Name(w, "kept");
      WriteRaw(QString::fromStdString(name), "old");
      ASSERT_EQ(::chmod(name.c_str(), mode), 0);
      EXPECT_TRUE(w.write(name)) << w.extension;
      EXPECT_EQ(ModeOf(name) & 07777, mode) << w.extension << " over a file of mode " << std::oct << mode;
      EXPECT_NE(ReadFile(QString::fromStdString(name)), "old") << w.extension;
      ::unlink(name.c_str());
    }
    const mode_t mask = ::umask(027);
    const std::string fresh = Name(w, "fresh");
    EXPECT_TRUE(w.write(fresh)) << w.extension;
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh) & 07777, mode_t{0640}) << w.extension;
    ::unlink(fresh.c_str());
  }
}

TEST_F(FileWriterTest, ALinkIsFollowedAndOtherHardLinksKeepTheOldBytes) {
  for (const Writer& w : Writers()) {
    const std::string real = Name(w, "real");
    const std::string link = Name(w, "link");
    const std::string hard = Name(w, "hard");
    WriteRaw(QString::fromStdString(real), "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(::link(real.c_str(), hard.c_str()), 0);
    EXPECT_TRUE(w.write(link)) << w.extension;
    EXPECT_TRUE(S_ISLNK(ModeOf(link))) << w.extension << ": the link stays a link";
    EXPECT_NE(ReadFile(QString::fromStdString(real)), "old") << w.extension;
    EXPECT_EQ(ReadFile(QString::fromStdString(hard)), "old") << w.extension;
    for (const std::string& n : {real, link, hard}) ::unlink(n.c_str());
    EXPECT_EQ(Listing(), "") << w.extension;
  }
}

// A full disk, played by the file size limit (which root is held to as
// well): every writer fails, the old file keeps its bytes, nothing is left.
TEST_F(FileWriterTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
  for (const Writer& w : Writers()) {
    const std::string name = Name(w, "old");
    WriteRaw(QString::fromStdString(name), "old contents\n");
    const bool written = WithFileSizeLimit(64, [&] { return w.write(name); });
    EXPECT_FALSE(written) << w.extension;
    EXPECT_EQ(ReadFile(QString::fromStdString(name)), "old contents\n") << w.extension;
    EXPECT_EQ(Listing(), "old." + w.extension) << w.extension;
    ::unlink(name.c_str());
  }
}

#ifdef RMCHART_RENDER_TOOL
// The render tool killed at any moment of a write (a large PNG and PDF)
// leaves the old file whole and no temporary beside it: the temporary has
// no name until it is complete.
TEST_F(FileWriterTest, AKilledWriterLeavesNothingBehind) {
  ASSERT_EQ(MakeChart(20002, 4000, 3000), RMC_OK);
  ASSERT_EQ(AddRedPie(20002, 2), RMC_OK);  // the second region made
  const QString chart = dir_.filePath("big.rmc");
  ASSERT_EQ(RMC_WRITERMCFILE(20002, chart.toLocal8Bit().constData()), RMC_OK);
  for (const char* leaf : {"old.png", "old.pdf"}) {
    const QString target = dir_.filePath(leaf);
    WriteRaw(target, "old");
    for (int delay = 0; delay < 400; delay += 40) {
      QProcess tool;
      tool.start(RMCHART_RENDER_TOOL, {chart, target});
      ASSERT_TRUE(tool.waitForStarted());
      QThread::msleep(static_cast<unsigned long>(delay));
      tool.kill();
      tool.waitForFinished();
      const std::string now = ReadFile(target);
      EXPECT_TRUE(now == "old" || now.size() > 1000) << leaf << " after " << delay << " ms";
      WriteRaw(target, "old");
      const std::string entries = Listing();
      EXPECT_EQ(entries, std::string(leaf) == "old.pdf" ? "big.rmc old.pdf old.png" : "big.rmc old.png")
          << "killed after " << delay << " ms";
    }
  }
}
#endif

}  // namespace
}  // namespace rmctest
