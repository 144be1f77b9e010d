// Epochs from the board's port to WQReceiver::GetLastEpoch at 20 Hz with all three ports
// streaming (the simulated board in this process on its manual clock, three "sharedmem" ports),
// the resident memory over a run of epochs (each epoch waited for, so a run is real time), and
// the memory after an hour of board time: the manual clock steps ten epochs at once, so the hour
// takes minutes, not an hour. The three share one board and receiver.

#include "BenchIterations.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Simulator.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YQ_BENCH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define YQ_BENCH_ASAN 1
#endif
#ifdef YQ_BENCH_ASAN
// The sanitizer's own count of live heap bytes (its allocator bypasses malloc's statistics).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes of live heap blocks: a leak shows here even when the allocator keeps its pages.
double HeapInUseKb() {
#ifdef YQ_BENCH_ASAN
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024.0;
#else
  return static_cast<double>(mallinfo2().uordblks) / 1024.0;
#endif
}

struct Bench {
  Bench() {
    char pattern[] = "/tmp/yq-gnssbench-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root + "/device").c_str(), 1);
    std::filesystem::create_directories(root + "/device/run");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    GnssSim::Scenario scenario;
    std::string error;
    GnssSim::ParseScenario(
        "rate 20\nposition 50 10 300\naccuracy 0 fixed 0.01 0.02\n"
        "output /dev/ser/b {/msg/nmea/GGA:0.05,/msg/nmea/ZDA:0.05}\n"
        "output /dev/ser/c {/msg/rtcm3/1004:0.05,/msg/rtcm3/1006:1}\n",
        scenario, error);
    sim = std::make_unique<GnssSim::Simulator>(scenario, clock);
    for (const wchar_t* name : {L"GTA1", L"GTA2", L"GTA3"}) sim->AddLocalChannel(name);
    sim->Start();
    for (int port = 0; port < 3; ++port) {
      receiver->Connect(L"sharedmem:GTA" + std::to_wstring(port + 1), port);
      while (receiver->GetConnectionWorkerState(port) == 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      receiver->CompletePortConnection(port);
    }
    receiver->StartWork();
    // The start asks for the standard set once a second; the board's full rate is wanted here.
    WQRM::ReceiverManager& manager = receiver->GetReceiverManager();
    manager.GetStreamManager().SetDefaultPeriod(0.05);
    manager.GetStreamManager().OrderMessages(MessageList(), manager.GetInfo().boardType);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ~Bench() {
    receiver.reset();
    sim.reset();
    std::filesystem::remove_all(root);
  }
  // `epochs` epochs of 50 ms in one step of the board's clock, until the receiver has them all.
  // The transcript is emptied: the memory watched is the receiver's, not the test board's.
  int Burst(int epochs) {
    const int before = receiver->GetEpochCount();
    clock->Advance(50LL * epochs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (receiver->GetEpochCount() < before + epochs && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    sim->GetTranscript().Clear();
    return receiver->GetEpochCount() - before;
  }
  // One epoch of 50 ms, until the receiver has it.
  bool Step() {
    const int before = receiver->GetEpochCount();
    clock->Advance(50);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
      if (receiver->GetEpochCount() > before && receiver->GetLastEpoch()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
  }
  std::string root;
  std::shared_ptr<GnssSim::ManualSimClock> clock = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim;
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
};

// One board and receiver for every benchmark of a run: a start connects three ports and reads
// the board's information, seconds of work that none of the figures here measures. It ends
// before main returns: the epochs' pools go at exit, and the receiver's threads must not outlive
// them.
std::unique_ptr<Bench> shared;

Bench& SharedBench() {
  if (!shared) shared = std::make_unique<Bench>();
  return *shared;
}

void BM_EpochsToLastEpoch(benchmark::State& state) {
  Bench& bench = SharedBench();
  int missed = 0;
  for (auto _ : state)
    if (!bench.Step()) ++missed;
  state.SetItemsProcessed(state.iterations());
  state.counters["missed"] = missed;
}
BENCHMARK(BM_EpochsToLastEpoch)->Iterations(YqBench::Iterations(2000))->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EpochsMemory(benchmark::State& state) {
  Bench& bench = SharedBench();
  // Pools and buffers reach their working size; the test command's single run, which proves the
  // benchmark runs and not its figure, warms up for one epoch.
  const int warmUp = YqBench::IsSmokeRun() ? 1 : 200;
  for (int i = 0; i < warmUp; ++i) bench.Step();
  const long start = ResidentKb();
  for (auto _ : state) bench.Step();
  state.counters["rss_start_kb"] = static_cast<double>(start);
  state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - start);
}
BENCHMARK(BM_EpochsMemory)->Iterations(YqBench::Iterations(3000))->UseRealTime()->Unit(benchmark::kMillisecond);

// One hour of board time at 20 Hz (72000 epochs, in steps of ten); resident memory and live heap
// after ten minutes of warming up, after the half hour and at the end. No growth between the
// half hour and the end is the figure to watch.
void BM_OneHourMemory(benchmark::State& state) {
  constexpr int kStep = 10;
  constexpr int kStepsPerMinute = 60 * 20 / kStep;
  // The test command's single run takes one step for each stretch: it proves the run works.
  const bool smoke = YqBench::IsSmokeRun();
  const int firstSteps = smoke ? 1 : 10 * kStepsPerMinute;
  const int secondSteps = smoke ? 1 : 20 * kStepsPerMinute;
  const int lastSteps = smoke ? 1 : 30 * kStepsPerMinute;
  Bench& bench = SharedBench();
  for (auto _ : state) {
    long received = 0;
    for (int i = 0; i < firstSteps; ++i) received += bench.Burst(kStep);
    const double rssStart = static_cast<double>(ResidentKb()), heapStart = HeapInUseKb();
    for (int i = 0; i < secondSteps; ++i) received += bench.Burst(kStep);
    const double rssHalf = static_cast<double>(ResidentKb()), heapHalf = HeapInUseKb();
    for (int i = 0; i < lastSteps; ++i) received += bench.Burst(kStep);
    state.counters["epochs"] = static_cast<double>(received);
    state.counters["rss_10min_kb"] = rssStart;
    state.counters["rss_30min_kb"] = rssHalf;
    state.counters["rss_60min_kb"] = static_cast<double>(ResidentKb());
    state.counters["heap_10min_kb"] = heapStart;
    state.counters["heap_30min_kb"] = heapHalf;
    state.counters["heap_60min_kb"] = HeapInUseKb();
  }
}
BENCHMARK(BM_OneHourMemory)->Iterations(YqBench::Iterations(1))->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  shared.reset();
  benchmark::Shutdown();
  return 0;
}
