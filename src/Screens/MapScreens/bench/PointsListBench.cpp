// The points list's read of a 10 000-point map: the whole records once, as the list reads them
// between "Reading database..." and the first rows, and names and ids alone beside it. Then the
// map access's page query (the ids in list order once and the first page of names, and a page
// further down), which the list no longer uses.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "GuiKit/Values/CGUIRowProviderTableModel.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeNamePages.h"
#include "MapAccess/SqlStore/SqlStoreGroups.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// Size of the generated map, and the count that the reads are checked against.
constexpr int kPoints = 10000;

// Builds the map in its constructor and takes it down in its destructor. The environment is
// changed for the whole process, so one instance has to serve all the benchmarks.
struct PointMap {
  PointMap() {
    // The process id keeps runs at the same time in separate folders; a leftover folder under a
    // reused id is removed first.
    folder = fs::temp_directory_path() / ("pointslist_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("YQ_DEVICE_ROOT", (folder / "device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (folder / "data").c_str(), 1);
    ::setenv("YQ_REGISTRY_FILE", (folder / "registry.txt").c_str(), 1);
    // The variables above have to be set before these two calls, so that the roots and paths are
    // taken from the temporary folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The program's start-up of the map access, so that the paged read runs as the list runs it.
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    MapAccess::ExecuteMapCommand(MapAccess::GetMapCommandFactory()->GetMapCommands()->AddMap(L"Bench", L"B"));
    store = MapsDb::MapsStoreHolder::Get();
    MapsDb::MapDb& map = store->CurrentMap();
    MapsDb::MapsDbLayerRecord layer;
    map.GetLayerByNumber(layer, 0);
    // One transaction spans all the inserts, so the points are not committed one by one.
    map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(1);
      // The names have no leading zeros, so plain text order differs from insertion order: "P10"
      // comes before "P2".
      shape.SetName(L"P" + std::to_wstring(i));
      shape.layer = layer.ID();
      MapsDb::MapsDbCoordRecord c;
      c.SetType(4);
      c.r = {47.0 + i * 1e-6, 8.0, 500.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    map.CommitTransaction();
  }
  // The order matters: this object's hold on the store goes first, then the map access is closed
  // and the holder emptied, and the folder is deleted last, once its users are gone.
  ~PointMap() {
    store.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
  std::shared_ptr<MapsDb::MapsStore> store;
};

// The map is built on the first call and lives until the program exits. Benchmarks call this
// before their timed loop, so that the 10 000 inserts are not measured.
PointMap& Map() {
  static PointMap map;
  return map;
}

// The object type matches the type given to the generated shapes; with another value the count
// checks would fail.
ShapesFilterCriteria ListCriteria() {
  ShapesFilterCriteria criteria;
  criteria.objectType = 1;
  criteria.currentMapOnly = false;
  criteria.sortMode = 1;
  return criteria;
}

// Times the read together with the filling of a one-column table, and the release of both, since
// shapes and rows are local to the iteration. The flag switches all three optional parts of the
// read at once.
void ReadList(benchmark::State& state, bool everything) {
  Map();
  SqlStore::ShapeCommands group;
  const ShapesFilterCriteria criteria = ListCriteria();
  for (auto _ : state) {
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    // Execute has to come first, as it fills the pointer tested after it. A short read counts as a
    // failure, so a partial list never yields a good time.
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

// The names of a page, as a paged table model asks for them.
class PageProvider : public IGUIRowProvider {
 public:
  PageProvider(const ShapesFilterCriteria& criteria, int rows) : criteria_(criteria), rows_(rows) {}
  int GetRowCount() const override { return rows_; }
  // Appends to the caller's rows without clearing them, and leaves them untouched when the read
  // fails. A page shorter than asked for still returns true.
  bool ReadRows(int first, int count, std::vector<Row>& rows) override {
    std::vector<MapAccess::ShapeNameRow> page;
    if (!MapAccess::ReadShapeNamePage(criteria_, first, count, page)) return false;
    for (const MapAccess::ShapeNameRow& entry : page) {
      Row row;
      row.push_back(std::make_unique<CKP4ModelItemText>(eC_String(entry.name)));
      rows.push_back(std::move(row));
    }
    return true;
  }

 private:
  ShapesFilterCriteria criteria_;
  int rows_;
};


// Ten shown rows starting at a multiple of 50 fit into one block of this size, for example rows 50
// to 59 within 50 to 99.
constexpr int kRowsPerRead = 50;
constexpr int kRowsShown = 10;

bool ReadShown(const CGUITableModel& rows, int first) {
  for (int row = first; row < first + kRowsShown; ++row)
    if (rows.GetItem(row, 0) == nullptr) return false;
  return true;
}

// The ids supply only the row count here. The model is new in each iteration, so no names carry
// over from the one before.
void BM_PointsListFirstRowsPaged(benchmark::State& state) {
  Map();
  const ShapesFilterCriteria criteria = ListCriteria();
  for (auto _ : state) {
    std::vector<boost::uuids::uuid> ids;
    if (!MapAccess::ReadShapeIdsInListOrder(criteria, ids) || ids.size() != static_cast<std::size_t>(kPoints)) {
      state.SkipWithError("ids not read");
      break;
    }
    CGUIRowProviderTableModel rows(std::make_shared<PageProvider>(criteria, static_cast<int>(ids.size())), kRowsPerRead);
    rows.AddColumn(eC_String(L"Names"));
    if (!ReadShown(rows, 0)) {
      state.SkipWithError("first page not read");
      break;
    }
  }
}

void BM_PointsListPageScroll(benchmark::State& state) {
  Map();
  CGUIRowProviderTableModel rows(std::make_shared<PageProvider>(ListCriteria(), kPoints), kRowsPerRead);
  rows.AddColumn(eC_String(L"Names"));
  // The first read is at row 50, not 0. The offset climbs to 9900 and then wraps, as 9950 % 9950
  // is 0, so the last shown row is at most 9909 and offsets repeat after 199 iterations.
  int first = 0;
  for (auto _ : state) {
    // A page never read before: each scroll asks the map.
    first = (first + kRowsPerRead) % (kPoints - kRowsPerRead);
    rows.Refresh();
    if (!ReadShown(rows, first)) {
      state.SkipWithError("page not read");
      break;
    }
  }
}

// This and the next share all their code but the flag, so their difference is the cost of the
// optional parts.
void BM_PointsListNamesOnly(benchmark::State& state) { ReadList(state, false); }
void BM_PointsListWholeRecords(benchmark::State& state) { ReadList(state, true); }
BENCHMARK(BM_PointsListFirstRowsPaged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsListPageScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsListNamesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointsListWholeRecords)->Unit(benchmark::kMillisecond);

}  // namespace
