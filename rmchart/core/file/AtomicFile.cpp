#include "core/file/AtomicFile.h"

#include <QFile>
#include <cerrno>

#include "core/file/ErrorDetail.h"
#include "core/file/FileSizeSignal.h"
#include "render/text/ModelText.h"
#include "rmchart.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <random>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace rmc {

namespace {
// RMC_E_IO, with the reason for RMC_LASTERRORDETAIL.
int32_t Refuse(std::string reason) {
  SetErrorDetail(std::move(reason));
  return RMC_E_IO;
}
}  // namespace

#if defined(Q_OS_UNIX)
namespace {

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

// The folder part and the last part of a path ("a/b" -> "a", "b";
// "b" -> ".", "b").
void SplitPath(const QByteArray& path, QByteArray& folder, QByteArray& leaf) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) {
    folder = ".";
    leaf = path;
  } else {
    folder = slash == 0 ? QByteArray("/") : path.left(slash);
    leaf = path.mid(slash + 1);
  }
}

// The name the write replaces: a symbolic link is followed to the file it
// names, so the link stays a link. False for a link that leads nowhere
// (or in a loop): there is no file to replace, and making one at the link's
// end would put it where the caller did not name.
bool ResolveTarget(const QByteArray& name, QByteArray& target, struct stat& st, bool& exists) {
  target = name;
  exists = false;
  if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
  if (S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(name.constData(), resolved) == nullptr) return false;
    target = resolved;
    if (::stat(target.constData(), &st) != 0) return false;
  }
  exists = true;
  return true;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

QByteArray HiddenName(const QByteArray& leaf) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray name = "." + leaf + ".";
  for (int i = 0; i < 8; ++i) name += kDigits[random() % (sizeof kDigits - 1)];
  return name;
}

// A temporary file in `folder` that no one sees: an unnamed one when the
// file system can make it (`hidden` stays empty), else a new hidden name.
int OpenTemporary(int folderFd, const QByteArray& leaf, mode_t mode, QByteArray& hidden) {
  hidden.clear();
#if defined(O_TMPFILE)
  const int fd = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd >= 0) return fd;
  // Any other failure (no room, no permission) would fail the named file
  // as well; only a file system without unnamed files falls back.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return -1;
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    hidden = HiddenName(leaf);
    const int fd = ::openat(folderFd, hidden.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the finished unnamed file `fd` the hidden name `hidden` in the
// folder (through /proc, which needs no privilege, unlike AT_EMPTY_PATH).
bool NameUnnamed(int fd, int folderFd, const QByteArray& hidden) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), folderFd, hidden.constData(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  return ::linkat(fd, "", folderFd, hidden.constData(), AT_EMPTY_PATH) == 0;
}

}  // namespace

int32_t WriteFileBytes(const QByteArray& systemName, const QByteArray& bytes) {
  if (systemName.isEmpty()) return Refuse("the file name is empty");
  if (systemName.endsWith('/') || systemName.contains('\0')) return Refuse(SystemReason(EISDIR));
  // A write past the file size limit fails with EFBIG ("File too large")
  // instead of ending the process.
  const FileSizeSignalHeld sizeSignal;
  QByteArray target;
  struct stat old {};
  bool exists = false;
  if (!ResolveTarget(systemName, target, old, exists)) {
    return Refuse(SystemReason(errno));
  }
  // A device, a FIFO or a socket is not ours to replace; a folder cannot be.
  if (exists && S_ISDIR(old.st_mode)) return Refuse(SystemReason(EISDIR));
  if (exists && !S_ISREG(old.st_mode)) return Refuse("not a regular file; it is left as it is");

  QByteArray folder, leaf;
  SplitPath(target, folder, leaf);
  if (leaf.isEmpty() || leaf == "." || leaf == "..") return Refuse(SystemReason(EISDIR));
  Descriptor folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Get() < 0) return Refuse(SystemReason(errno));

  const mode_t mode = exists ? (old.st_mode & 07777) : 0666;  // a new file: 0666 less the umask
  QByteArray hidden;
  Descriptor file(OpenTemporary(folderFd.Get(), leaf, mode, hidden));
  if (file.Get() < 0) return Refuse(SystemReason(errno));
  const bool named = !hidden.isEmpty();
  // Removes the temporary's name, once it has one; an unnamed file goes
  // with its descriptor.
  auto fail = [&] {
    const int error = errno;
    if (!hidden.isEmpty()) ::unlinkat(folderFd.Get(), hidden.constData(), 0);
    return Refuse(SystemReason(error));
  };

  if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) return fail();
  if (exists) {
    // The old file's owner where the process may give it (root may, others
    // only their own; otherwise the file is the writer's, as a new one
    // would be), then its bits exactly (the umask took some at creation,
    // and a change of owner clears set-id bits).
    [[maybe_unused]] const int owned = ::fchown(file.Get(), old.st_uid, old.st_gid);
    if (::fchmod(file.Get(), old.st_mode & 07777) != 0) return fail();
  }

  if (!named) {
    // No target yet: the unnamed file takes the name itself, in one step.
    if (!exists) {
      const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.Get());
      if (::linkat(AT_FDCWD, self.constData(), folderFd.Get(), leaf.constData(),
                   AT_SYMLINK_FOLLOW) == 0) {
        return file.Close() ? RMC_OK : Refuse(SystemReason(errno));
      }
      if (errno != EEXIST) {
        if (::linkat(file.Get(), "", folderFd.Get(), leaf.constData(), AT_EMPTY_PATH) == 0) {
          return file.Close() ? RMC_OK : Refuse(SystemReason(errno));
        }
        if (errno != EEXIST) return Refuse(SystemReason(errno));
      }
    }
    hidden = HiddenName(leaf);
    if (!NameUnnamed(file.Get(), folderFd.Get(), hidden)) return Refuse(SystemReason(errno));
  }
  if (!file.Close()) return fail();
  // Checked once more right before the rename: what took the name meanwhile
  // must still be a plain file.
  struct stat now {};
  if (::fstatat(folderFd.Get(), leaf.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISREG(now.st_mode)) {
    ::unlinkat(folderFd.Get(), hidden.constData(), 0);
    return Refuse("not a regular file; it is left as it is");
  }
  if (::renameat(folderFd.Get(), hidden.constData(), folderFd.Get(), leaf.constData()) != 0) {
    return fail();
  }
  return RMC_OK;
}

#else

int32_t WriteFileBytes(const QByteArray& systemName, const QByteArray& bytes) {
  if (systemName.isEmpty()) return Refuse("the file name is empty");
  if (systemName.endsWith('/')) return Refuse(SystemReason(EISDIR));
  const QString name = QFile::decodeName(systemName);
  const QFileInfo info(name);
  if (info.exists() && !info.isFile()) return Refuse("not a regular file; it is left as it is");
  QSaveFile file(name);
  file.setDirectWriteFallback(false);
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
  return file.commit() ? RMC_OK : Refuse(file.errorString().toStdString());
}

#endif

int32_t WriteFileAtomically(const std::string& utf8Name, const QByteArray& bytes) {
  if (utf8Name.empty()) return Refuse("the file name is empty");
  return WriteFileBytes(QFile::encodeName(ModelText(utf8Name)), bytes);
}

int32_t WriteFileAtomically(const QString& name, const QByteArray& bytes) {
  return WriteFileBytes(QFile::encodeName(name), bytes);
}

}  // namespace rmc
