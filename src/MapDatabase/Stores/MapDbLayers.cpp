// Layers of the map and their styles.
#include <optional>

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace {

// Insert and update share these parameter numbers. The update's text has no ?3, so withTime is
// false there and the stored creation time stays as it was.
bool BindLayer(Statement& s, const MapsDbLayerRecord& l, bool withTime) {
  return s.BindGuidOrNull(1, l.ID()) && s.BindText(2, l.Name()) &&
         (!withTime || s.BindDouble(3, l.CTime())) && s.BindGuidOrNull(4, l.mapId) &&
         s.BindInt(5, l.layerNum) && s.BindInt(6, l.LayerType()) && s.BindInt(7, l.state) &&
         s.BindGuidOrNull(8, l.StyleID()) && s.BindGuidOrNull(9, l.coordSysId);
}

bool BindStyle(Statement& s, const MapsDbStyleRecord& st) {
  return s.BindGuidOrNull(1, st.ID()) && s.BindText(2, st.Name()) && s.BindText(3, st.Font()) &&
         s.BindText(4, st.Line()) && s.BindInt(5, static_cast<std::int32_t>(st.color.value)) &&
         s.BindInt(6, st.flags);
}

}  // namespace

// Fills in a missing map, ID and time, then makes sure the coordinate system and the style exist
// before inserting the row. A layer that names another map is refused before anything is written.
int MapDb::AddLayer(MapsDbLayerRecord& layer, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  if (layer.mapId.IsNil()) layer.mapId = MapId();
  if (layer.mapId != MapId()) return Result::BadArgument;
  if (layer.ID().IsNil()) layer.NewID();
  if (layer.CTime() == 0.0) layer.SetTimeNow();

  // Without its own transaction the layer is one write of the caller's: a default style made
  // for it stays when the layer's row is refused, as the caller's own rollback decides.
  std::optional<WriteScope> scope;
  // Opened before the lookups, so that the checks, a default style and the layer's row belong to
  // one transaction.
  if (useTransaction) {
    scope.emplace(*this, true);
    if (scope->Started() != Result::Ok) return scope->Started();
  }
  MapsDbCoordSysRecord coordSys;
  int rc = GetCoordSys(coordSys, layer.coordSysId);
  // Either code means that the row is not there. The caller gets a code that names what the layer
  // lacks, here and for the style below; other failures pass through unchanged.
  if (rc == Result::NotFound || rc == Result::RowMissing) return Result::CoordSysMissing;
  if (rc != Result::Ok) return rc;
  if (!layer.StyleID().IsNil()) {
    MapsDbStyleRecord style;
    rc = GetStyle(style, layer.StyleID());
    if (rc == Result::NotFound || rc == Result::RowMissing) return Result::StyleMissing;
    if (rc != Result::Ok) return rc;
  } else {
    MapsDbStyleRecord style;
    style.SetDefaults();
    rc = AddStyle(style);
    if (rc != Result::Ok) return rc;
    // The ID is taken only after AddStyle, which gives the style a new one if it has none, and
    // before BindLayer, which writes it into the layer's row.
    layer.SetStyleID(&style.ID());
  }
  std::string sql;
  rc = BuildInsertStatement(sql, 64, "Layers", 9, kInsertPlain);
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !BindLayer(s, layer, true)) {
    return Result::SqliteFailed;
  }
  rc = s.StepDone();
  if (rc != Result::Ok) return rc;
  s.Finalize();
  return scope ? scope->Commit() : Result::Ok;
}

// Rewrites every column but ID and CTime. Unlike AddLayer it looks up neither the style nor the
// coordinate system and fills nothing in, so the record must be complete, best read with GetLayer
// first.
int MapDb::UpdateLayer(const MapsDbLayerRecord& layer) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(),
                "UPDATE Layers SET "
                "Name=?2,MapID=?4,LayerNum=?5,LayerType=?6,State=?7,StyleID=?8,CoordSysID=?9 WHERE "
                "ID=?1",
                LastSqliteSlot()) != Result::Ok ||
      !BindLayer(s, layer, false)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// Takes one step per call and answers NotFound after the last row. The layer is cleared only once
// a row is there, so at the end it still holds the previous one.
int MapDb::ReadLayerRow(Statement& s, MapsDbLayerRecord& layer) {
  if (!s.IsOpen()) return Result::BadArgument;
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  layer.Clear();
  layer.SetID(s.ColumnGuid(0));
  layer.SetName(s.ColumnText(1));
  layer.SetCTime(s.ColumnDouble(2));
  layer.mapId = s.ColumnGuid(3);
  layer.layerNum = static_cast<int>(s.ColumnInt(4));
  layer.SetLayerType(static_cast<int>(s.ColumnInt(5)));
  layer.state = static_cast<int>(s.ColumnInt(6));
  const Guid style = s.ColumnGuid(7);
  layer.SetStyleID(&style);
  layer.coordSysId = s.ColumnGuid(8);
  return Result::Ok;
}

int MapDb::GetLayer(MapsDbLayerRecord& layer, const Guid& id) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM Layers WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, id)) {
    return Result::SqliteFailed;
  }
  return ReadLayerRow(s, layer);
}

// Reads a single row in no set order: if several layers share the number, which of them is
// returned is left to SQLite.
int MapDb::GetLayerByNumber(MapsDbLayerRecord& layer, int number) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM Layers WHERE LayerNum =?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindInt(1, number)) {
    return Result::SqliteFailed;
  }
  return ReadLayerRow(s, layer);
}

