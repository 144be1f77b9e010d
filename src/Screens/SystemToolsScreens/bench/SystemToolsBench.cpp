// First show (built, switched to, first frame) of the main controller options 186 (29 bound
// boxes) and of the log manager 183 (25 boxes) through the program's headless EGL wrapper, and
// the UHF-to-GNSS data logger's throughput: modem chunks as a 115200-baud link delivers them
// (64 bytes), routed into the log file with its flush per chunk.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "DeviceManager/DataStreamRouter.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Screens/SystemToolsScreens/tests/ChunkedAir.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;

void FirstShow(benchmark::State& state, int screenId) {
  SystemToolsScreens::SystemFacts facts;
  facts.isExtendedModeOn = [] { return true; };
  SystemToolsScreens::SetSystemFacts(facts);
  InScreenWorld(state, [&state, screenId](CGUI& root, ScreenWorld& world) {
    for (auto _ : state) {
      world.Manager().SwitchToScreen(screenId, nullptr, 0);
      DrawWholeFrame(root);
      state.PauseTiming();
      world.Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
      state.ResumeTiming();
    }
  });
  SystemToolsScreens::SetSystemFacts({});
}

void MainControllerOptionsFirstShow(benchmark::State& state) { FirstShow(state, 186); }
BENCHMARK(MainControllerOptionsFirstShow)->Unit(benchmark::kMillisecond);

void LogManagerFirstShow(benchmark::State& state) { FirstShow(state, 183); }
BENCHMARK(LogManagerFirstShow)->Unit(benchmark::kMillisecond);

void UhfLogThroughput(benchmark::State& state) {
  constexpr std::size_t kChunk = 64;
  const auto chunks = static_cast<std::size_t>(state.range(0));
  char pattern[] = "/tmp/yq-uhf-bench-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  ChunkedAir air;
  Util::CDataStream modem("uhf", &air, nullptr);
  DataStreamRouter router;
  DataStreamObserver::UhfLogLink link;
  link.router = [&router] { return &router; };
  link.modemStream = [&modem] { return std::shared_ptr<Util::IDataStream>(std::shared_ptr<void>(), &modem); };
  auto logger = DataStreamObserver::MakeUhfGnssLogObserver(link);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < chunks; ++i) air.Push(std::vector<unsigned char>(kChunk, static_cast<unsigned char>(i)));
    state.ResumeTiming();
    if (!logger->Start(Util::Utf8ToWide(dir))) {
      state.SkipWithError("no log file");
      break;
    }
    const std::string path = Util::WideToUtf8(logger->GetFilePath());
    std::error_code error;
    while (fs::file_size(path, error) < chunks * kChunk) std::this_thread::yield();
    logger->Stop();
    state.PauseTiming();
    fs::remove(path, error);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chunks * kChunk));
  fs::remove_all(dir);
}
// 115200 baud carry 11 520 bytes a second: 180 chunks of 64 bytes.
BENCHMARK(UhfLogThroughput)->Arg(180)->Arg(1800)->Unit(benchmark::kMillisecond);

}  // namespace
