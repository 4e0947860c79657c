#pragma once
// Records the addresses the allocator frees while recording is on, through
// the address sanitizer's free hook. Without the sanitizer nothing can be
// recorded and Available() says so.

#include <cstddef>
#include <vector>

namespace free_log {

bool Available();
void Start();
void Stop();
// The recorded addresses in the order they were freed.
std::vector<const void*> Freed();

}  // namespace free_log
