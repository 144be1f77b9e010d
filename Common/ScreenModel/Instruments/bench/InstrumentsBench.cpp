// Total-station receiving through a real pty: point lines into records, and the memory a peer
// that never ends its line can take.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "BenchIterations.h"
#include "InstrumentSimulator.h"
#include "ScreenModel/Instruments/TotalStationReceivingManager.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/CBluetoothPort.h"
#include "Utils/Text/TextConversion.h"

namespace {

// The peak resident size of the whole process, which Linux reports in kilobytes. It never falls,
// so a difference between two calls shows only growth beyond the earlier peak.
long PeakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One run of the receiving worker over the simulator playing `script`.
std::shared_ptr<SCREEN_MODEL::TotalStationReceivedData> Receive(const std::string& script) {
  Communication::CBluetoothPort::SetOpenSettleTimeMs(0);
  InstrumentSim::InstrumentSimulator simulator;
  BasicPort port;
  port.Open(L"virtser:" + Util::Utf8ToWide(simulator.GetDevicePath()) + L":0");
  InstrumentSim::Script steps;
  std::string error;
  InstrumentSim::ParseScript(script, steps, error);
  auto data = std::make_shared<SCREEN_MODEL::TotalStationReceivedData>();
  SCREEN_MODEL::InstrumentTimings timings;
  // A run that gets no end marker finishes after one silent read of this length, and that wait is
  // part of the measured time.
  timings.readTimeoutMs = 200;
  SCREEN_MODEL::TotalStationReceivingManager manager(data, [&port] { return &port; }, timings);
  simulator.Play(steps);
  // Called directly rather than through a worker thread, so it returns when the transmission is
  // over and the lambda's reference to `port` stays valid throughout.
  manager.Run();
  return data;
}

void BM_PointLinesThroughPty(benchmark::State& state) {
  const auto lines = state.range(0);
  std::size_t records = 0;
  // Each iteration also times the setup of the simulator and the port; the record count kept is
  // that of the last iteration.
  for (auto _ : state) records = Receive("points " + std::to_string(lines) + " 1\nend\n")->points.size();
  state.counters["records"] = static_cast<double>(records);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_PointLinesThroughPty)->Arg(100000)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EndlessLineMemory(benchmark::State& state) {
  // Taken once before the loop, so memory the process had already used at its peak does not count
  // as growth.
  const long before = PeakKilobytes();
  std::size_t pending = 0;
  for (auto _ : state) {
    auto data = Receive("flood " + std::to_string(state.range(0)) + "\n");
    // Read without the lock, which is fine here because the run has already ended on this same
    // thread.
    pending = data->text.Pending().size();
  }
  state.counters["peak_growth_kB"] = static_cast<double>(PeakKilobytes() - before);
  state.counters["pending_bytes"] = static_cast<double>(pending);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EndlessLineMemory)->Arg(100000000)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
