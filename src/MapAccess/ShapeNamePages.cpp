/*
 * Lists the current map's shapes through one command class that serves two reads. Whichever output
 * pointer is set decides the query: the id read selects identifiers without a limit, the page read
 * adds names, LIMIT and OFFSET. Both public functions clear the caller's vector and hand the
 * command to ExecuteMapCommand. The command writes straight into that vector, so the vector must
 * outlive the run.
 */
#include "MapAccess/ShapeNamePages.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/ShapeListFilter.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/Statement.h"

namespace {

using _MapAnticorruptionLayer_::ShapesFilterCriteria;
using _MapAnticorruptionLayer_::SqlStore::FromStore;
using _MapAnticorruptionLayer_::SqlStore::GetMapsDbManager;

// One query over the current map's shape table; `page` adds LIMIT and OFFSET, bound after the
// filter's own parameters.
class ShapeListQueryCommand : public _MapAnticorruptionLayer_::MapCommandBase {
 public:
  // Exactly one of ids and rows is expected to be non-null; first and count matter only with rows.
  ShapeListQueryCommand(const ShapesFilterCriteria& criteria, int first, int count,
                        std::vector<boost::uuids::uuid>* ids, std::vector<MapAccess::ShapeNameRow>* rows)
      : criteria_(criteria), first_(first), count_(count), ids_(ids), rows_(rows) {}

  bool Execute() override {
    if (ids_) ids_->clear();
    if (rows_) rows_->clear();
    auto store = GetMapsDbManager();
    if (!store || !store->CurrentMap().IsOpen() || !MapAccess::CanReadShapeNamesByPage(criteria_)) return false;
    // The id read passes 0 and 0 and ignores both, so the range applies to pages alone.
    if (rows_ && (first_ < 0 || count_ < 0)) return false;
    // An empty page succeeds without a query, but only after the checks on the map and the
    // criteria.
    if (rows_ && count_ == 0) return true;
    MapsDb::MapDb& map = store->CurrentMap();
    if (!criteria_.currentMapOnly) {
      // Every map's list is merged in memory when several maps hold such objects; with the
      // current map the only one, its list is the whole list.
      std::vector<std::wstring> holders;
      // A search across maps goes on only if the current map is the sole holder: no holder gives
      // an empty list and success, while two holders, or one other map, give false.
      if (store->General().ReadMapNamesOfObjectType(holders, criteria_.objectType) != MapsDb::Result::Ok) return false;
      if (holders.empty()) return true;
      if (holders.size() != 1 || holders.front() != map.Name()) return false;
    }
    MapsDb::ShapeListFilter filter = _MapAnticorruptionLayer_::SqlStore::BuildShapeListFilter(criteria_, true);
    // The whole read lists nothing when no layer is chosen.
    if (filter.layerFilterOn && filter.layerMask == 0) return true;
    std::string condition;
    // An empty condition would leave WHERE directly before ORDER BY, which is not valid SQL.
    if (filter.BuildText(condition) != MapsDb::Result::Ok || condition.empty()) return false;
    std::string sql = rows_ ? "SELECT o.ID,o.Name FROM GeometryObjects AS o " : "SELECT o.ID FROM GeometryObjects AS o ";
    if (filter.JoinsLayers()) sql += "LEFT JOIN Layers AS l ON o.Layer=l.ID";
    sql += " WHERE" + condition + " ORDER BY ";
    if (filter.sortKey == MapsDb::SortColumn::Name) sql += "o.Name,";
    if (filter.sortKey == MapsDb::SortColumn::CTime) sql += "o.CTime,";
    // The row id breaks ties between equal names or times. Without it, rows with equal keys could
    // change places between two page queries and be shown twice or skipped.
    sql += "o.rowid";
    // The two page parameters are numbered after the filter's own, and never below 2. With a last
    // filter index of 4, LIMIT is ?5 and OFFSET ?6; with 0 or 1 they are ?2 and ?3.
    const int limitIndex = std::max(filter.LastParamIndex(), 1) + 1;
    if (rows_) sql += " LIMIT ?" + std::to_string(limitIndex) + " OFFSET ?" + std::to_string(limitIndex + 1);

    MapsDb::Statement s;
    if (s.Prepare(map.Statements(), sql, map.LastSqliteSlot()) != MapsDb::Result::Ok ||
        filter.Bind(s) != MapsDb::Result::Ok)
      return false;
    if (rows_ && (!s.BindInt(limitIndex, count_) || !s.BindInt(limitIndex + 1, first_))) return false;
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) {
      const boost::uuids::uuid id = FromStore(s.ColumnGuid(0));
      if (rows_) {
        rows_->push_back(MapAccess::ShapeNameRow{id, s.ColumnText(1)});
      } else {
        ids_->push_back(id);
      }
    }
    // Ending on anything but SQLITE_DONE is a failure; rows read before it stay in the vector, so
    // the caller must check the result.
    return step == SQLITE_DONE;
  }

 private:
  const ShapesFilterCriteria criteria_;
  const int first_;
  const int count_;
  std::vector<boost::uuids::uuid>* ids_;
  std::vector<MapAccess::ShapeNameRow>* rows_;
};

}  // namespace

namespace MapAccess {

bool CanReadShapeNamesByPage(const ShapesFilterCriteria& criteria) {
  return criteria.objectType != 0 && MapsDb::IsIndexedShapeType(criteria.objectType) &&
         MapsDb::IsShapeTable(MapsDb::TableOfType(criteria.objectType));
}

bool ReadShapeIdsInListOrder(const ShapesFilterCriteria& criteria, std::vector<boost::uuids::uuid>& ids) {
  ids.clear();
  return ExecuteMapCommand(boost::make_shared<ShapeListQueryCommand>(criteria, 0, 0, &ids, nullptr));
}

bool ReadShapeNamePage(const ShapesFilterCriteria& criteria, int first, int count, std::vector<ShapeNameRow>& rows) {
  rows.clear();
  return ExecuteMapCommand(boost::make_shared<ShapeListQueryCommand>(criteria, first, count, nullptr, &rows));
}

}  // namespace MapAccess
