#include "DisplayCheck.h"

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
#define QW_PROBE_UNIX_DISPLAYS 1
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

#ifdef QW_PROBE_UNIX_DISPLAYS

// The compositor's socket: WAYLAND_DISPLAY as an absolute path, or a name
// inside XDG_RUNTIME_DIR.
bool WaylandCompositorAnswers(const std::string& display) {
  std::string path = display;
  if (path.empty() || path.front() != '/') {
    const std::string runtimeDir = Environment("XDG_RUNTIME_DIR");
    if (runtimeDir.empty()) return false;
    path = runtimeDir + "/" + (display.empty() ? std::string("wayland-0") : display);
  }
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return connected;
}

// A Wayland compositor is only of use when Qt has its Wayland plugin;
// without it Qt falls back to X11.
bool QtHasWaylandPlugin() {
  QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : folders) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    if (!platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

// The X server's answer, through the same client library Qt's X11 plugin
// uses, so that an address that exists but refuses us (no permission, no
// server behind a stale socket) counts as unreachable too. The library is
// opened at run time: the program does not need it to build, and where it
// is missing Qt's X11 plugin cannot load either.
struct XAnswer {
  enum Kind { Accepted, Refused, NoClientLibrary } kind;
  std::string detail;  // the first line the client library wrote, if any
};

// Runs `ask` with the standard error stream caught, so that what the client
// library prints on a refusal becomes part of our one line instead of lines
// of its own. The text is small (a pipe's buffer holds it).
template <typename Ask>
std::string CatchStandardError(Ask ask) {
  int pipeEnds[2];
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  if (saved < 0 || ::pipe(pipeEnds) != 0) {
    if (saved >= 0) ::close(saved);
    ask();
    return {};
  }
  ::dup2(pipeEnds[1], STDERR_FILENO);
  ::close(pipeEnds[1]);
  ask();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  const size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_first_of("\r\n", start) - start);
}

XAnswer AskXServer(const std::string& display) {
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return {XAnswer::NoClientLibrary, {}};
  auto connect = reinterpret_cast<Connect>(::dlsym(library, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(::dlsym(library, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "xcb_disconnect"));
  XAnswer answer{XAnswer::NoClientLibrary, {}};
  if (connect && hasError && disconnect) {
    answer.detail = CatchStandardError([&] {
      void* connection = connect(display.c_str(), nullptr);
      answer.kind = (connection && hasError(connection) == 0) ? XAnswer::Accepted : XAnswer::Refused;
      // A failed connection is still an object that must be given back.
      if (connection) disconnect(connection);
    });
  }
  ::dlclose(library);
  return answer;
}

#endif

}  // namespace

bool QtPlatformChosen(int argc, char** argv) {
  if (!Environment("QT_QPA_PLATFORM").empty()) return true;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    // Qt reads the option with one dash or two, and its value as the next argument.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return i + 1 < argc;
  }
  return false;
}

std::string DisplayUnreachableReason() {
#ifdef QW_PROBE_UNIX_DISPLAYS
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  const std::string x11 = Environment("DISPLAY");
  if (wayland.empty() && x11.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (!wayland.empty() && WaylandCompositorAnswers(wayland) && QtHasWaylandPlugin()) return {};
  if (x11.empty()) {
    return "the Wayland compositor " + wayland + " is not usable here and DISPLAY is not set";
  }
  const XAnswer answer = AskXServer(x11);
  switch (answer.kind) {
    case XAnswer::Accepted:
    case XAnswer::NoClientLibrary:  // nothing to ask with: Qt gives its own word
      return {};
    case XAnswer::Refused:
      break;
  }
  std::string reason = "the X server at DISPLAY=" + x11 + " refused the connection or is not running";
  if (!answer.detail.empty()) reason += ": " + answer.detail;
  return reason;
#else
  return {};
#endif
}

std::string NoDisplayMessage(const std::string& reason) {
  return "rmchart-demo: no display to open a window on (" + reason +
         "); start it from a desktop session, or with a virtual one: xvfb-run ./run"
         " (an installed copy: xvfb-run rmchart-demo)";
}

std::string CheckDisplayBeforeStart(int argc, char** argv) {
  if (QtPlatformChosen(argc, argv)) return {};
  const std::string reason = DisplayUnreachableReason();
  return reason.empty() ? std::string() : NoDisplayMessage(reason);
}
