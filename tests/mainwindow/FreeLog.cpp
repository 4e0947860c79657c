/*
 * Collects the addresses of freed blocks in a fixed array between Start and Stop. Start resets the
 * count and turns recording on only if the hooks could be installed; Freed copies out what was
 * stored, so it is best read after Stop.
 */
#include "FreeLog.h"

#include <array>
#include <atomic>

// The sanitizer runtime's hook installer; absent (null) in a plain build.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, size_t),
    void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace {

// Fixed room: the hook runs inside free and must not allocate.
constexpr size_t kCapacity = 1 << 20;
std::array<const void*, kCapacity> g_freed;
std::atomic<size_t> g_count{0};
std::atomic<bool> g_recording{false};

void OnMalloc(const volatile void*, size_t) {}

void OnFree(const volatile void* pointer) {
  if (!g_recording.load(std::memory_order_relaxed)) return;
  const size_t i = g_count.fetch_add(1, std::memory_order_relaxed);
  // Once the array is full the count goes on rising but the address is dropped, which is why
  // Freed() limits the count to the capacity.
  if (i < kCapacity) g_freed[i] = const_cast<const void*>(pointer);
}

bool Install() {
  if (!__sanitizer_install_malloc_and_free_hooks) return false;
  return __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
}

}  // namespace

namespace free_log {

bool Available() {
  // The static makes the installation happen once per process; later calls return the first
  // result.
  static const bool installed = Install();
  return installed;
}

void Start() {
  g_count = 0;
  g_recording = Available();
}

void Stop() { g_recording = false; }

std::vector<const void*> Freed() {
  const size_t n = std::min(g_count.load(), kCapacity);
  return std::vector<const void*>(g_freed.begin(),
                                  g_freed.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace free_log
