// The map point screens over a map of 10 000 points: the GNSS data list's read of 10 000 raw-data
// files into its rows (what stands between opening screen 96 and its first rows), and "A Single
// Point"'s running mean: the survey layer's points with their records, then their mean.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchIterations.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ResourceObject.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"
#include "Screens/MapScreens/KP4GNSSDataScreen.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// Making the map (a database write per point and file) is what costs in the test command's single
// unoptimised run, not the part measured: there a map of 200 points and files is made.
const int kPoints = YqBench::IsSmokeRun() ? 200 : 10000;

struct PointMap {
  PointMap() {
    folder = fs::temp_directory_path() / ("mappoints_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("YQ_DEVICE_ROOT", (folder / "device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder / "data").c_str(), 1);
    ::setenv("YQ_REGISTRY_FILE", (folder / "registry.txt").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    auto factory = MapAccess::GetMapCommandFactory();
    MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Bench", L"B"));
    std::shared_ptr<MapsDb::MapsStore> store = MapsDb::MapsStoreHolder::Get();
    MapsDb::MapDb& map = store->CurrentMap();
    MapsDb::MapsDbLayerRecord layer;
    map.GetLayerByNumber(layer, 0);
    map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(1);
      shape.SetName(L"P" + std::to_wstring(i));
      shape.layer = layer.ID();
      MapsDb::MapsDbCoordRecord c;
      c.SetType(2);
      c.r = {47.0 + i * 1e-6, 8.0, 500.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    map.CommitTransaction();
    for (int i = 0; i < kPoints; ++i) {
      ResourceObject file;
      file.Name.Set(L"raw" + std::to_wstring(i) + L".jps");
      file.OType.Set(static_cast<_DB_Specs_::EMapObjectType>(KP4GNSSDataScreen::kResourceKind));
      file.StorePlace.Set(_DB_Specs_::e_FileSystem);
      file.Path.Set(L"/media/card/YQ Data/Raw/" + file.Name.Value);
      MapAccess::ExecuteMapCommand(factory->GetResourceCommands()->AddResource_CurMap(file));
    }
  }
  ~PointMap() {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
};

PointMap& Map() {
  static PointMap map;
  return map;
}

void BM_GnssDataListRows(benchmark::State& state) {
  Map();
  for (auto _ : state) {
    CGUITableModel rows;
    rows.AddColumn(eC_String(L"Names"));
    rows.AddColumn(eC_String(L"Paths"));
    ShapesFilterCriteria criteria;
    criteria.currentMapOnly = true;
    if (!KP4GNSSDataScreen::FillRows(criteria, rows) || rows.GetNumberOfRows() != kPoints) {
      state.SkipWithError("list not read");
      break;
    }
  }
}

void BM_ArrangeRunningMean(benchmark::State& state) {
  Map();
  for (auto _ : state) {
    std::vector<ShapeObject> points;
    if (!SCREEN_MODEL::ReadSurveyLayerPoints(0, points) || points.size() != static_cast<std::size_t>(kPoints)) {
      state.SkipWithError("layer not read");
      break;
    }
    const SCREEN_MODEL::MeanPosition mean = SCREEN_MODEL::AveragePositions(points, GUID{});
    if (mean.count != kPoints) {
      state.SkipWithError("positions missing");
      break;
    }
    benchmark::DoNotOptimize(mean.first);
  }
}

BENCHMARK(BM_GnssDataListRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeRunningMean)->Unit(benchmark::kMillisecond);

}  // namespace
