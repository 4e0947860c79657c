/*
 * Wraps a QTimer whose timeouts run Tick. A handler that spins an event loop can bring Tick in
 * again, and busy_ keeps such calls from nesting.
 */
#include "TQWTimer.h"

#include <algorithm>

TQWTimer::TQWTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(interval_);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
}

TQWTimer::~TQWTimer() { timer_->stop(); }

void TQWTimer::SetInterval(int32_t ms) {
  interval_ = std::max(0, ms);
  timer_->setInterval(interval_);
}

void TQWTimer::SetEnabled(bool on) {
  if (on) {
    remaining_ = autoStop_;
    timer_->start(interval_);
  } else {
    timer_->stop();
  }
}

bool TQWTimer::Enabled() const { return timer_->isActive(); }

void TQWTimer::SetAutoStop(int32_t ticks) {
  autoStop_ = std::max(0, ticks);
  remaining_ = autoStop_;
}

void TQWTimer::Tick() {
  if (busy_ > 0) {
    // Several busy ticks set one flag, so they add one extra round.
    if (!DropBusyTicks) again_ = true;
    return;
  }
  ++busy_;
  do {
    again_ = false;
    // A count of 0 (no auto-stop) is never counted down, so it ticks on.
    const bool counting = remaining_ > 0;
    // With 3, the third tick brings the count to 0, stops the timer and fires onStop after onTick.
    if (counting) --remaining_;
    FireEvent(onTick, TData::Null());
    if (counting && remaining_ == 0) {
      timer_->stop();
      again_ = false;
      FireEvent(onStop, TData::Null());
    }
  } while (again_);
  --busy_;
}
