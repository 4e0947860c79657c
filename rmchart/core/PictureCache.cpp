#include "PictureCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "QtString.h"
#include "Limits.h"

namespace rmc {

namespace {
// A relative name is looked up in the current folder first, then in the
// program's data folder (<program folder>/../share/rmchart-demo/), where the
// program's own pictures are installed and copied at build time. Only plain
// files count: reading a pipe or a device could wait for ever.
QString ResolvePicture(const QString& fileName) {
  const QFileInfo info(fileName);
  if (info.isFile()) return fileName;
  if (info.isRelative() && QCoreApplication::instance()) {
    const QString data = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../share/rmchart-demo/") + fileName);
    if (QFileInfo(data).isFile()) return data;
  }
  return {};
}
}  // namespace

QImage PictureCache::Get(const std::string& name) {
  if (name.empty()) return {};
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  const QString fileName = ResolvePicture(FromModelText(name));
  QImage picture;
  if (fileName.isEmpty()) {
    pictures_.emplace(name, picture);
    return picture;
  }
  QImageReader reader(fileName);
  // A picture larger than any chart could show is refused before decoding.
  const QSize size = reader.size();
  if (!size.isValid() || (size.width() <= limits::kSide && size.height() <= limits::kSide &&
                          int64_t{size.width()} * size.height() <= limits::kPixels)) {
    picture = reader.read();
  }
  pictures_.emplace(name, picture);
  return picture;
}

}  // namespace rmc
