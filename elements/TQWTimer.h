#pragma once
// A timer without a window: ticks every Interval milliseconds while enabled,
// can stop itself after a number of ticks, and drops (or folds into the
// running handler) a tick that arrives while the previous one is handled.

#include <QTimer>
#include <memory>

#include "Dispatch.h"
#include "TElement.h"

class TQWTimer : public TElement {
 public:
  TQWTimer();
  ~TQWTimer() override;

  // Milliseconds between ticks; a running timer restarts with the new value.
  void SetInterval(int32_t ms);
  int32_t Interval() const { return interval_; }

  // Enabling starts the countdown at once; ticks come from the event loop.
  void SetEnabled(bool on);
  bool Enabled() const;

  // Ticks after which the timer disables itself; 0 ticks without end.
  void SetAutoStop(int32_t ticks);
  int32_t AutoStop() const { return autoStop_; }

  // On: a tick arriving while onTick is still being handled is dropped.
  // Off: it makes the running handler fire once more when it returns.
  bool DropBusyTicks = true;

  TEventLink onTick;
  TEventLink onStop;

  // One tick, as the event loop delivers it.
  void Tick();

 private:
  std::unique_ptr<QTimer> timer_;
  int32_t interval_ = 1000;
  int32_t autoStop_ = 0;
  int32_t remaining_ = 0;
  int busy_ = 0;
  bool again_ = false;
};
