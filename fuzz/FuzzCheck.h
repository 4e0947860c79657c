#pragma once
// What a fuzz target does when one of its own checks on a parser's result
// fails: print the broken property and abort, so libFuzzer (or the replay
// driver) records the input exactly like a sanitizer report.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzCheckFailed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::abort();
}

#define FUZZ_CHECK(cond) \
  ((cond) ? static_cast<void>(0) : FuzzCheckFailed(#cond, __FILE__, __LINE__))
