/*
 * Finds a background picture on disk, decodes it and keeps the result for later calls. Get
 * resolves the name, takes the file's identity, size and time, and returns the kept image when all
 * three match; otherwise it decodes the file and replaces the entry. One mutex guards both maps,
 * the byte total and the use counter, and the methods ending in Locked expect it to be held
 * already. Entries leave through EraseLocked, so bytes_ stays the sum of what is kept.
 */
#include "core/engine/PictureCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <vector>

#include "model/Limits.h"
#include "render/text/ModelText.h"

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace rmc {

namespace {

// A relative name is looked up in the current folder first, then in the
// program's data folder (<program folder>/../share/rmchart-demo/), where the
// program's own pictures are installed and copied at build time. Only plain
// files count: reading a pipe or a device could wait for ever.
QString ResolvePicture(const QString& fileName) {
  const QFileInfo info(fileName);
  if (info.isFile()) return fileName;
  // applicationDirPath needs an application object, so without one only the current folder is
  // searched.
  if (info.isRelative() && QCoreApplication::instance()) {
    const QString data = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../share/rmchart-demo/") + fileName);
    if (QFileInfo(data).isFile()) return data;
  }
  return {};
}

struct FileIdentity {
  std::string key;
  int64_t size = 0;
  int64_t time = 0;
};

bool IdentityOf(const QString& fileName, FileIdentity& id) {
#if defined(Q_OS_UNIX)
  struct stat st {};
  if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  // The colon keeps the pairs apart: device 1 with inode 23 gives "1:23", device 12 with inode 3
  // gives "12:3".
  id.key = std::to_string(static_cast<uint64_t>(st.st_dev)) + ':' +
           std::to_string(static_cast<uint64_t>(st.st_ino));
  id.size = static_cast<int64_t>(st.st_size);
  id.time = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
#else
  const QFileInfo info(fileName);
  const QString canonical = info.canonicalFilePath();
  if (canonical.isEmpty() || !info.isFile()) return false;
  id.key = canonical.toStdString();
  id.size = info.size();
  id.time = info.lastModified().toMSecsSinceEpoch();
#endif
  return true;
}

QImage ReadPicture(const QString& fileName) {
  QImageReader reader(fileName);
  // A picture larger than any chart could show is refused before decoding.
  const QSize size = reader.size();
  // The product is taken in 64 bits: two sides of 50000 already give 2500000000, past a 32-bit
  // int.
  if (size.isValid() && (size.width() > limits::kSide || size.height() > limits::kSide ||
                         int64_t{size.width()} * size.height() > limits::kPixels)) {
    return {};
  }
  return reader.read();
}

}  // namespace

QImage PictureCache::Get(const std::string& name, int32_t user) {
  if (name.empty()) {
    Release(user);
    return {};
  }
  const QString fileName = ResolvePicture(ModelText(name));
  FileIdentity id;
  if (fileName.isEmpty() || !IdentityOf(fileName, id)) {
    Release(user);
    return {};
  }
  {
    std::lock_guard lock(mutex_);
    const auto found = pictures_.find(id.key);
    if (found != pictures_.end() && found->second.fileSize == id.size &&
        found->second.fileTime == id.time) {
      found->second.lastUse = ++clock_;
      UseLocked(user, id.key);
      return found->second.image;
    }
  }
  // Decoded without the lock, so charts drawn side by side do not wait for
  // each other's pictures.
  Entry entry;
  // The identity was taken before decoding, so if the file changes in between, the entry carries
  // the old size and time and the next Get reads it again. A file that cannot be decoded is kept
  // as a null image of 0 bytes and is not retried until it changes.
  entry.image = ReadPicture(fileName);
  entry.fileSize = id.size;
  entry.fileTime = id.time;
  entry.bytes = static_cast<std::size_t>(entry.image.sizeInBytes());
  const QImage picture = entry.image;
  std::lock_guard lock(mutex_);
  // Another thread may have stored the same file meanwhile, and emplace would not overwrite it.
  if (const auto old = pictures_.find(id.key); old != pictures_.end()) EraseLocked(old);
  // A picture beyond the whole bound is shown but not kept.
  if (entry.bytes <= limits::kPictureCacheBytes) {
    entry.lastUse = ++clock_;
    bytes_ += entry.bytes;
    pictures_.emplace(id.key, std::move(entry));
    // Comes before trimming, so a picture that only this chart was showing is freed first and may
    // spare another.
    UseLocked(user, id.key);
    TrimLocked();
  } else {
    ReleaseLocked(user);
  }
  return picture;
}

void PictureCache::Release(int32_t user) {
  std::lock_guard lock(mutex_);
  ReleaseLocked(user);
}

void PictureCache::ReleaseLocked(int32_t user) {
  const auto it = users_.find(user);
  if (it == users_.end()) return;
  // Copied, because erasing the user destroys the string.
  const std::string identity = it->second;
  users_.erase(it);
  DropIfUnusedLocked(identity);
}

std::size_t PictureCache::KeptCount() {
  std::lock_guard lock(mutex_);
  return pictures_.size();
}

std::size_t PictureCache::KeptBytes() {
  std::lock_guard lock(mutex_);
  return bytes_;
}

void PictureCache::UseLocked(int32_t user, const std::string& identity) {
  auto [it, inserted] = users_.emplace(user, identity);
  if (inserted || it->second == identity) return;
  const std::string previous = it->second;
  it->second = identity;
  DropIfUnusedLocked(previous);
}

void PictureCache::DropIfUnusedLocked(const std::string& identity) {
  // The caller must already have removed or redirected the leaving chart's entry, or that entry
  // would itself keep the picture.
  for (const auto& [user, shown] : users_) {
    if (shown == identity) return;
  }
  if (const auto it = pictures_.find(identity); it != pictures_.end()) EraseLocked(it);
}

void PictureCache::EraseLocked(std::map<std::string, Entry>::iterator it) {
  bytes_ -= it->second.bytes;
  pictures_.erase(it);
}

void PictureCache::TrimLocked() {
  // The entry just stored has the highest lastUse, so it is not the one evicted. With a bound of
  // 100 and pictures of 60, 30 and a new 40, dropping the oldest (60) brings 130 down to 70.
  // Charts whose picture was evicted stay in users_ and decode it again at their next Get.
  while (bytes_ > limits::kPictureCacheBytes && pictures_.size() > 1) {
    auto oldest = pictures_.begin();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    EraseLocked(oldest);
  }
}

}  // namespace rmc
