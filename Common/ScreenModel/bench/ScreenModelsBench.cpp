// Construction of the shapes filter on the real settings model (every property binds its custom
// setting), FillCriteria, the map model's event queue fed by four producer threads, a code model
// over 10 000 codes, and the earth-centred and plane conversions beside PROJ in one process.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <proj.h>
#include <sqlite3.h>
#include <unistd.h>

#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Core/Events/CoreEventHub.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "ScreenModel/Points/XYZTransformer.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "ScreenModel/Update/RateCalculator.h"
#include "Utils/Text/TextConversion.h"

#include "MapAccess/DatabaseEvent.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Gives a benchmark a real settings model over a folder of its own and removes both at the end.
// Declare it before any model that reads settings, so that the model is destroyed first.
class SettingsOnTempFolder {
 public:
  SettingsOnTempFolder() : quickTasks_(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit) {
    // The process id keeps two bench processes running at once out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("yq-models-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "data");
    ::setenv("YQ_DEVICE_ROOT", folder_.c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder_ / "data").c_str(), 1);
    // Must follow the two setenv calls, and precede the settings setup, so that the settings are
    // opened under the temporary folder and not under the user's.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  ~SettingsOnTempFolder() {
    // Closed before the folder goes, so that no settings file is removed while the model still
    // uses it.
    Settings::CloseSettingsModel();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path Data() const { return folder_ / "data"; }

 private:
  // The settings model is given a pointer to this handler. As a member it is destroyed after the
  // destructor's body, and so outlives the model closed there.
  Util::CommandHandler quickTasks_;
  std::filesystem::path folder_;
};

// Each iteration covers the model's destruction as well as its construction; the settings are set
// up once, outside the timing.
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
    // A fresh criteria object per iteration, so that nothing piles up from one fill to the next;
    // its construction and destruction are part of the measured time.
    _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
    model.FillCriteria(criteria);
    benchmark::DoNotOptimize(criteria);
  }
}
BENCHMARK(BM_FillCriteria)->Unit(benchmark::kMicrosecond);

