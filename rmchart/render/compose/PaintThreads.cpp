#include "render/compose/PaintThreads.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <semaphore>
#include <thread>

namespace rmc {

namespace {

using namespace std::chrono_literals;

// More callers than this wait for a free thread even on a machine with more
// cores; the pool's own maximum bounds it first.
constexpr int kMostThreads = 64;
// A thread left idle this long goes back to the pool (which ends it 30 s
// later): long enough for any pause a user or a server makes between draws.
constexpr auto kRetireAfter = 300s;
// How long a draw waits for a new thread to take its first work. A thread
// that Qt could not start (short of memory or of threads) never does, and
// Qt does not say so; past this wait the work is taken back and done here.
constexpr auto kPickUpWait = 2s;

enum : int { kEmpty, kIdle, kBusy };

// One paint thread's hand-over: the caller that holds it (kBusy) writes the
// job, releases `go` and waits on `done`; the semaphores order the job's
// memory between the two threads.
struct Slot {
  std::atomic<int> state{kEmpty};
  std::binary_semaphore go{0};
  std::binary_semaphore done{0};
  const std::function<void()>* job = nullptr;
  std::exception_ptr failure;
};

class Threads {
 public:
  static Threads& Get() {
    // The pool first, so that it outlives the stopper below: at exit the
    // pool waits for its tasks, and the paint threads must have left by then.
    static Threads* threads = (QThreadPool::globalInstance(), new Threads);
    static const Stopper stopper;
    return *threads;
  }

  void Run(const std::function<void()>& work);
  int Count() const { return running_.load(std::memory_order_relaxed); }

 private:
  struct Stopper {
    ~Stopper() { Get().StopAll(); }
  };
  class Task;

  // A slot held for the caller (kBusy) and whether its thread is new; null
  // when the work is to be done on the caller's thread.
  Slot* Claim(QThreadPool& pool, std::shared_ptr<std::atomic<bool>>& token);
  Slot* Start(QThreadPool& pool, std::shared_ptr<std::atomic<bool>>& token);
  void Release(Slot& slot);
  void Leave() {
    running_.fetch_sub(1, std::memory_order_acq_rel);
    Freed();
  }
  void Freed() {
    freed_.fetch_add(1, std::memory_order_release);
    freed_.notify_all();
  }
  // Ends every idle thread and, as they come free, the busy ones: the
  // application that owns the pool is going, or the process is.
  void StopAll();
  static void StopForTeardown() { Get().StopAll(); }
  void Stop(Slot& slot) {
    int idle = kIdle;
    if (!slot.state.compare_exchange_strong(idle, kEmpty, std::memory_order_acq_rel)) return;
    slot.job = nullptr;
    slot.go.release();
    Leave();
  }
  void WatchTeardown();

  std::array<Slot, kMostThreads> slots_;
  std::atomic<int> running_{0};
  std::atomic<uint32_t> freed_{0};
  std::atomic<bool> stopping_{false};
  // The application whose teardown stopped the threads; no new ones are
  // started for it. The one whose teardown is watched.
  std::atomic<const QCoreApplication*> stoppedFor_{nullptr};
  std::atomic<const QCoreApplication*> watched_{nullptr};
};

// The long-running pool task of one slot. It leaves when the work of its
// first start was taken back (`token`), when it is stopped or when it has
// been idle for kRetireAfter.
class Threads::Task : public QRunnable {
 public:
  Task(Threads& threads, Slot& slot, std::shared_ptr<std::atomic<bool>> token)
      : threads_(threads), slot_(slot), token_(std::move(token)) {}
  void run() override {
    if (token_->exchange(true, std::memory_order_acq_rel)) return;  // taken back
    for (;;) {
      if (!slot_.go.try_acquire_for(kRetireAfter)) {
        int idle = kIdle;
        if (slot_.state.compare_exchange_strong(idle, kEmpty, std::memory_order_acq_rel)) {
          threads_.Leave();
          return;
        }
        slot_.go.acquire();  // a caller took it just now: its work comes
      }
      const std::function<void()>* job = slot_.job;
      if (job == nullptr) return;  // stopped
      try {
        (*job)();
      } catch (...) {
        slot_.failure = std::current_exception();
      }
      slot_.done.release();
    }
  }

