#pragma once
// What the fuzz targets that drive the whole engine share: a Qt application
// on the offscreen platform (drawing needs one) and a scratch folder on a
// memory file system, emptied before every input, as the current folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <string>

namespace fuzzengine {

// Made once per process, before the first input.
inline void StartApplication() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// The scratch folder, made once; emptied and made current for each input.
inline const QString& Scratch() {
  static const QString folder = [] {
    const char* base = QDir("/dev/shm").exists() ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/rmchart-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    if (made == nullptr) std::abort();
    return QString::fromLocal8Bit(made);
  }();
  return folder;
}

// Empties the scratch folder but for the entries named in `keep`.
inline void FreshScratch(const QStringList& keep = {}) {
  QDir dir(Scratch());
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System)) {
    if (keep.contains(entry.fileName())) continue;
    if (entry.isDir() && !entry.isSymLink()) {
      QDir(entry.filePath()).removeRecursively();
    } else {
      QFile::remove(entry.filePath());
    }
  }
  QDir::setCurrent(Scratch());
}

}  // namespace fuzzengine
