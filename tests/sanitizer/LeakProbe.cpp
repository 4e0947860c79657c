// A program that loses one block on purpose. Run under the sanitizer build's
// settings, its leak scan must name the block: the settings that keep the
// scan from dying at exit must not also keep it from finding leaks.

#include <cstdio>
#include <cstring>

namespace {
char* volatile kept = nullptr;
}

int main() {
  kept = new char[48];
  std::strcpy(kept, "lost on purpose");
  std::puts(kept);
  kept = nullptr;  // the only pointer to the block is gone
  return 0;
}
