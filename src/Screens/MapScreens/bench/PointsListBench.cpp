// The points list's read of a 10 000-point map: the names and ids of the points in list order
// (no coordinates, members or attributes) and the rows built from them, which is what stands
// between "Reading database..." and the first rows; beside it the same read with everything, as
// the list would cost if it asked for all the record.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/SqlStore/SqlStoreGroups.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

constexpr int kPoints = 10000;

struct PointMap {
  PointMap() {
    folder = fs::temp_directory_path() / ("pointslist_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    store = std::make_shared<MapsDb::MapsStore>();
    store->OpenAtDataFolder(Util::Utf8ToWide(folder.string()));
    store->CreateCurrentMap(L"Bench");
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
      c.SetType(4);
      c.r = {47.0 + i * 1e-6, 8.0, 500.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    map.CommitTransaction();
    MapsDb::MapsStoreHolder::Set(store);
  }
  ~PointMap() {
    MapsDb::MapsStoreHolder::Set(nullptr);
    store.reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::shared_ptr<MapsDb::MapsStore> store;
};

PointMap& Map() {
  static PointMap map;
  return map;
}

void ReadList(benchmark::State& state, bool everything) {
  Map();
  SqlStore::ShapeCommands group;
  ShapesFilterCriteria criteria;
  criteria.ObjectType = 1;
  criteria.CurrentMapOnly = true;
  criteria.Ordering = 1;
  for (auto _ : state) {
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    if (!group.ReadShapes(&shapes, criteria, everything, everything, everything)->Execute() || !shapes ||
        shapes->size() != static_cast<std::size_t>(kPoints)) {
      state.SkipWithError("read failed");
      break;
    }
    CGUITableModel rows;
    rows.AddColumn(eC_String(L"Names"));
    for (const ShapeObject& shape : *shapes) {
      const int row = rows.AddRow();
      auto* item = new CKP4ModelItemText(eC_String(shape.Name.Value));
      item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<GUID>(ToGuid(shape.ID.Value))));
      rows.SetItem(row, 0, item);
    }
    benchmark::DoNotOptimize(rows.GetNumberOfRows());
  }
}

void BM_PointsListNamesOnly(benchmark::State& state) { ReadList(state, false); }
void BM_PointsListWholeRecords(benchmark::State& state) { ReadList(state, true); }
BENCHMARK(BM_PointsListNamesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsListWholeRecords)->Unit(benchmark::kMillisecond);

}  // namespace
