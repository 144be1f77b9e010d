// The "sP" listener's throughput while the reader polls it, and the size of a six-band reading.

#include "Spectrum/Reading/IFSpectrumListener.h"

#include "FakeMessage.h"
#include "FrameEncoder.h"
#include "SpectrumScenario.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSamples = 818;  // 16.368 MHz x 50

std::vector<boost::intrusive_ptr<WQRM::IGnssMessage>> Sweep() {
  std::vector<boost::intrusive_ptr<WQRM::IGnssMessage>> messages;
  for (int i = 0; i < kSamples; ++i)
    messages.emplace_back(new WQRM::Testing::FakeMessage(
        "BWX", "sP", GnssSim::EncodeFrame("sP", GnssSim::SpectrumSampleBody(i, kSamples), GnssSim::FrameCheck::Sum8)));
  return messages;
}

// One whole reading per iteration, the progress checked every 100 messages as a poll would.
void BM_ListenerSweep(benchmark::State& state) {
  const auto messages = Sweep();
  std::uint64_t now = 1;
  WQRM::IFSpectrumListener listener([&now] { return now; });
  for (auto _ : state) {
    listener.Start(kSamples);
    for (int i = 0; i < kSamples; ++i) {
      listener.OnMessage(messages[static_cast<std::size_t>(i)]);
      if (i % 100 == 0) benchmark::DoNotOptimize(listener.CheckProgress());
    }
    benchmark::DoNotOptimize(listener.CheckProgress());
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
  const SpectrumCollectionPtr collection = listener.GetCollection();
  std::size_t bytes = 0;
  for (const auto& band : *collection) bytes += 3 * band.second.Size() * sizeof(float);
  state.counters["reading_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ListenerSweep);

}  // namespace

BENCHMARK_MAIN();
