#include "MapAccess/ShapesWithCoords.h"

#include <algorithm>
#include <cstdint>

#include <boost/make_shared.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapAccess/ShapeNamePages.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/ShapeListFilter.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/Statement.h"

namespace {

using _MapAnticorruptionLayer_::ShapeObject;
using _MapAnticorruptionLayer_::ShapesFilterCriteria;
using _MapAnticorruptionLayer_::SqlStore::GetStoreWithCurrentMap;

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::SqlStore::FromStore;

// The columns of the positions read, in the order DecodePositionRow takes them.
constexpr const char* kPositionColumns =
    "o.ID,o.Name,o.CTime,o.OType,o.Layer,c.ID,c.CTime,c.GeomObjID,c.CoordsType,c.CoordSysID,c.DataType,c.R1,c.R2,c.R3 ";
constexpr int kPositionShapeColumns = 5;

void DecodePositionShape(const MapsDb::Statement& s, ShapeObject& shape) {
  MapsDb::MapsDbShapeRecord header;
  header.SetID(s.ColumnGuid(0));
  header.SetName(s.ColumnText(1));
  header.SetCTime(s.ColumnDouble(2));
  header.SetType(static_cast<int>(s.ColumnInt(3)));
  if (!header.ID().IsNil()) shape.ID.Load(FromStore(header.ID()));
  shape.Name.Load(header.Name());
  shape.CTime.Load(header.CTime());
  shape.OType.Load(static_cast<_DB_Specs_::EMapObjectType>(header.Type()));
  shape.Layer.Load(FromStore(s.ColumnGuid(4)));
}

void DecodePositionRecord(const MapsDb::Statement& s, CoordObject& o) {
  constexpr int first = kPositionShapeColumns;
  // Through the record's setters, so the values are checked as in the whole record's read.
  MapsDb::MapsDbCoordRecord r;
  r.SetID(s.ColumnGuid(first));
  r.SetCTime(s.ColumnDouble(first + 1));
  r.SetCoordsType(static_cast<int>(s.ColumnInt(first + 3)));
  r.SetDataType(static_cast<int>(s.ColumnInt(first + 5)));
  if (!r.ID().IsNil()) o.ID.Load(FromStore(r.ID()));
  o.CTime.Load(r.CTime());
  o.GeomObjID.Load(FromStore(s.ColumnGuid(first + 2)));
  o.CoordsType.Load(static_cast<decltype(o.CoordsType.Value)>(r.CoordsType()));
  o.CoordSysID.Load(FromStore(s.ColumnGuid(first + 4)));
  o.DataType.Load(static_cast<decltype(o.DataType.Value)>(r.DataType()));
  o.R1.Load(s.ColumnDouble(first + 6));
  o.R2.Load(s.ColumnDouble(first + 7));
  o.R3.Load(s.ColumnDouble(first + 8));
}

class ReadShapesWithCoordsCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  ReadShapesWithCoordsCommand(const ShapesFilterCriteria& criteria, std::vector<ShapeObject>* shapes,
                              bool positionsOnly)
      : criteria_(criteria), shapes_(shapes), positionsOnly_(positionsOnly) {}

  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

