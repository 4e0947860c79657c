#pragma once
// Runs a piece of paint work on a thread of Qt's global thread pool and waits
// for it. Qt's raster engine splits the spans of every larger translucent or
// gradient fill into tasks for that pool unless the painting thread is one
// of its own; for a chart-sized picture handing those tasks out costs far
// more than filling the pixels, so a whole picture painted on a pool thread
// is several times faster than the same picture painted on the caller's
// thread. Qt's split fills round a few edge pixels one level apart from
// whole ones, so a picture is painted the same way whoever asks for it
// (OffPoolThread.h keeps large pictures on the split fills).

#include <functional>

namespace rmc {

// Calls `work` on a thread of the global pool and returns when it is done;
// calls it right here when the caller already is a pool thread, the pool
// has no free thread (so it can never wait for itself), or the thread the
// pool meant to start does not come (Qt cannot always start one when memory
// is short, and then never runs the task): a draw never waits on a thread
// that does not exist. What `work` throws is thrown here, on the caller's
// thread.
void RunOnPoolThread(const std::function<void()>& work);

}  // namespace rmc
