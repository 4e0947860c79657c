#include "PoolThread.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace rmc {

void RunOnPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  QSemaphore done;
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

}  // namespace rmc
