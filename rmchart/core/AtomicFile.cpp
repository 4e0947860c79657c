#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "ErrorDetail.h"
#include "QtString.h"
#include "rmchart.h"

namespace rmc {

namespace {
int32_t Refuse(std::string reason) {
  SetErrorDetail(std::move(reason));
  return RMC_E_IO;
}
}  // namespace

int32_t WriteFileAtomically(const std::string& utf8Name, const QByteArray& bytes) {
  if (utf8Name.empty()) return Refuse("the file name is empty");
  const QString name = FromModelText(utf8Name);
  if (name.endsWith(u'/') || QFileInfo(name).isDir()) return Refuse(SystemReason(EISDIR));
  QSaveFile file(name);
  // Never fall back to writing the target in place: that could leave half
  // a file behind.
  file.setDirectWriteFallback(false);
  // Unbuffered, so a short write (a full disk, a size limit) shows in the
  // count returned here; a buffered write can lose it in the final flush.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Refuse(file.errorString().toStdString());
  }
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) break;
    done += n;
  }
  if (done != bytes.size()) {
    std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return Refuse(std::move(reason));
  }
  if (!file.commit()) return Refuse(file.errorString().toStdString());
  return RMC_OK;
}

}  // namespace rmc
