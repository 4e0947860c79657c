#pragma once
// Runs a piece of paint work on a thread that is not one of Qt's global pool
// and waits for it. Qt's raster engine splits large fills into tasks for that
// pool only when the painting thread is not a pool thread, and the split
// fills round some edge pixels one level apart from the whole ones. A large
// picture is painted with the split fills wherever the call comes from, so
// the same chart gives the same pixels on every thread.

#include <functional>

namespace rmc {

// Calls `work` right here when the caller is not a pool thread; from a pool
// thread, on a thread of its own that it joins. Where no thread can be
// started the work runs here after all.
void RunOffPoolThread(const std::function<void()>& work);

}  // namespace rmc
