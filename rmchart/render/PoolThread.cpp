#include "PoolThread.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace rmc {

namespace {

// How long a draw waits for a pool thread to pick its work up. A thread
// that Qt could not start (short of memory or of threads) never does, and
// Qt does not say so; past this wait the work is taken back and done here.
constexpr int kPickUpWaitMs = 2000;

// Shared by the caller and the task, so the task may outlive the call: a
// task that runs after its work was taken back finds it claimed and leaves.
struct Handoff {
  std::atomic<bool> claimed{false};
  QSemaphore pickedUp;
  QSemaphore done;
};

}  // namespace

void RunOnPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  auto handoff = std::make_shared<Handoff>();
  const std::function<void()>* job = &work;
  QRunnable* task = QRunnable::create([handoff, job] {
    if (handoff->claimed.exchange(true)) return;  // taken back: `job` is gone
    handoff->pickedUp.release();
    (*job)();
    handoff->done.release();
  });
  // tryStart never queues: with every pool thread busy the work would wait
  // behind others' tasks, so it runs here instead.
  if (!pool->tryStart(task)) {
    delete task;
    work();
    return;
  }
  if (handoff->pickedUp.tryAcquire(1, kPickUpWaitMs)) {
    handoff->done.acquire();
    return;
  }
  if (!handoff->claimed.exchange(true)) {
    work();  // the thread never came: the draw does not wait for it
    return;
  }
  // It came just now: wait for it to finish.
  handoff->pickedUp.acquire();
  handoff->done.acquire();
}

}  // namespace rmc
