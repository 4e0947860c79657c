#include "PictureCache.h"

#include <QFileInfo>
#include <QImageReader>

#include "Cp1251.h"
#include "Limits.h"

namespace rmc {

QImage PictureCache::Get(const std::string& name) {
  if (name.empty()) return {};
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  const std::u16string wide = Cp1251ToUtf16(name);
  const QString fileName = QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
  QImage picture;
  // Only a plain file: reading a pipe or a device could wait for ever.
  if (!QFileInfo(fileName).isFile()) {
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
