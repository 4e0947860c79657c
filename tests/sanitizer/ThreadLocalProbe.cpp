// Loads a library with a thread-local block and makes glibc's malloc put
// that block 16 bytes into a page, where GCC 12's sanitizer runtime, if it
// intercepts __tls_get_addr, takes the chunk header before the block for a
// glibc 2.19 block header and gives the leak scan at exit a garbage range to
// walk. Under the build's sanitizer settings the program must end cleanly.
// Exit 77: the heap could not be arranged, so the case proves nothing.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr std::size_t kBlockBytes = 24;  // the library's thread-local block
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kGuessedOffset = 16;  // where the runtime guesses a header
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* library = dlopen(argv[1], RTLD_NOW);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  using Touch = char* (*)();
  const auto touch = reinterpret_cast<Touch>(dlsym(library, "TouchThreadLocalBlock"));
  if (touch == nullptr) return 2;

  // Blocks of the same size come one after another from one size class;
  // take them until the next one starts at the guessed offset.
  std::vector<void*> taken;
  taken.reserve(100000);
  taken.push_back(std::malloc(kBlockBytes));
  taken.push_back(std::malloc(kBlockBytes));
  const auto stride = reinterpret_cast<std::uintptr_t>(taken[1]) -
                      reinterpret_cast<std::uintptr_t>(taken[0]);
  while (taken.size() < 100000 &&
         (reinterpret_cast<std::uintptr_t>(taken.back()) + stride) % kPage != kGuessedOffset) {
    taken.push_back(std::malloc(kBlockBytes));
  }
  const auto block = reinterpret_cast<std::uintptr_t>(touch());
  std::printf("thread-local block at page offset %lu\n",
              static_cast<unsigned long>(block % kPage));
  // The taken blocks stay reachable from `taken` until it goes out of scope.
  for (void* p : taken) std::free(p);
  return block % kPage == kGuessedOffset ? 0 : 77;
}
