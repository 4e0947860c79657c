#include "render/compose/OffPoolThread.h"

#include <QThread>
#include <QThreadPool>
#include <exception>
#include <system_error>
#include <thread>

namespace rmc {

void RunOffPoolThread(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || !pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  std::exception_ptr failure;
  try {
    std::thread painter([&work, &failure] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    painter.join();
  } catch (const std::system_error&) {
    // No thread to be had (short of memory or of threads): paint here.
    work();
    return;
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace rmc
