#include "render/compose/PoolThread.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <memory>

namespace rmc {

namespace {

// How long a draw waits for a pool thread to pick its work up. A thread
// that Qt could not start (short of memory or of threads) never does, and
// Qt does not say so; past this wait the work is taken back and done here.
constexpr int kPickUpWaitMs = 2000;

// Shared by the caller and the task, so the task may outlive the call: a
// task that runs after its work was taken back finds it claimed and leaves.
// The atomics also order the work's memory between the two threads for
// tools that cannot see inside Qt's semaphores (ThreadSanitizer with an
// uninstrumented Qt).
struct Handoff {
  std::atomic<bool> claimed{false};
  // What the work threw (short of memory, say): thrown again on the
  // caller's thread, since an exception must not reach Qt's pool thread.
  std::exception_ptr failure;
  std::atomic<bool> finished{false};
  QSemaphore pickedUp;
  QSemaphore done;
};

// Hands one piece of work to a pool thread. Its fields are written here and
// read there; `published` orders them for tools that cannot see Qt's own
// hand-over (the pool's lock is inside Qt).
std::atomic<uint64_t> published{0};

class PaintTask : public QRunnable {
 public:
  PaintTask(std::shared_ptr<Handoff> handoff, const std::function<void()>* job)
      : handoff_(std::move(handoff)), job_(job) {
    published.fetch_add(1, std::memory_order_release);
  }
  void run() override {
    (void)published.load(std::memory_order_acquire);
    Handoff& h = *handoff_;
    if (h.claimed.exchange(true, std::memory_order_acq_rel)) return;  // taken back: the job is gone
    h.pickedUp.release();
    try {
      (*job_)();
    } catch (...) {
      h.failure = std::current_exception();
    }
    h.finished.store(true, std::memory_order_release);
    h.done.release();
  }

 private:
  const std::shared_ptr<Handoff> handoff_;
  const std::function<void()>* const job_;
};

}  // namespace

void RunOnPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  auto handoff = std::make_shared<Handoff>();
  auto* task = new PaintTask(handoff, &work);
  // tryStart never queues: with every pool thread busy the work would wait
  // behind others' tasks, so it runs here instead.
  if (!pool->tryStart(task)) {
    delete task;
    work();
    return;
  }
  if (!handoff->pickedUp.tryAcquire(1, kPickUpWaitMs)) {
    if (!handoff->claimed.exchange(true, std::memory_order_acq_rel)) {
      work();  // the thread never came: the draw does not wait for it
      return;
    }
    handoff->pickedUp.acquire();  // it came just now
  }
  handoff->done.acquire();
  (void)handoff->finished.load(std::memory_order_acquire);
  if (handoff->failure) std::rethrow_exception(handoff->failure);
}

}  // namespace rmc
