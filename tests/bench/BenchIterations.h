#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace YqBench {

// A benchmark that fixes its own iteration count (frames of a pan, epochs of a stream) ignores
// --benchmark_min_time, so the test command's one run of each benchmark (cmake/YqBenchSmoke.py,
// which sets YQ_BENCH_SMOKE=1) would take that count in full, in an unoptimised build. There
// every fixed count is one, and a benchmark whose one iteration is itself long (an hour of board
// time) asks IsSmokeRun to shorten it: that run proves the benchmark still builds and runs, not
// its figure.
inline bool IsSmokeRun() {
  static const bool smoke = [] {
    const char* value = std::getenv("YQ_BENCH_SMOKE");
    return value != nullptr && value[0] == '1' && value[1] == '\0';
  }();
  return smoke;
}

inline benchmark::IterationCount Iterations(benchmark::IterationCount count) { return IsSmokeRun() ? 1 : count; }

}  // namespace YqBench
