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
#include "Utils/FileSystem/Directory.h"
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
    if (!logger->Start(Util::FileSystem::Directory(new Util::FileSystem::WStringDevice(Util::Utf8ToWide(dir))))) {
      state.SkipWithError("no log file");
      break;
    }
    // The folder holds only the running log: each round removes its file.
    const std::string path = fs::directory_iterator(dir)->path().string();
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

// The screens of the system tools' diagnostics: the font benchmark's tick with its full redraw
// (ticks a second on this renderer), the cycle-slip table's refill from 24 satellites, the task
// viewer's refresh with 60 threads of this process besides the program's own.

#include <atomic>
#include <condition_variable>
#include <vector>

#include "ScreenModel/Receiver/tests/ReceiverModelFixtures.h"
#include "Screens/SystemToolsScreens/CycleSlipsOfSnrScreen.h"
#include "Screens/SystemToolsScreens/FontRenderingBenchmarkScreen.h"
#include "Screens/SystemToolsScreens/TaskManagerScreen.h"

namespace {

void FontBenchmarkTick(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI& root, ScreenWorld& world) {
    world.Manager().SwitchToScreen(FontRenderingBenchmarkScreen::kScreenId, nullptr, 0);
    CKP4BaseScreen* screen = world.Manager().GetCurrentScreen();
    if (!screen) return state.SkipWithError("no font benchmark screen");
    for (auto _ : state) {
      screen->DoAnimate(eC_Value(1));
      DrawWholeFrame(root);
    }
    state.SetItemsProcessed(state.iterations());
  });
}
BENCHMARK(FontBenchmarkTick)->Unit(benchmark::kMillisecond);

void CycleSlipRefill24(benchmark::State& state) {
  InScreenWorld(state, [&state](CGUI&, ScreenWorld& world) {
    world.Manager().SwitchToScreen(CycleSlipsOfSnrScreen::kScreenId, nullptr, 0);
    auto* screen = dynamic_cast<CycleSlipsOfSnrScreen*>(world.Manager().GetCurrentScreen());
    if (!screen) return state.SkipWithError("no cycle-slip screen");
    screen->GetModel().Start();
    std::vector<ReceiverModelsTest::Sat> satellites;
    for (int i = 0; i < 24; ++i)
      satellites.push_back({i < 12 ? 1 : 2, i % 12 + 1, static_cast<unsigned>(20 + i), static_cast<std::uint16_t>(i)});
    for (int epoch = 0; epoch < 100; ++epoch)
      screen->GetModel().GetCurrentListener()->OnEpoch(ReceiverModelsTest::MakeEpoch(satellites));
    for (auto _ : state) screen->RefreshTick();
  });
}
BENCHMARK(CycleSlipRefill24)->Unit(benchmark::kMicrosecond);

void TaskViewerRefresh60(benchmark::State& state) {
  std::mutex lock;
  std::condition_variable done;
  bool stop = false;
  std::vector<std::thread> threads;
  for (int i = 0; i < 60; ++i)
    threads.emplace_back([&] {
      std::unique_lock<std::mutex> guard(lock);
      done.wait(guard, [&] { return stop; });
    });
  InScreenWorld(state, [&state](CGUI&, ScreenWorld& world) {
    world.Manager().SwitchToScreen(TaskManagerScreen::kScreenId, nullptr, 0);
    CKP4BaseScreen* screen = world.Manager().GetCurrentScreen();
    if (!screen) return state.SkipWithError("no task viewer");
    for (auto _ : state) screen->DoAnimate(eC_Value(1));
  });
  {
    std::lock_guard<std::mutex> guard(lock);
    stop = true;
  }
  done.notify_all();
  for (std::thread& thread : threads) thread.join();
}
BENCHMARK(TaskViewerRefresh60)->Unit(benchmark::kMillisecond);

}  // namespace
