#include "AtomicFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <functional>

#include "QtString.h"
#include "rmchart.h"

namespace rmc {

namespace {

int32_t WriteWith(const std::string& cp1251Name, const std::function<int32_t(QSaveFile&)>& write) {
  if (cp1251Name.empty()) return RMC_E_IO;
  const QString name = FromCp1251(cp1251Name);
  if (name.endsWith(u'/') || QFileInfo(name).isDir()) return RMC_E_IO;
  QSaveFile file(name);
  // Never fall back to writing the target in place: that could leave half
  // a file behind.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return RMC_E_IO;
  const int32_t written = write(file);
  if (written != RMC_OK) {
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return written;
  }
  return file.commit() ? RMC_OK : RMC_E_IO;
}

}  // namespace

int32_t WriteFileAtomically(const std::string& cp1251Name, const QByteArray& bytes) {
  return WriteWith(cp1251Name, [&bytes](QSaveFile& file) {
    return file.write(bytes) == bytes.size() ? RMC_OK : RMC_E_IO;
  });
}

int32_t WriteJpegAtomically(const std::string& cp1251Name, const QImage& image, int quality) {
  return WriteWith(cp1251Name, [&](QSaveFile& file) {
    QImageWriter writer(&file, "jpg");
    writer.setQuality(quality);
    if (writer.write(image)) return RMC_OK;
    return writer.error() == QImageWriter::DeviceError ? RMC_E_IO : RMC_E_ENCODE;
  });
}

}  // namespace rmc