  bool Execute() override {
    shapes_->clear();
    auto store = GetStoreWithCurrentMap(context_);
    if (!store || !criteria_.currentMapOnly ||
        !MapAccess::CanReadShapeNamesByPage(criteria_))
      return false;
    MapsDb::MapDb& map = store->CurrentMap();
    MapsDb::ShapeListFilter filter = _MapAnticorruptionLayer_::SqlStore::BuildShapeListFilter(criteria_, true);
    // The whole read lists nothing when no layer is chosen.
    if (filter.layerFilterOn && filter.layerMask == 0) return true;
    std::string condition;
    if (filter.BuildText(condition) != MapsDb::Result::Ok || condition.empty()) return false;
    std::string from = "FROM GeometryObjects AS o ";
    if (filter.JoinsLayers()) from += "LEFT JOIN Layers AS l ON o.Layer=l.ID ";
    // The list is made to size first: growing it would copy every shape with its records.
    {
      MapsDb::Statement count;
      if (count.Prepare(map.Statements(), "SELECT COUNT(*) " + from + "WHERE" + condition, map.LastSqliteSlot()) !=
              MapsDb::Result::Ok ||
          filter.Bind(count) != MapsDb::Result::Ok || count.Step() != SQLITE_ROW)
        return false;
      shapes_->reserve(static_cast<std::size_t>(std::max<std::int64_t>(count.ColumnInt(0), 0)));
    }
    // In the order the file's indices give without a sort (a type's shapes in row order, each
    // shape's records by time); the list order by name or time is made here afterwards. SQLite
    // sorting the joined rows would carry every column of every record through its sorter.
    const std::string sql = std::string("SELECT ") + (positionsOnly_ ? kPositionColumns : "o.*,c.* ") + from +
                            "LEFT JOIN Coords AS c ON c.GeomObjID=o.ID WHERE" + condition +
                            " ORDER BY o.rowid,c.CTime,c.rowid";

    MapsDb::Statement s;
    if (s.Prepare(map.Statements(), sql, map.LastSqliteSlot()) != MapsDb::Result::Ok ||
        filter.Bind(s) != MapsDb::Result::Ok)
      return false;
    // One row per coordinate record (one row of NULLs for a shape without any); the rows of one
    // shape follow each other. Each record is decoded into its place in the list.
    MapsDb::Guid current;
    bool any = false;
    MapsDb::MapsDbShapeRecord header;
    MapsDb::MapsDbCoordRecord coordinate;
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) {
      ShapeObject* shape = any ? &shapes_->back() : nullptr;
      const MapsDb::Guid id = s.ColumnGuid(0);
      if (!any || !(id == current)) {
        shape = &shapes_->emplace_back();
        if (positionsOnly_) {
          DecodePositionShape(s, *shape);
        } else {
          header.Clear();
          MapsDb::MapDb::ReadShapeColumns(s, header);
          _MapAnticorruptionLayer_::SqlStore::RecordToObject(header, *shape);
        }
        current = id;
        any = true;
      }
      // A stored coordinate's identifier is never NULL.
      if (positionsOnly_) {
        if (s.ColumnIsNull(kPositionShapeColumns)) continue;
        DecodePositionRecord(s, shape->Coords.Value.emplace_back());
        continue;
      }
      if (s.ColumnIsNull(MapsDb::MapDb::kShapeColumnCount)) continue;
      coordinate.Clear();
      MapsDb::MapDb::ReadCoordinateColumns(s, coordinate, MapsDb::MapDb::kShapeColumnCount);
      _MapAnticorruptionLayer_::SqlStore::RecordToObject(coordinate, shape->Coords.Value.emplace_back());
    }
    if (step != SQLITE_DONE) {
      shapes_->clear();
      return false;
    }
    PutInListOrder(filter.sortKey);
    return true;
  }

 private:
  // By name or by time, shapes of the same key in row order (as ORDER BY <key>, rowid gives):
  // names compare by code point, as the file's binary collation compares their UTF-8 text.
  void PutInListOrder(int sortKey) {
    const bool byName = sortKey == MapsDb::SortColumn::Name;
    if (!byName && sortKey != MapsDb::SortColumn::CTime) return;
    std::vector<std::size_t> order(shapes_->size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::vector<ShapeObject>& shapes = *shapes_;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return byName ? shapes[a].Name.Value < shapes[b].Name.Value
                    : shapes[a].CTime.Value < shapes[b].CTime.Value;
    });
    std::vector<ShapeObject> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move((*shapes_)[i]));
    shapes_->swap(sorted);
  }

  const ShapesFilterCriteria criteria_;
  std::vector<ShapeObject>* shapes_;
  const bool positionsOnly_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

}  // namespace

namespace MapAccess {

bool ReadShapesWithCoords(const ShapesFilterCriteria& criteria, std::vector<ShapeObject>& shapes) {
  shapes.clear();
  return ExecuteMapCommand(boost::make_shared<ReadShapesWithCoordsCommand>(criteria, &shapes, false));
}

bool ReadShapePositions(const ShapesFilterCriteria& criteria, std::vector<ShapeObject>& shapes) {
  shapes.clear();
  return ExecuteMapCommand(boost::make_shared<ReadShapesWithCoordsCommand>(criteria, &shapes, true));
}

}  // namespace MapAccess
