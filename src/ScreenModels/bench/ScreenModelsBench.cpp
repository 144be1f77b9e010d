// Construction of the shapes filter on the real settings model (every property binds its custom
// setting), FillCriteria, and the map model's event queue fed by four producer threads.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <unistd.h>

#include "MapAccess/DatabaseEvent.h"
#include "Quillet/Quillet.h"
#include "ScreenModels/Map/MapModel.h"
#include "ScreenModels/Map/ShapesFilterModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Sets up the settings model over a temporary folder for as long as the object lives, so a
// benchmark declares it before any model that binds settings.
class SettingsOnTempFolder {
 public:
  // The handler is a member because the settings model is given its address: members are destroyed
  // after the destructor's body, so it outlives CloseSettingsModel.
  SettingsOnTempFolder() : quickTasks_(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit) {
    folder_ = std::filesystem::temp_directory_path() / ("yq-models-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "data");
    ::setenv("YQ_DEVICE_ROOT", folder_.c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder_ / "data").c_str(), 1);
    // The roots and paths are refreshed after the variables are set and before the model is set
    // up.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  ~SettingsOnTempFolder() {
    // The model is closed while its folder still exists.
    Settings::CloseSettingsModel();
    std::filesystem::remove_all(folder_);
  }

 private:
  Util::CommandHandler quickTasks_;
  std::filesystem::path folder_;
};

// The settings are set up outside the loop, so the time covers building and destroying the filter
// model alone.
void BM_ShapesFilterConstruction(benchmark::State& state) {
  SettingsOnTempFolder settings;
  for (auto _ : state) {
    SCREEN_MODEL::ShapesFilterModel model;
    benchmark::DoNotOptimize(&model);
  }
}
BENCHMARK(BM_ShapesFilterConstruction)->Unit(benchmark::kMillisecond);

void BM_FillCriteria(benchmark::State& state) {
  SettingsOnTempFolder settings;
  SCREEN_MODEL::ShapesFilterModel model;
  for (auto _ : state) {
    // New in each pass, so FillCriteria does not add to the criteria of the pass before; its
    // construction is part of the time.
    _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
    model.FillCriteria(criteria);
    benchmark::DoNotOptimize(criteria);
  }
}
BENCHMARK(BM_FillCriteria)->Unit(benchmark::kMicrosecond);

// Four producers push 10000 events each while one consumer drains; items/s are events per second.
void BM_MapQueueFourProducers(benchmark::State& state) {
  constexpr int kPerProducer = 10000;
  // One event is shared by all pushes, which keeps creating events out of the time.
  const auto event = boost::make_shared<_MapAnticorruptionLayer_::DatabaseEvent>(1);
  for (auto _ : state) {
    SCREEN_MODEL::MapModel model(nullptr);
    // Needed for the queue to fill: without it OnDatabaseEvent would only set the reload flag, and
    // the drain loop below would never reach its count.
    model.BeginLoad();
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
      producers.emplace_back([&model, &event] {
        for (int i = 0; i < kPerProducer; ++i) model.OnDatabaseEvent(event);
      });
    // This thread is the consumer and keeps draining while the producers push, until all 40000
    // events have come through; only then are the producers joined.
    std::size_t drained = 0;
    while (drained < 4u * kPerProducer) drained += model.Drain([](const SCREEN_MODEL::MapModel::EventPtr&) {});
    for (std::thread& producer : producers) producer.join();
  }
  // Three iterations, for example, count as 120000 items.
  state.SetItemsProcessed(state.iterations() * 4 * kPerProducer);
}
// Wall-clock time, because the pushing happens on other threads and this thread's CPU time would
// not include it.
BENCHMARK(BM_MapQueueFourProducers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
