// Filling a renderer core from a real map: 10 000 points and a trajectory of 10 000 vertices
// written to the stores once, read through the map access, then created in a fresh core; and
// 100 000 or 1 000 000 points made in memory as the read gives them, put into a fresh core.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchIterations.h"
#include "Cartavel/ILayerManagers.h"
#include "LayersDrawingManager.h"
#include "Library.h"
#include "MapControlCore.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Loading/MapControlDatabaseAdapter.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "RenderConfig.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 10000;
constexpr int kVertices = 10000;

struct BenchMap {
  BenchMap() {
    folder = fs::temp_directory_path() / ("maploading_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    setenv("YQ_DEVICE_ROOT", (folder / "device").c_str(), 1);
    setenv("YQ_DATA_DIR", (folder / "data").c_str(), 1);
    setenv("YQ_REGISTRY_FILE", (folder / "registry.txt").c_str(), 1);
    setenv("YQ_SDCARD_ROOT", (folder / "card").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    MapAccess::MapDataAccessSettings settings;
    context = MapAccess::InitMapDataAccess(settings);
    MapAccess::ExecuteMapCommand(MapAccess::GetMapCommandFactory()->GetMapCommands()->AddMap(L"Bench", L"B"));

    MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
    MapsDb::MapsDbLayerRecord layer;
    map.GetLayerByNumber(layer, 0);
    map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(_DB_Specs_::e_Point);
      shape.SetName(L"P" + std::to_wstring(i));
      shape.layer = layer.ID();
      MapsDb::MapsDbCoordRecord c;
      c.SetCoordsType(_DB_Specs_::e_Survey);
      c.r = {47.0 + (i % 100) * 1e-3, 8.0 + (i / 100) * 1e-3, 500.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    MapsDb::MapsDbShapeRecord track;
    track.SetType(_DB_Specs_::e_Trajectory);
    track.SetName(L"Track");
    track.layer = layer.ID();
    for (int i = 0; i < kVertices; ++i) {
      MapsDb::MapsDbCoordRecord c;
      c.SetCoordsType(_DB_Specs_::e_Survey);
      c.r = {47.0 + i * 1e-5, 8.0 + i * 1e-5, 500.0};
      track.AddCoordinate(c);
    }
    map.AddShape(track, false);
    map.CommitTransaction();
  }
  ~BenchMap() {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context;
};

BenchMap& Map() {
  static BenchMap map;
  return map;
}

// The map control's height text of a point: the number in metres.
class HeightText : public Dll::ITString<wchar_t> {
 public:
  explicit HeightText(double value) : text(std::to_wstring(value)) {}
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
Dll::ITString<wchar_t>* MakeHeightText(const double* value) { return new HeightText(*value); }

struct CoreDeleter {
  void operator()(Cartavel::MapControlCore* core) const { Dll::ReleaseObject(core); }
};

// A map core of the screen's size with the map's layers filled in, as the map screen's is before
// its shapes come.
// The map control the adapter fills: the bench's core; the map's system is not kept.
class BenchMapControl : public MapControl::IAdapterMapControl {
 public:
  Cartavel::IMapControlCore* GetCore() const override { return core; }
  void SetMapCoordSystemId(const GUID&) override {}
  Cartavel::IMapControlCore* core = nullptr;
};

std::unique_ptr<Cartavel::MapControlCore, CoreDeleter> CoreWithLayers(MapControl::MapControlDatabaseAdapter& adapter) {
  static BenchMapControl control;
  std::unique_ptr<Cartavel::MapControlCore, CoreDeleter> core(new Cartavel::MapControlCore([] { return 0.0; }));
  // Every loaded point asks the host for its height text.
  Cartavel::HostRecord host{};
  host.createTextObject = MakeHeightText;
  core->GetRenderConfigPart().SetHost(host);
  Cartavel::ResourceRecord resources{};
  core->GetRenderConfigPart().SetResources(resources);
  core->GetRenderConfigPart().SetViewport({0.0f, 0.0f, 800.0f, 480.0f});
  // As the map screen does before a load: the background's system is WGS-84.
  core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
  core->GetLayersDrawingManagerPart().ApplyCoordSystem();
  control.core = core.get();
  adapter.Init(&control, nullptr, [](int) { return false; });
  adapter.LoadAndFillLayers();
  return core;
}

void BM_FillMapControlByShapes(benchmark::State& state) {
  Map();
  Cartavel::Library::Init();
  MapControl::MapControlDatabaseAdapter adapter;
  for (auto _ : state) {
    state.PauseTiming();
    auto core = CoreWithLayers(adapter);
    adapter.LoadAllShapes();
    if (adapter.Points().size() != static_cast<std::size_t>(kPoints) || adapter.Trajectories().size() != 1u) {
      state.SkipWithError("the map was not read");
      break;
    }
    state.ResumeTiming();
    adapter.FillMapControlByShapes();
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
  Cartavel::Library::Uninit();
}
BENCHMARK(BM_FillMapControlByShapes)->Unit(benchmark::kMillisecond);

// `count` points as the store's read gives them, in memory: a
// square of about 11 x 11 km in layer 0 with a small irregular offset, one surveyed WGS-84
// coordinate each.
const MapControl::MapControlDatabaseAdapter::ShapeList& PointsInMemory(long count, const boost::uuids::uuid& layerId) {
  static std::map<long, MapControl::MapControlDatabaseAdapter::ShapeList> made;
  auto& list = made[count];
  if (!list.empty()) return list;
  const long side = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(count))));
  list.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    auto point = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    point->ID.GenerateNew();
    point->OType.Set(_DB_Specs_::e_Point);
    point->Name.Set(L"P" + std::to_wstring(i));
    point->Layer.Set(layerId);
    _MapAnticorruptionLayer_::CoordObject c;
    c.ID.GenerateNew();
    c.CoordsType.Set(static_cast<decltype(c.CoordsType.Value)>(_DB_Specs_::e_Survey));
    const double row = static_cast<double>(i / side) + 0.3 * std::sin(static_cast<double>(i) * 1.7);
    const double column = static_cast<double>(i % side) + 0.3 * std::cos(static_cast<double>(i) * 2.3);
    c.R1.Set(47.0 + row * 0.1 / static_cast<double>(side));
    c.R2.Set(19.0 + column * 0.15 / static_cast<double>(side));
    c.R3.Set(100.0);
    point->Coords.Set(std::vector<_MapAnticorruptionLayer_::CoordObject>{c});
    list.push_back(point);
  }
  return list;
}

// Putting points that were read into the map: each record made a renderer point with its label
// and added to the point index, into a fresh core whose layers are made (not timed).
void BM_FillPoints(benchmark::State& state) {
  Map();
  Cartavel::Library::Init();
  MapControl::MapControlDatabaseAdapter adapter;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
  if (!MapAccess::ExecuteMapCommand(MapAccess::GetMapCommandFactory()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) ||
      !layers || layers->empty())
    return state.SkipWithError("no layers");
  const auto& points = PointsInMemory(static_cast<long>(state.range(0)), layers->front().ID.Value);
  for (auto _ : state) {
    state.PauseTiming();
    auto core = CoreWithLayers(adapter);
    state.ResumeTiming();
    adapter.FillPoints(points);
    state.PauseTiming();
    if (adapter.SkippedCount() != 0) {
      state.SkipWithError("points were left out");
      break;
    }
    core.reset();
    state.ResumeTiming();
  }
  state.counters["points"] = static_cast<double>(points.size());
  Cartavel::Library::Uninit();
}
BENCHMARK(BM_FillPoints)
    ->Apply([](benchmark::internal::Benchmark* b) {
      if (YqBench::IsSmokeRun())
        b->Arg(20000);
      else
        b->Arg(100000)->Arg(1000000);
    })
    ->Iterations(YqBench::Iterations(3))
    ->Unit(benchmark::kMillisecond);

void BM_LoadAllShapes(benchmark::State& state) {
  Map();
  MapControl::MapControlDatabaseAdapter adapter;
  for (auto _ : state) {
    adapter.LoadAllShapes();
    benchmark::DoNotOptimize(adapter.Points().size());
  }
}
BENCHMARK(BM_LoadAllShapes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
