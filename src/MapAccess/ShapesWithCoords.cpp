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

class ReadShapesWithCoordsCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  ReadShapesWithCoordsCommand(const ShapesFilterCriteria& criteria, std::vector<ShapeObject>* shapes)
      : criteria_(criteria), shapes_(shapes) {}

  void SetContext(_Map_Domain_Model_::MapDomainInfo* context) override { context_ = context; }

  bool Execute() override {
    shapes_->clear();
    auto store = GetStoreWithCurrentMap(context_);
    if (!store || !criteria_.CurrentMapOnly ||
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
    std::string sql = "SELECT o.*,c.* " + from + "LEFT JOIN Coords AS c ON c.GeomObjID=o.ID WHERE" + condition +
                      " ORDER BY ";
    if (filter.sortKey == MapsDb::SortColumn::Name) sql += "o.Name,";
    if (filter.sortKey == MapsDb::SortColumn::CTime) sql += "o.CTime,";
    sql += "o.rowid,c.CTime,c.rowid";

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
        header.Clear();
        MapsDb::MapDb::ReadShapeColumns(s, header);
        shape = &shapes_->emplace_back();
        _MapAnticorruptionLayer_::SqlStore::RecordToObject(header, *shape);
        current = id;
        any = true;
      }
      // A stored coordinate's identifier is never NULL.
      if (s.ColumnIsNull(MapsDb::MapDb::kShapeColumnCount)) continue;
      coordinate.Clear();
      MapsDb::MapDb::ReadCoordinateColumns(s, coordinate, MapsDb::MapDb::kShapeColumnCount);
      _MapAnticorruptionLayer_::SqlStore::RecordToObject(coordinate, shape->Coords.Value.emplace_back());
    }
    if (step == SQLITE_DONE) return true;
    shapes_->clear();
    return false;
  }

 private:
  const ShapesFilterCriteria criteria_;
  std::vector<ShapeObject>* shapes_;
  _Map_Domain_Model_::MapDomainInfo* context_ = nullptr;
};

}  // namespace

namespace MapAccess {

bool ReadShapesWithCoords(const ShapesFilterCriteria& criteria, std::vector<ShapeObject>& shapes) {
  shapes.clear();
  return ExecuteMapCommand(boost::make_shared<ReadShapesWithCoordsCommand>(criteria, &shapes));
}

}  // namespace MapAccess
