// Corrections through a paired data call (two workers, two simulated phone modules, two
// simulated boards), against the 11 520 bytes a second of a 115 200 baud line; and how often the
// connected rover's worker turns while no data comes.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include "BenchIterations.h"
#include "CallSide.h"

namespace {

using namespace GsmCallBench;

std::string Folder() {
  char folder[] = "/tmp/gsm-call-bench-XXXXXX";
  return mkdtemp(folder) ? folder : "";
}

void BM_CorrectionsThroughACall(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0));
  const std::string rendezvous = Folder();
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::wstring n = std::to_wstring(run++ % 10);
    // The receiver hands out what gathered since the last read; at most one port buffer here.
    CallSide base("number 500\n", rendezvous, L"BCOM1" + n, L"BCOM2" + n, RandomBytes(bytes), 10240);
    CallSide rover("number 600\n", rendezvous, L"BCOM3" + n, L"BCOM4" + n);
    base.model->Configure(L"", L"", 2, 5, -1, false);
    rover.model->Configure(L"500", L"", 2, 5, -1, false);
    base.model->SetWorkMode(BaseGSMModel::Answer);
    rover.model->SetWorkMode(BaseGSMModel::Originate);
    base.model->Start();
    rover.model->Start();
    Eventually([&] { return rover.model->GetDialState() == 4 && !rover.corrections.Received().empty(); }, 30000);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    Eventually([&] { return rover.corrections.Received().size() >= bytes; }, 60000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    state.counters["line_fraction"] = static_cast<double>(bytes) / seconds / 11520.0;
    // The worker's turns per second while connected and idle (two tick reads a turn).
    const long before = rover.tickReads.load();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    state.counters["idle_turns_per_s"] = static_cast<double>(rover.tickReads.load() - before) / 2.0;
    rover.model->Stop();
    base.model->Stop();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
  rmdir(rendezvous.c_str());
}
BENCHMARK(BM_CorrectionsThroughACall)->Arg(200000)->Iterations(YqBench::Iterations(2))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