// Leaves the holder standing at the first layer, already read into the record; ReadLayerRow then
// gives the next ones by rising LayerNum. With no layers the answer is NotFound.
int MapDb::OpenLayers(Statement& holder, MapsDbLayerRecord& layer, bool typeOneOnly) {
  if (!IsOpen()) return Result::NotOpen;
  holder.Finalize();
  std::string sql;
  const int rc =
      typeOneOnly
          ? JoinSql(sql, 64, {"SELECT * FROM", "Layers", "WHERE LayerType=?1", "ORDER BY", "LayerNum"})
          : JoinSql(sql, 64, {"SELECT * FROM", "Layers", "ORDER BY", "LayerNum"});
  if (rc != Result::Ok) return rc;
  if (holder.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  if (typeOneOnly && !holder.BindInt(1, 1)) {
    holder.Finalize();
    return Result::SqliteFailed;
  }
  return ReadLayerRow(holder, layer);
}

// Starts the walk over the layers again from the first one. A cursor of another kind is refused
// and left as it is, while a nil holder gets a new cursor.
int MapDb::OpenLayersCursor(CursorHolder& cursor, MapsDbLayerRecord& layer, bool typeOneOnly) {
  const int filter = typeOneOnly ? 1 : 0;
  if (cursor) {
    if (cursor->Kind() != CursorKind::Layers) return Result::BadArgument;
    // The filter is part of the SQL text, so the prepared query serves again only for the same
    // one. A cursor opened for type one has filter 1; asked for all layers (0), it is closed and
    // prepared anew.
    if (cursor->IsOpen() && cursor->filter == filter) {
      if (cursor->Reset() != Result::Ok) return Result::SqliteFailed;
      return ReadLayerRow(cursor->Query(), layer);
    }
    cursor->Close();
  } else {
    cursor = std::make_unique<StatementCursor>(CursorKind::Layers);
  }
  cursor->filter = filter;
  return OpenLayers(cursor->Query(), layer, typeOneOnly);
}

// The cursor must have been opened by OpenLayersCursor; one whose query is closed gets BadArgument
// from ReadLayerRow.
int MapDb::NextLayer(StatementCursor* cursor, MapsDbLayerRecord& layer) {
  if (cursor == nullptr || cursor->Kind() != CursorKind::Layers) return Result::BadArgument;
  return ReadLayerRow(cursor->Query(), layer);
}

int MapDb::GetLayers(std::vector<MapsDbLayerRecord>& list, bool typeOneOnly) {
  if (!IsOpen()) return Result::NotOpen;
  list.clear();
  Statement s;
  MapsDbLayerRecord layer;
  int rc = OpenLayers(s, layer, typeOneOnly);
  while (rc == Result::Ok) {
    list.push_back(layer);
    rc = ReadLayerRow(s, layer);
  }
  // NotFound is how the loop normally ends. Two layers give Ok, Ok, NotFound and so a success,
  // while a query without any layer passes NotFound on to the caller.
  if (rc == Result::NotFound && !list.empty()) return Result::Ok;
  return rc;
}

int MapDb::GetLayerCoordSystem(const Guid& layerId, Guid& coordSysId) {
  if (!IsOpen()) return Result::NotOpen;
  // Cleared before the query, so a layer that is not found leaves a nil ID and not the caller's
  // old value.
  coordSysId = Guid{};
  Statement s;
  if (s.Prepare(Statements(), "SELECT CoordSysID FROM Layers WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, layerId)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  coordSysId = s.ColumnGuid(0);
  return Result::Ok;
}

int MapDb::AddStyle(MapsDbStyleRecord& style) {
  if (!IsOpen()) return Result::NotOpen;
  if (style.ID().IsNil()) style.NewID();
  std::string sql;
  const int rc = BuildInsertStatement(sql, 64, "Styles", 6, kInsertPlain);
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !BindStyle(s, style))
    return Result::SqliteFailed;
  return s.StepDone();
}

int MapDb::UpdateStyle(MapsDbStyleRecord& style) {
  if (!IsOpen()) return Result::NotOpen;
  if (style.ID().IsNil()) style.NewID();
  Statement s;
  if (s.Prepare(Statements(), "UPDATE Styles SET Name=?2,Font=?3,Line=?4,Color=?5,Flags=?6 WHERE ID=?1",
                LastSqliteSlot()) != Result::Ok ||
      !BindStyle(s, style)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// The record takes the requested ID before the query runs. When no such style is found, its other
// fields keep what they held.
int MapDb::GetStyle(MapsDbStyleRecord& style, const Guid& id) {
  if (!IsOpen()) return Result::NotOpen;
  style.SetID(id);
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM Styles WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, id)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  style.SetName(s.ColumnText(1));
  style.SetFont(s.ColumnText(2));
  style.SetLineText(s.ColumnText(3));
  // BindStyle stores the colour as a signed number, and this cast restores the same 32 bits:
  // 4278190080 is stored as -16777216 and comes back as 4278190080.
  style.color.value = static_cast<std::uint32_t>(s.ColumnInt(4));
  style.flags = static_cast<int>(s.ColumnInt(5));
  style.SetID(id);
  return Result::Ok;
}

}  // namespace MapsDb
