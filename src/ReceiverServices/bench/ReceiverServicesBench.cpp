// Cached typed reads of the receiver manager, as the GUI and timer threads make them, from four
// reader threads at once while the parameter listener keeps storing values.

#include "ReceiverServices/ReceiverManager.h"

#include <benchmark/benchmark.h>

namespace {

WQRM::ReceiverManager& Manager() {
  static WQRM::ReceiverManager manager;
  static const bool filled = [] {
    for (const char* path : {"/par/pwr/board", "/par/dev/thermo/out", "/par/ant/curinp", "/par/pwr:on"})
      manager.GetCache().PutParameter(path, "42", 1);
    return true;
  }();
  (void)filled;
  return manager;
}

void BM_CachedIntReads(benchmark::State& state) {
  WQRM::ReceiverManager& manager = Manager();
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager.ReadCachedParameter("/par/dev/thermo/out", value));
    if (state.thread_index() == 0) manager.GetCache().PutParameter("/par/ant/curinp", "7", 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachedIntReads)->Threads(4)->UseRealTime();

void BM_CachedRealReads(benchmark::State& state) {
  WQRM::ReceiverManager& manager = Manager();
  double value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(manager.ReadCachedParameter("/par/pwr:on", value));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachedRealReads)->Threads(4)->UseRealTime();

}  // namespace
