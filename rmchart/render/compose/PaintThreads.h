#pragma once
// The engine's paint threads. Qt's raster engine splits the spans of every
// larger translucent or gradient fill into tasks for its global thread pool
// unless the painting thread is one of that pool's own; for a chart-sized
// picture handing those tasks out costs far more than filling the pixels,
// and the split fills round a few edge pixels one level apart from whole
// ones. So a picture is painted on a pool thread, whoever asks for it, and
// always gets the same pixels (OffPoolThread.h keeps large pictures on the
// split fills).
//
// The threads are the engine's own: each is a long-running task on the
// global pool that serves one caller at a time through a slot of its own
// (no lock shared by all charts is taken to hand work over or while it is
// painted). A thread lives on after its work, so its fonts, shaped glyphs
// and paint memos stay warm: a draw after a pause finds them, where a fresh
// pool thread (Qt retires idle ones after 30 s) would build them again. A
// caller gets the thread it had last when that one is free. At most one
// fewer thread than the pool's maximum is held, so the pool always has a
// thread for the host's tasks and for Qt's split fills; a thread left idle
// for several minutes goes back to the pool, and every thread leaves when
// the application that owns the pool is torn down or the process exits.

#include <functional>

namespace rmc {

// Calls `work` on one of the engine's paint threads and returns when it is
// done; calls it right here when the caller already is a pool thread (the
// pool's own threads paint alike, and a thread never waits for itself) or
// when the pool can give no thread at all. When every paint thread is busy
// the call waits for the first to come free. What `work` throws is thrown
// here, on the caller's thread.
void RunOnPaintThread(const std::function<void()>& work);

// How many paint threads are running now (for tests and the trace).
int PaintThreadCount();

}  // namespace rmc
