// A library with a thread-local block of its own, loaded at run time by the
// probe below; glibc gives such a block from malloc on its first use.

extern "C" __attribute__((visibility("default"))) char* TouchThreadLocalBlock() {
  static thread_local char block[24];
  block[0] = 1;
  return block;
}
