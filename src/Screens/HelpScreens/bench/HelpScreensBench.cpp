// The calendar's month over a data folder of 200 maps (the 42 day questions of one grid to the
// map database) and the images list's read of 5 000 image resources, as the screens do them.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <boost/make_shared.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchIterations.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "Screens/HelpScreens/Calendar/CalendarScreen.h"
#include "Screens/HelpScreens/Images/ImagesScreen.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// Making the fixture (a map database write per map, point and resource) is what costs in the
// test command's single unoptimised run, not the part measured: there a handful of each is made.
const int kMaps = YqBench::IsSmokeRun() ? 3 : 200;
const int kImages = YqBench::IsSmokeRun() ? 20 : 5000;

// A data folder of its own, the map access started over it; removed at the end.
class BenchFolder {
 public:
  BenchFolder() : root_(fs::temp_directory_path() / ("yq-help-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    ::setenv("YQ_DEVICE_ROOT", (root_ / "device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ / "data").c_str(), 1);
    ::setenv("YQ_REGISTRY_FILE", (root_ / "registry.ini").c_str(), 1);
    ::setenv("YQ_SDCARD_ROOT", (root_ / "card").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory = MapAccess::GetMapCommandFactory();
  }
  ~BenchFolder() {
    MapAccess::CloseMapDataAccess();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // A point in the current map's first layer.
  uuid AddPoint(const std::wstring& name) {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) return {};
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers->front().ID.Value);
    CoordObject c;
    c.R1.Set(47.0);
    c.R2.Set(19.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    uuid id{};
    MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id));
    return id;
  }
  fs::path Root() const { return root_; }

  boost::shared_ptr<CommandFactoryX> factory;

 private:
  fs::path root_;
};

void CalendarMonthOver200Maps(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.factory) {
    state.SkipWithError("no map access");
    return;
  }
  for (int map = 0; map < kMaps; ++map) {
    if (!MapAccess::ExecuteMapCommand(folder.factory->GetMapCommands()->AddMap(L"Site" + std::to_wstring(map), L"S"))) {
      state.SkipWithError("a map could not be made");
      return;
    }
    folder.AddPoint(L"P1");
  }
  const HelpScreens::ModifiedMapQuery query = HelpScreens::MapDatabaseQuery();
  const HelpScreens::CalendarDays::Grid grid = HelpScreens::CalendarDays::MonthGrid({2013, 9, 1});
  for (auto _ : state) {
    int marked = 0;
    for (const HelpScreens::CalendarDate& day : grid) {
      const HelpScreens::DayBounds bounds = HelpScreens::CalendarDays::LocalDayBounds(day);
      marked += query(bounds.from, bounds.to) ? 1 : 0;
    }
    benchmark::DoNotOptimize(marked);
  }
}
BENCHMARK(CalendarMonthOver200Maps)->Unit(benchmark::kMillisecond);

// The listing and the read of each resource, as the images list fills its rows.
void ImagesListOf5000Resources(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.factory || !MapAccess::ExecuteMapCommand(folder.factory->GetMapCommands()->AddMap(L"Site", L"S"))) {
    state.SkipWithError("no map");
    return;
  }
  const fs::path pictures = folder.Root() / "pictures";
  fs::create_directories(pictures);
  auto* resources = folder.factory->GetResourceCommands();
  for (int image = 0; image < kImages; ++image) {
    const fs::path file = pictures / ("IMG_" + std::to_string(image) + ".jpg");
    std::ofstream(file) << "jpg";
    const uuid point = folder.AddPoint(L"P" + std::to_wstring(image));
    MapAccess::ExecuteMapCommand(resources->AddPendingResource(file.wstring(), Images::ImagesScreen::kImageResourceType, 1));
    MapAccess::ExecuteMapCommand(resources->AttachPendingResources(ToGuid(point), true));
  }
  ShapesFilterCriteria filter;
  filter.objectType = Images::ImagesScreen::kImageResourceType;
  for (auto _ : state) {
    boost::shared_ptr<std::vector<ResourceObject>> listed;
    MapAccess::ExecuteMapCommand(resources->ReadResources(filter, &listed));
    std::size_t rows = 0;
    if (listed) {
      for (const auto& resource : *listed) {
        ResourceObject read;
        if (Commands::ReadResource(ToGuid(resource.ID.Value), read) && !read.Path.Value.empty())
          benchmark::DoNotOptimize(Images::DisplayName(read.Path.Value));
        ++rows;
      }
    }
    state.counters["rows"] = static_cast<double>(rows);
  }
}
BENCHMARK(ImagesListOf5000Resources)->Unit(benchmark::kMillisecond);

}  // namespace
