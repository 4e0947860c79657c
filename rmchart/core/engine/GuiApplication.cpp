#include "core/engine/GuiApplication.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <atomic>
#include <clocale>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/trace/TraceSink.h"

namespace rmc {

namespace {

// argc and argv must outlive the application: static storage. "-platform"
// wins over QT_QPA_PLATFORM.
int privateArgc = 3;
char privateName[] = "rmchart";
char platformFlag[] = "-platform";
char platformName[] = "offscreen";
char* privateArgv[] = {privateName, platformFlag, platformName, nullptr};

// Set once the private application is whole; read without the lock.
std::atomic<QGuiApplication*> privateApplication{nullptr};
// Set while the private application is being made: Qt's instance pointer
// is set early in its constructor, so it says nothing about readiness then.
std::atomic<bool> makingPrivate{false};

const char* KindOf(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
  }
  return "message";
}

// Qt's messages while the engine's application is the process's: into the
// trace when one is kept, nowhere else (a library prints nothing).
void ToTrace(QtMsgType type, const QMessageLogContext&, const QString& message) {
  TraceSink& sink = TraceSink::Instance();
  if (!sink.Active()) return;
  sink.Write(std::string("# Qt ") + KindOf(type) + ": " + message.toStdString());
}

// Every category's locale, as setlocale gives it for LC_ALL (one name, or
// each category's when they differ), put back when the scope ends.
class KeptLocale {
 public:
  KeptLocale() {
    const char* now = std::setlocale(LC_ALL, nullptr);
    if (now != nullptr) saved_ = now;
  }
  ~KeptLocale() {
    if (!saved_.empty()) std::setlocale(LC_ALL, saved_.c_str());
  }
  KeptLocale(const KeptLocale&) = delete;
  KeptLocale& operator=(const KeptLocale&) = delete;

 private:
  std::string saved_;
};

// True when `dir` is a folder of this user's that only the user may use:
// the runtime folder Qt takes as it is.
bool UsableRuntimeFolder(const QByteArray& dir) {
  struct stat st {};
  return !dir.isEmpty() && ::lstat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

// Qt's constructor looks for a sandbox's marker file in the runtime folder,
// and asking for that folder makes it when it is missing (XDG_RUNTIME_DIR's,
// or TMPDIR's runtime-USER when that is unset or unusable). While the
// application is made, both name a place where no folder can be made (a
// path under /dev/null), so Qt finds no marker and makes nothing; both are
// put back afterwards (through Qt's own guarded environment calls). A
// usable XDG_RUNTIME_DIR is left as it is.
class NoRuntimeFolderMade {
 public:
  NoRuntimeFolderMade() {
    if (UsableRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"))) return;
    Swap("XDG_RUNTIME_DIR", runtime_);
    Swap("TMPDIR", temp_);
    swapped_ = true;
  }
  ~NoRuntimeFolderMade() {
    if (!swapped_) return;
    Restore("XDG_RUNTIME_DIR", runtime_);
    Restore("TMPDIR", temp_);
  }
  NoRuntimeFolderMade(const NoRuntimeFolderMade&) = delete;
  NoRuntimeFolderMade& operator=(const NoRuntimeFolderMade&) = delete;

 private:
  struct Saved {
    bool set = false;
    QByteArray value;
  };
  static void Swap(const char* name, Saved& saved) {
    saved.set = qEnvironmentVariableIsSet(name);
    saved.value = qgetenv(name);
    qputenv(name, QByteArrayLiteral("/dev/null/rmchart"));
  }
  static void Restore(const char* name, const Saved& saved) {
    if (saved.set) qputenv(name, saved.value);
    else qunsetenv(name);
  }
  Saved runtime_, temp_;
  bool swapped_ = false;
};

QGuiApplication* MakePrivateApplication() {
  qInstallMessageHandler(&ToTrace);
  QGuiApplication* app = nullptr;
  {
    const KeptLocale locale;
    const NoRuntimeFolderMade noFolder;
    app = new QGuiApplication(privateArgc, privateArgv);
  }
  // The default font (and with it the font database) made here, under the
  // lock, rather than by the first painters of several threads at once.
  (void)QGuiApplication::font();
  return app;
}

bool QtSaysGui() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

bool HaveGuiApplication() {
  if (privateApplication.load(std::memory_order_acquire) != nullptr) return true;
  if (makingPrivate.load(std::memory_order_acquire) || !QtSaysGui()) return false;
  // Asked again after the instance: an application seen while the engine's
  // own is being made may be that one, half made.
  if (!makingPrivate.load(std::memory_order_seq_cst)) return true;
  return privateApplication.load(std::memory_order_acquire) != nullptr;
}

bool EnsureGuiApplication() {
  if (HaveGuiApplication()) return true;
  static std::mutex making;
  std::lock_guard lock(making);
  if (privateApplication.load(std::memory_order_acquire) != nullptr) return true;
  if (QCoreApplication::instance() != nullptr) return QtSaysGui();
  makingPrivate.store(true, std::memory_order_seq_cst);
  // Held by a static pointer, so a leak checker sees it as still in use.
  privateApplication.store(MakePrivateApplication(), std::memory_order_release);
  makingPrivate.store(false, std::memory_order_release);
  return true;
}

bool HaveWidgetApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace rmc