 private:
  Threads& threads_;
  Slot& slot_;
  const std::shared_ptr<std::atomic<bool>> token_;
};

// The slot a thread used last: its paint thread has that caller's fonts
// and memos.
thread_local int lastSlot = -1;

Slot* Threads::Start(QThreadPool& pool, std::shared_ptr<std::atomic<bool>>& token) {
  const int bound = std::clamp(pool.maxThreadCount() - 1, 1, kMostThreads);
  int n = running_.load(std::memory_order_acquire);
  while (n < bound) {
    if (!running_.compare_exchange_weak(n, n + 1, std::memory_order_acq_rel)) continue;
    // Fewer than kMostThreads slots are taken: one is empty (a leaving
    // thread empties its slot before it stops counting).
    for (int i = 0;; i = (i + 1) % kMostThreads) {
      int empty = kEmpty;
      if (!slots_[i].state.compare_exchange_strong(empty, kBusy, std::memory_order_acq_rel)) continue;
      token = std::make_shared<std::atomic<bool>>(false);
      auto* task = new Task(*this, slots_[i], token);
      // tryStart never queues: with every pool thread busy the work is done
      // by the caller rather than behind the host's tasks.
      if (!pool.tryStart(task)) {
        delete task;
        slots_[i].state.store(kEmpty, std::memory_order_release);
        Leave();
        return nullptr;
      }
      WatchTeardown();
      lastSlot = i;
      return &slots_[i];
    }
  }
  return &slots_[0] + kMostThreads;  // at the bound
}

Slot* Threads::Claim(QThreadPool& pool, std::shared_ptr<std::atomic<bool>>& token) {
  Slot* const atBound = &slots_[0] + kMostThreads;
  for (;;) {
    if (stopping_.load(std::memory_order_acquire)) {
      // Stopped for an application's teardown: a later application (or the
      // engine's own) may have threads again, the process's exit none.
      const QCoreApplication* stopped = stoppedFor_.load(std::memory_order_acquire);
      if (stopped == nullptr || stopped == QCoreApplication::instance()) return nullptr;
      stopping_.store(false, std::memory_order_release);
    }
    const uint32_t seen = freed_.load(std::memory_order_acquire);
    int idle = kIdle;
    if (lastSlot >= 0 &&
        slots_[lastSlot].state.compare_exchange_strong(idle, kBusy, std::memory_order_acq_rel))
      return &slots_[lastSlot];
    for (int i = 0; i < kMostThreads; ++i) {
      idle = kIdle;
      if (slots_[i].state.compare_exchange_strong(idle, kBusy, std::memory_order_acq_rel)) {
        lastSlot = i;
        return &slots_[i];
      }
    }
    Slot* started = Start(pool, token);
    if (started != atBound) return started;
    freed_.wait(seen, std::memory_order_acquire);  // every thread busy: the first free one
  }
}

void Threads::Release(Slot& slot) {
  slot.job = nullptr;
  slot.failure = nullptr;
  slot.state.store(kIdle, std::memory_order_release);
  Freed();
  if (stopping_.load(std::memory_order_acquire)) Stop(slot);
}

void Threads::StopAll() {
  stoppedFor_.store(QCoreApplication::instance(), std::memory_order_release);
  stopping_.store(true, std::memory_order_seq_cst);
  for (Slot& slot : slots_) Stop(slot);
}

void Threads::WatchTeardown() {
  // The application's teardown waits for the global pool's tasks: its post
  // routines, which run before that wait, end the paint threads.
  const QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || watched_.exchange(app, std::memory_order_acq_rel) == app) return;
  qAddPostRoutine(&Threads::StopForTeardown);
}

void Threads::Run(const std::function<void()>& work) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    work();
    return;
  }
  std::shared_ptr<std::atomic<bool>> token;
  Slot* slot = Claim(*pool, token);
  if (slot == nullptr) {
    work();
    return;
  }
  slot->job = &work;
  slot->failure = nullptr;
  if (token != nullptr) {
    // A new thread: it takes its first work, or the work is taken back.
    const auto deadline = std::chrono::steady_clock::now() + kPickUpWait;
    while (!token->load(std::memory_order_acquire) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(50us);
    if (!token->exchange(true, std::memory_order_acq_rel)) {
      // Never came: the slot is given up and the draw does not wait for it.
      slot->job = nullptr;
      slot->state.store(kEmpty, std::memory_order_release);
      if (lastSlot == slot - &slots_[0]) lastSlot = -1;
      Leave();
      work();
      return;
    }
  }
  slot->go.release();
  slot->done.acquire();
  const std::exception_ptr failure = slot->failure;
  Release(*slot);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RunOnPaintThread(const std::function<void()>& work) { Threads::Get().Run(work); }

int PaintThreadCount() { return Threads::Get().Count(); }

}  // namespace rmc