// Four producers push 10000 events each while one consumer drains; items/s are events per second.
void BM_MapQueueFourProducers(benchmark::State& state) {
  constexpr int kPerProducer = 10000;
  // One event is shared by all producers, so the loop measures queueing and not the creation of
  // events.
  const auto event = boost::make_shared<_MapAnticorruptionLayer_::DatabaseEvent>(1);
  for (auto _ : state) {
    // A new model for each iteration starts with an empty queue. Its construction and the start of
    // the threads are timed too, spread over 40000 events.
    SCREEN_MODEL::MapModel model(nullptr);
    model.BeginLoad();
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
      producers.emplace_back([&model, &event] {
        for (int i = 0; i < kPerProducer; ++i) model.OnDatabaseEvent(event);
      });
    // The consumer drains without waiting while the producers still push. The loop ends when the
    // counts returned by Drain add up to 40000, so it relies on every pushed event being counted.
    std::size_t drained = 0;
    while (drained < 4u * kPerProducer) drained += model.Drain([](const SCREEN_MODEL::MapModel::EventPtr&) {});
    // Joined before the model goes out of scope, because the threads hold a reference to it; a
    // joinable std::thread would also terminate the program when destroyed.
    for (std::thread& producer : producers) producer.join();
  }
  state.SetItemsProcessed(state.iterations() * 4 * kPerProducer);
}
// Much of the work happens on the producer threads, so wall time is used instead of the main
// thread's CPU time.
BENCHMARK(BM_MapQueueFourProducers)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Code.db3" with `count` codes "C00000".., written in one transaction beside the settings.
void FillCodes(const SettingsOnTempFolder& settings, int count) {
  CodeDB::SetDataDirectory(Util::Utf8ToWide(settings.Data().string()));
  CodeDB::CreateCodeDatabase(CodeDB::GetDatabasePath());
  // The program's own connection is closed before the file is filled through a separate one.
  CodeDB::CloseCodeDatabase();
  sqlite3* db = nullptr;
  sqlite3_open(Util::WideToUtf8(CodeDB::GetDatabasePath()).c_str(), &db);
  // Without the transaction SQLite would commit every insert on its own, which makes filling 10000
  // rows very slow.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  // Parameter 1 is used twice: i = 42 gives the name "C00042" and the number 42 in a later column.
  sqlite3_prepare_v2(db,
                     "INSERT INTO Code VALUES(randomblob(16), printf('C%05d', ?1), '1', ?1, '', 'Cat', 'a', 'b', '', "
                     "'', '', '', '', '', '', '')",
                     -1, &insert, nullptr);
  for (int i = 0; i < count; ++i) {
    sqlite3_bind_int(insert, 1, i);
    sqlite3_step(insert);
    // A stepped statement has to be reset before it can be bound and run again.
    sqlite3_reset(insert);
  }
  // Finalized before the close, as sqlite3_close refuses a connection that still has open
  // statements.
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The codes are written once; the loop builds and destroys a model over them.
void BM_CodeModelLoad10000(benchmark::State& state) {
  SettingsOnTempFolder settings;
  FillCodes(settings, 10000);
  for (auto _ : state) {
    SCREEN_MODEL::CodeModel model;
    benchmark::DoNotOptimize(&model);
  }
  // Closed here because the settings object removes the folder with the database when it is
  // destroyed at the end of the function.
  CodeDB::CloseCodeDatabase();
}
BENCHMARK(BM_CodeModelLoad10000)->Unit(benchmark::kMillisecond);

void BM_ValidateCodeOf10000(benchmark::State& state) {
  SettingsOnTempFolder settings;
  FillCodes(settings, 10000);
  SCREEN_MODEL::CodeModel model;
  _CodeNS_::Code code;
  // A name that FillCodes has written, from the middle of the range C00000 to C09999. Both
  // attribute names are the same on purpose of one fixed input for every call.
  code.SetName("C05000");
  code.SetAttribute_Name_1("a");
  code.SetAttribute_Name_2("a");
  for (auto _ : state) benchmark::DoNotOptimize(model.ValidateCode(code));
  CodeDB::CloseCodeDatabase();
}
BENCHMARK(BM_ValidateCodeOf10000)->Unit(benchmark::kMicrosecond);

// Positions over the globe, one per call, the same for both sides.
double Latitude(std::size_t i) { return -80.0 + static_cast<double>(i % 161); }
// The step of 7 and the modulus 359 share no factor, so every whole degree from -179 to 179 is
// visited. For i = 60 the position is latitude -20 and longitude -179 + 420 % 359 = -118.
double Longitude(std::size_t i) { return -179.0 + static_cast<double>((i * 7) % 359); }

// The transformer is built once outside the loop, as the PROJ transformation is in the next
// benchmark, so both time the conversion and the making of the position.
void BM_XYZTransformerToXYZ(benchmark::State& state) {
  const TransformationHelper::XYZTransformer transformer{CoordinateSystem()};
  std::size_t i = 0;
  double x = 0, y = 0, z = 0;
  for (auto _ : state) {
    transformer.ToXYZ(Latitude(i), Longitude(i), 100.0, x, y, z);
    benchmark::DoNotOptimize(x);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_XYZTransformerToXYZ);

void BM_ProjGeodeticToEcef(benchmark::State& state) {
  PJ_CONTEXT* context = proj_context_create();
  // From WGS 84 latitude, longitude and height to earth-centred coordinates. PROJ keeps the axis
  // order of the EPSG definitions here, so latitude goes first and in degrees.
  PJ* transform = proj_create_crs_to_crs(context, "EPSG:4979", "EPSG:4978", nullptr);
  std::size_t i = 0;
  for (auto _ : state) {
    const PJ_COORD out = proj_trans(transform, PJ_FWD, proj_coord(Latitude(i), Longitude(i), 100.0, 0));
    benchmark::DoNotOptimize(out);
    ++i;
  }
  // The transformation belongs to the context and is destroyed before it.
  proj_destroy(transform);
  proj_context_destroy(context);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProjGeodeticToEcef);

// A plane shift through the converter: to the plane centred on the first point, offset, back.
void BM_LocalSystemConverterShift(benchmark::State& state) {
  CoordPoint start;
  start.Keys = {CS::Wgs84SystemKey, CS::EmptyKey};
  start.SetLatitude(47.5).SetLongitude(19.0).SetHeight(100);
  TransformationHelper::LocalSystemConverter converter(start);
  std::size_t i = 0;
  for (auto _ : state) {
    // Each iteration starts from a copy of the start point, so the shifts do not add up.
    CoordPoint point = start;
    // Latitudes run from 47.5 to 47.5099, about 1.1 km at most from the centre, so the input
    // varies but stays near the plane's origin.
    point.SetLatitude(47.5 + static_cast<double>(i % 100) * 1e-4);
    converter.ToPlane(point);
    point.SetNorth(point.GetNorth() + 10).SetEast(point.GetEast() - 20);
    converter.FromPlane(point);
    benchmark::DoNotOptimize(point);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalSystemConverterShift);

void BM_ProjStereographicShift(benchmark::State& state) {
  PJ_CONTEXT* context = proj_context_create();
  // The same centre as the converter's start point above. This is a bare projection and not a pair
  // of systems, so it takes longitude first, and in radians.
  PJ* plane = proj_create(context, "+proj=stere +lat_0=47.5 +lon_0=19 +k=1 +x_0=0 +y_0=0 +ellps=WGS84");
  std::size_t i = 0;
  for (auto _ : state) {
    PJ_COORD point = proj_coord(proj_torad(19.0), proj_torad(47.5 + static_cast<double>(i % 100) * 1e-4), 100, 0);
    point = proj_trans(plane, PJ_FWD, point);
    // x points east and y north, so this is the same shift as above: 20 to the west and 10 to the
    // north.
    point.xy.x -= 20;
    point.xy.y += 10;
    point = proj_trans(plane, PJ_INV, point);
    benchmark::DoNotOptimize(point);
    ++i;
  }
  proj_destroy(plane);
  proj_context_destroy(context);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProjStereographicShift);

// One progress report of a running download (a report every 5 ms, so the history is measuring and
// drops its oldest sample on every report).
static void BM_RateCalculatorAddSample(benchmark::State& state) {
  // The same window and sample limits as the model's. Once settled, each report makes 23 samples
  // spanning 110 ms, the rate is 22 * 4096 * 1000 / 110 = 819200, and one sample is dropped, as
  // the remaining 22 still span 105 ms.
  RateCalculator calculator(100, 10, 100);
  std::uint64_t time = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    calculator.AddSample(time += 5, bytes += 4096);
    benchmark::DoNotOptimize(calculator.GetRate());
  }
}
BENCHMARK(BM_RateCalculatorAddSample);

// One progress report reaching the update-now model through the core hub: the slot, the lock,
// the state changes and the rate sample (logging off).
static void BM_UpdateNowModelProgressEvent(benchmark::State& state) {
  // Declared before the model, so that it is still there when the model's destructor leaves it.
  // The same holds for the time that the clock captures by reference.
  CoreEventHub hub;
  UpdateNowModelSources sources;
  sources.hub = &hub;
  std::uint64_t time = 0;
  // A made-up clock, 5 ms further at each call, keeps the rate history in the same steady state as
  // above however fast the loop runs.
  sources.clockMs = [&time] { return time += 5; };
  CKP4UpdateNowScreenModel model(sources);
  WQKP4::SoftwareRepositoryClient::Events::ProgressDownloadUpdateEvent progress;
  for (auto _ : state) {
    // The percentage climbs slowly and has no upper limit here; past 99 the model holds its own
    // value at 99.
    progress.percent += 0.001;
    progress.downloaded += 4096;
    hub.Publish(progress);
  }
  benchmark::DoNotOptimize(model.downloadPercent);
}
BENCHMARK(BM_UpdateNowModelProgressEvent);

}  // namespace
