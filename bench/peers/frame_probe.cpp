// Loaded into a Qt Widgets program with LD_PRELOAD, it tells when a frame
// is out: every time a top-level window has painted and flushed (its
// expose, or a later update), it appends one line to the file named by
// FRAME_PROBE_FILE:
//
//   frame <CLOCK_MONOTONIC nanoseconds> <painted> <shown>
//
// where <shown> counts the window's visible leaf widgets (those with no
// visible child) and <painted> those of them that have had a paint event by
// then. A window's first frame may come before some of its widgets have
// painted anything (a graphics view paints its scene on a later update), so
// the first frame with painted == shown is the first complete picture of the
// window. Only leaves count because Qt skips a widget that its opaque
// children cover whole (a scroll area under its viewport). The clock is the one
// bench/compare reads before it starts the program, so no polling delay
// enters the time. The program itself is not changed: ours and its peers
// are measured alike. With FRAME_PROBE_EXIT set, the program ends right
// after its first complete frame (for counting its instructions to that
// frame under callgrind).

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

int g_out = -1;
bool g_exitAtFrame = false;

void Report(int painted, int shown) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[96];
  const int n = std::snprintf(line, sizeof line, "frame %lld %d %d\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                              painted, shown);
  if (n > 0 && write(g_out, line, static_cast<size_t>(n)) < 0) {
    close(g_out);
    g_out = -1;
  }
}

class FrameWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (g_out < 0) return false;
    if (event->type() == QEvent::Paint && target->isWidgetType()) {
      painted_.insert(target);
      return false;
    }
    // A widget window paints and flushes during its expose and its update
    // requests (sent to the window, or to its top-level widget). The event
    // is handed on here so that the line is written once the frame is out.
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    QWidget* window = nullptr;
    if (target->isWindowType()) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == target) window = w;
    } else if (target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
      window = static_cast<QWidget*>(target);
    }
    if (window == nullptr) return false;
    target->event(event);
    int shown = 0, painted = 0;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.append(window);
    const auto visible = [window](const QWidget* w) {
      return w->isVisible() && !w->size().isEmpty() && w->window() == window;
    };
    for (QWidget* w : widgets) {
      if (!visible(w)) continue;
      bool leaf = true;
      for (QObject* child : w->children())
        if (child->isWidgetType() && visible(static_cast<QWidget*>(child))) leaf = false;
      if (!leaf) continue;
      ++shown;
      if (painted_.contains(w)) ++painted;
    }
    Report(painted, shown);
    if (g_exitAtFrame && painted == shown) _exit(0);
    return true;  // delivered above
  }

 private:
  QSet<QObject*> painted_;  // compared by address only, never followed
};

void Install() {
  if (g_out < 0 || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(new FrameWatch(QCoreApplication::instance()));
}

struct Loader {
  Loader() {
    const char* path = std::getenv("FRAME_PROBE_FILE");
    if (path == nullptr || *path == '\0') return;
    g_out = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    g_exitAtFrame = std::getenv("FRAME_PROBE_EXIT") != nullptr;
    if (g_out >= 0) qAddPreRoutine(Install);
  }
} g_loader;

}  // namespace
