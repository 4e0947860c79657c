#include "PoolThread.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace rmc {
namespace {

// The one warming task that may be running, and the paint work handed to it.
struct Warming {
  std::mutex mutex;
  std::condition_variable ended;
  bool running = false;
  bool waitsAtExit = false;  // WaitForWarmingToEnd is registered with the application
  const std::function<void()>* handedWork = nullptr;
  QSemaphore* handedDone = nullptr;
};

Warming& TheWarming() {
  static Warming* warming = new Warming;  // pool threads may use it until the process ends
  return *warming;
}

// Parks `work` with a running warming task; false when none is running or
// it already carries another caller's work.
bool HandToWarming(const std::function<void()>& work, QSemaphore& done) {
  Warming& w = TheWarming();
  std::lock_guard<std::mutex> lock(w.mutex);
  if (!w.running || w.handedWork != nullptr) return false;
  w.handedWork = &work;
  w.handedDone = &done;
  return true;
}

// Marks the warming done and runs the work handed to it meanwhile, if any.
void EndWarming(Warming& w) {
  const std::function<void()>* work = nullptr;
  QSemaphore* done = nullptr;
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    w.running = false;
    work = std::exchange(w.handedWork, nullptr);
    done = std::exchange(w.handedDone, nullptr);
  }
  w.ended.notify_all();
  if (work != nullptr) {
    (*work)();
    done->release();
  }
}

// Fonts belong to the GUI application: a warming still loading them when
// the application is torn down would find no font database. The
// application's destructor calls this before it takes its parts down.
void WaitForWarmingToEnd() {
  Warming& w = TheWarming();
  std::unique_lock<std::mutex> lock(w.mutex);
  w.ended.wait(lock, [&w] { return !w.running; });
  w.waitsAtExit = false;  // the routine is called once; a later application gets it anew
}

}  // namespace

void RunOnPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  QSemaphore done;
  if (HandToWarming(work, done)) {
    done.acquire();
    return;
  }
  QRunnable* task = QRunnable::create([&work, &done] {
    work();
    done.release();
  });
  // tryStart never queues: with every pool thread busy the work would wait
  // behind others' tasks, so it runs here instead.
  if (!pool->tryStart(task)) {
    delete task;
    work();
    return;
  }
  done.acquire();
}

void WarmPoolThread(std::function<void()> warming) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) return;
  Warming& w = TheWarming();
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.running) return;
    w.running = true;
    if (!std::exchange(w.waitsAtExit, true)) qAddPostRoutine(WaitForWarmingToEnd);
  }
  QRunnable* task = QRunnable::create([warming = std::move(warming), &w] {
    warming();
    EndWarming(w);
  });
  if (pool->tryStart(task)) return;
  delete task;
  // A caller may have handed its work over in the meantime: it is done here.
  EndWarming(w);
}

}  // namespace rmc
