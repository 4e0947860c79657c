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

#include <algorithm>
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

// `--series CASE N PAUSE_AT SECONDS`: N steps of the case one by one, after
// the same uncounted warm-up as `--count`, the process idle for SECONDS
// (asleep, every thread quiet) before step PAUSE_AT (0-based). Prints each
// step's wall time in microseconds, one a line; under callgrind each step
// is dumped on its own as "step I", so every step's instructions are there
// too. It finds the steps that pay for what an idle process lost (a pool
// thread retired, the caches it held).
inline int StepSeries(const std::vector<StepCase>& cases, std::string_view name, int count,
                      int pauseAt, double pauseSeconds) {
  for (const StepCase& c : cases) {
    if (name != c.name) continue;
    if (count <= 0) return 1;
    const Steps steps = WarmedUp(c);
    if (!steps.step) return 1;
    std::vector<double> micros;
#ifdef BENCH_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (int i = 0; i < count; ++i) {
      if (i == pauseAt)
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, pauseSeconds)));
      if (steps.prepare) steps.prepare();
#ifdef BENCH_HAVE_CALLGRIND
      CALLGRIND_ZERO_STATS;
#endif
      const auto start = std::chrono::steady_clock::now();
      const bool ok = steps.step();
      const auto end = std::chrono::steady_clock::now();
#ifdef BENCH_HAVE_CALLGRIND
      char label[32];
      std::snprintf(label, sizeof label, "step %d", i);
      CALLGRIND_DUMP_STATS_AT(label);
#endif
      if (!ok) return 1;
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
#ifdef BENCH_HAVE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    for (double us : micros) std::printf("%.1f\n", us);
    return 0;
  }
  std::fprintf(stderr, "no case %.*s\n", int(name.size()), name.data());
  return 2;
}

// Handles `--count CASE N` and `--series ...` when given; -1 when not.
inline int MaybeCountSteps(int argc, char** argv, const std::vector<StepCase>& cases) {
  if (argc == 6 && std::string_view(argv[1]) == "--series")
    return StepSeries(cases, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atof(argv[5]));
  if (argc != 4 || std::string_view(argv[1]) != "--count") return -1;
  return CountStepInstructions(cases, argv[2], std::atoi(argv[3]));
}

}  // namespace bench
