#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "QtString.h"
#include "rmchart.h"

namespace rmc {

int32_t WriteFileAtomically(const std::string& cp1251Name, const QByteArray& bytes) {
  if (cp1251Name.empty()) return RMC_E_IO;
  const QString name = FromCp1251(cp1251Name);
  if (name.endsWith(u'/') || QFileInfo(name).isDir()) return RMC_E_IO;
  QSaveFile file(name);
  // Never fall back to writing the target in place: that could leave half
  // a file behind.
  file.setDirectWriteFallback(false);
  // Unbuffered, so a short write (a full disk, a size limit) shows in the
  // count returned here; a buffered write can lose it in the final flush.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return RMC_E_IO;
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) break;
    done += n;
  }
  if (done != bytes.size()) {
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return RMC_E_IO;
  }
  return file.commit() ? RMC_OK : RMC_E_IO;
}

}  // namespace rmc
