/*
 * Blocks SIGXFSZ on the calling thread in the constructor and restores the old mask in the
 * destructor, which must therefore run on the same thread. Where neither __unix__ nor __APPLE__ is
 * defined, both do nothing.
 */
#include "core/file/FileSizeSignal.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>

#include <cerrno>
#include <ctime>
#endif

namespace rmc {

#if defined(__unix__) || defined(__APPLE__)

namespace {
sigset_t FileSizeOnly() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGXFSZ);
  return set;
}
}  // namespace

FileSizeSignalHeld::FileSizeSignalHeld() {
  const sigset_t only = FileSizeOnly();
  held_ = pthread_sigmask(SIG_BLOCK, &only, &previous_) == 0;
  if (!held_) return;
  sigset_t pending;
  sigemptyset(&pending);
  pendingBefore_ = sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
}

FileSizeSignalHeld::~FileSizeSignalHeld() {
  // If blocking failed, the mask never changed and there is nothing to undo.
  if (!held_) return;
  const int error = errno;  // the writer's reason stays readable
  if (!pendingBefore_) {
    const sigset_t only = FileSizeOnly();
#if defined(__APPLE__)
    // No sigtimedwait: sigwait returns at once for a pending signal.
    sigset_t pending;
    int taken = 0;
    while (sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1) sigwait(&only, &taken);
#else
    // A zero timeout only polls: with nothing pending the call fails with EAGAIN and the loop
    // ends.
    const timespec now{0, 0};
    while (sigtimedwait(&only, nullptr, &now) == SIGXFSZ || errno == EINTR) {
    }
#endif
  }
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  errno = error;
}

#else

FileSizeSignalHeld::FileSizeSignalHeld() = default;
FileSizeSignalHeld::~FileSizeSignalHeld() = default;

#endif

}  // namespace rmc
