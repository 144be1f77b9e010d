// The cycle-slip model's six listeners on the epoch thread: one epoch of 60 satellites, and the
// resident memory over an hour of 20 Hz epochs (72 000) fed as the receiver feeds them.

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "../tests/ReceiverModelFixtures.h"
#include "BenchIterations.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"

namespace {

using ReceiverModelsTest::MakeEpoch;
using ReceiverModelsTest::RecordingLink;
using ReceiverModelsTest::Sat;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// 32 GPS and 28 GLONASS satellites; every 50th epoch one counter drops.
boost::intrusive_ptr<WQRM::IEpoch> Epoch(int index) {
  std::vector<Sat> sats;
  for (int i = 0; i < 60; ++i) {
    const bool gps = i < 32;
    const auto counter = static_cast<std::uint16_t>(index % 50 == 0 && i == 3 ? 1 : 100 + index % 60000);
    sats.push_back({gps ? 1 : 2, gps ? i + 1 : i - 31, static_cast<unsigned>(20 + (i * 7) % 35), counter,
                    static_cast<unsigned>(18 + (i * 5) % 33), counter});
  }
  return MakeEpoch(sats);
}

void BM_SixListenersOnEpochOf60Satellites(benchmark::State& state) {
  auto link = std::make_shared<RecordingLink>();
  SCREEN_MODEL::CycleSlipsOfSnrModel model(link);
  model.Start();
  const auto epoch = Epoch(1);
  for (auto _ : state) link->Deliver(epoch);
  state.counters["listeners"] = static_cast<double>(link->ListenerCount());
}
BENCHMARK(BM_SixListenersOnEpochOf60Satellites)->Unit(benchmark::kMicrosecond);

void BM_ResidentMemoryOverAnHourAt20Hz(benchmark::State& state) {
  // The test command's single unoptimised run delivers a minute of epochs, not the hour.
  const int epochs = YqBench::IsSmokeRun() ? 1200 : 72000;
  for (auto _ : state) {
    auto link = std::make_shared<RecordingLink>();
    SCREEN_MODEL::CycleSlipsOfSnrModel model(link);
    model.Start();
    for (int i = 0; i < 2000; ++i) link->Deliver(Epoch(i));  // warming up
    const double start = ResidentMegabytes();
    for (int i = 0; i < epochs; ++i) link->Deliver(Epoch(i));
    state.counters["rss_start_MB"] = start;
    state.counters["rss_growth_MB"] = ResidentMegabytes() - start;
  }
}
BENCHMARK(BM_ResidentMemoryOverAnHourAt20Hz)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(1));

}  // namespace
