#pragma once
// The timed cases' steps, shared by the benchmarks (which time a step) and
// by the instruction count (which counts one). Under
//
//   valgrind --tool=callgrind --instr-atstart=no PROGRAM --count CASE N
//
// a program takes the case's step a few times uninstrumented (fonts, caches,
// the first layouts), then N times with callgrind counting, and dumps the
// count under the case's name; bench/compare divides it by N. Outside
// valgrind the requests do nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#endif

namespace bench {

// One repetition of a case; false when it failed.
using Step = std::function<bool()>;

struct Steps {
  Steps() = default;
  Steps(Step s, std::function<double()> b = {}, std::function<void()> p = {})
      : step(std::move(s)), bytes(std::move(b)), prepare(std::move(p)) {}

  Step step;                       // empty when the case could not be set up
  std::function<double()> bytes;   // the size of the file a step writes, where it writes one
  // Run before every step, neither timed nor counted: puts back the state a
  // step must start from (a chart just started, for its first press).
  std::function<void()> prepare;
};

struct StepCase {
  const char* name;
  std::function<Steps()> make;
};

// Registers every case with Google Benchmark, timed by wall clock: the
// engine paints on a pool thread, so the caller's CPU time says little.
inline void RegisterStepCases(const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    benchmark::RegisterBenchmark(c.name, [make = c.make](benchmark::State& state) {
      const Steps steps = make();
      if (!steps.step) {
        state.SkipWithError("the case could not be set up");
        return;
      }
      for (auto _ : state) {
        if (steps.prepare) {
          state.PauseTiming();
          steps.prepare();
          state.ResumeTiming();
        }
        if (!steps.step()) {
          state.SkipWithError("a step failed");
          break;
        }
      }
      if (steps.bytes) state.counters["bytes"] = steps.bytes();
    })->Unit(benchmark::kMicrosecond)->UseRealTime();
  }
}

// The case's steps, made and taken 20 times unmeasured (fonts, caches, the
// first layouts); empty when the case cannot be set up or a step fails.
inline Steps WarmedUp(const StepCase& c) {
  Steps steps = c.make();
  if (!steps.step) return {};
  for (int i = 0; i < 20; ++i) {
    if (steps.prepare) steps.prepare();
    if (!steps.step()) return {};
  }
  return steps;
}

// `--count CASE N`: the step counted as above. Returns the exit status.
inline int CountStepInstructions(const std::vector<StepCase>& cases, std::string_view name,
                                 int count) {
#ifndef BENCH_HAVE_CALLGRIND
  (void)cases, (void)name, (void)count;
  std::fprintf(stderr, "built without valgrind/callgrind.h (Debian package valgrind)\n");
  return 2;
#else
  for (const StepCase& c : cases) {
    if (name != c.name) continue;
    if (count <= 0) return 1;
    const Steps steps = WarmedUp(c);
    if (!steps.step) return 1;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < count; ++i) {
      // A step's preparation is left out by a dump of its own for every
      // step, taken with the counters zeroed after the preparation (for
      // every thread); the count is the sum of the case's dumps.
      // Instrumentation stays on throughout: turning it off and on again
      // makes valgrind translate the whole program anew, and the pauses
      // that makes would let Qt retire its idle pool threads.
      if (steps.prepare) {
        steps.prepare();
        CALLGRIND_ZERO_STATS;
      }
      if (!steps.step()) return 1;
      if (steps.prepare) CALLGRIND_DUMP_STATS_AT(c.name);
    }
    if (!steps.prepare) CALLGRIND_DUMP_STATS_AT(c.name);
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
  }
  std::fprintf(stderr, "no case %.*s\n", int(name.size()), name.data());
  return 2;
#endif
}

// `--steps CASE N PAUSE`: the case's step taken N times after two rounds
// of eight uninstrumented, the step in the middle after an idle pause of
// PAUSE seconds (a user who stops pressing for a while). Prints the wall
// time of every step as one JSON list; under callgrind each step's count is
// dumped as "step-I" (what comes between two steps, the pause
// among it, apart). Returns the exit status.
inline int TimeStepsAroundPause(const std::vector<StepCase>& cases, std::string_view name,
                                int count, int pauseSeconds) {
  for (const StepCase& c : cases) {
    if (name != c.name) continue;
    const Steps steps = c.make();
    if (!steps.step || count <= 0) return 1;
    for (int i = 0; i < 16; ++i)
      if (!steps.step()) return 1;
    std::vector<double> seconds;
#ifdef BENCH_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < count; ++i) {
      if (i == count / 2) std::this_thread::sleep_for(std::chrono::seconds(pauseSeconds));
#ifdef BENCH_HAVE_CALLGRIND
      CALLGRIND_DUMP_STATS_AT("between steps");  // what came before the step, apart
#endif
      const auto t0 = std::chrono::steady_clock::now();
      if (!steps.step()) return 1;
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
#ifdef BENCH_HAVE_CALLGRIND
      CALLGRIND_DUMP_STATS_AT(("step-" + std::to_string(i)).c_str());
#endif
    }
#ifdef BENCH_HAVE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    std::printf("[");
    for (std::size_t i = 0; i < seconds.size(); ++i) std::printf("%s%.9f", i ? ", " : "", seconds[i]);
    std::printf("]\n");
    return 0;
  }
  std::fprintf(stderr, "no case %.*s\n", int(name.size()), name.data());
  return 2;
}

// Handles `--count CASE N` or `--steps CASE N PAUSE` when it is what the
// program was given; -1 when not.
inline int MaybeCountSteps(int argc, char** argv, const std::vector<StepCase>& cases) {
  if (argc == 5 && std::string_view(argv[1]) == "--steps")
    return TimeStepsAroundPause(cases, argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  if (argc != 4 || std::string_view(argv[1]) != "--count") return -1;
  return CountStepInstructions(cases, argv[2], std::atoi(argv[3]));
}

}  // namespace bench
