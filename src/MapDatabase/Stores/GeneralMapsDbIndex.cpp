// The general database's index of every map's objects (table Objects), its resource folders and
// the map opened last.
#include <cstring>
#include <filesystem>
#include <system_error>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

// Counted in wide characters of the whole path: CreateStandardFolders accepts 259 and answers
// TooLong at 260.
constexpr std::size_t kMaxFolderPath = 259;
// GetLastOpenedMap and SetLastOpenedMap must use the same key; under a changed key, a name stored
// earlier is no longer found.
constexpr const char* kLastOpenedMap = "LastOpenedMap";

// An unknown kind falls to "$Default" instead of failing, so callers need no error path for it.
const wchar_t* GeneralFolderOfKind(int kind) {
  switch (kind) {
    case ObjectType::RawData:
      return L"$Raw Data";
    case ObjectType::Picture:
      return L"$Pictures";
    case ObjectType::Media:
      return L"$Media";
    default:
      return L"$Default";
  }
}

// The numbers follow the column order of Objects: ID, MapID, Name, OType, CTime and a sixth column
// that the index leaves NULL. The && chain stops at the first bind that fails, and the caller must
// then not step the statement.
bool BindIndexRow(Statement& s, const MapsDbRecord& r, const Guid& mapId) {
  return s.BindGuidOrNull(1, r.ID()) && s.BindGuidOrNull(2, mapId) && s.BindText(3, r.Name()) &&
         s.BindInt(4, r.Type()) && s.BindDouble(5, r.CTime()) && s.BindNull(6);
}

// Every object the maps store writes is indexed by this one statement (BindIndexRow binds all
// its parameters), so its text is made once.
const std::string& IndexInsertText() {
  static const std::string text = [] {
    std::string sql;
    BuildInsertStatement(sql, 64, "Objects", 6, kInsertPlain);
    return sql;
  }();
  return text;
}

// A closed store refuses the BEGIN with "not open"; without one, the delete's own statement is
// what fails, as an SQLite failure.
int ClosedWithoutBegin(bool useTransaction) { return useTransaction ? Result::NotOpen : Result::SqliteFailed; }

}  // namespace

// Any kind gives Ok. With a maps root of "C:/Maps", a picture gives "C:/Maps/$Pictures".
int GeneralMapsDb::GetResourceFolder(int kind, std::wstring& out) const {
  out = Folder() + L"/" + GeneralFolderOfKind(kind);
  return Result::Ok;
}

int GeneralMapsDb::GetResourceFolderIn(int kind, int storePlace, std::wstring& out) const {
  // Cleared before the place is checked, so that BadArgument leaves an empty text and not the
  // caller's former one.
  out.clear();
  const std::wstring root = GetResourceRoot();
  // An unset resource root fails this test and is caught by the next branch, which lists
  // ResourceRoot again for that reason and falls back to the maps root.
  if (storePlace == StorePlace::ResourceRoot && !root.empty()) {
    out = root;
  } else if (storePlace == StorePlace::MapFolder || storePlace == StorePlace::Receiver ||
             storePlace == StorePlace::ResourceRoot) {
    out = Folder();
  } else {
    return Result::BadArgument;
  }
  out += L"/";
  out += GeneralFolderOfKind(kind);
  return Result::Ok;
}

int GeneralMapsDb::CreateStandardFolders(const std::wstring& root) const {
  if (root.empty()) return Result::Ok;
  // The length is checked folder by folder, so TooLong can come after shorter names have already
  // been created.
  for (const std::wstring& sub : SubFolders()) {
    const std::wstring path = root + L"/" + sub;
    if (path.size() > kMaxFolderPath) return Result::TooLong;
    std::error_code ec;
    // create_directory makes only the last level, so root itself must exist. A folder that is
    // already there is no error, and the error_code overload reports through ec instead of
    // throwing.
    fs::create_directory(fs::path(Util::ToHostPathUtf8(path)), ec);
  }
  return Result::Ok;
}

int GeneralMapsDb::AddObjectIndex(const MapsDbRecord& record, const Guid& mapId) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.PrepareFullyBound(Statements(), IndexInsertText(), LastSqliteSlot()) != Result::Ok ||
      !BindIndexRow(s, record, mapId))
    return Result::SqliteFailed;
  return s.StepDone();
}

// The map ID is checked before the store, so a nil map gives BadArgument even when the store is
// closed. AddObjectIndex has no such check. Any record that fails returns before Commit, so the
// list is committed as a whole or not by this call.
int GeneralMapsDb::AddObjectIndexList(const std::vector<MapsDbRecord>& records, const Guid& mapId,
                                      bool useTransaction) {
  if (mapId.IsNil()) return Result::BadArgument;
  if (!IsOpen()) return Result::NotOpen;
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  {
    // The block ends the statement's life before Commit runs. One prepared statement serves the
    // whole list.
    Statement s;
    if (s.PrepareFullyBound(Statements(), IndexInsertText(), LastSqliteSlot()) != Result::Ok)
      return Result::SqliteFailed;
    for (const MapsDbRecord& record : records) {
      if (!BindIndexRow(s, record, mapId)) return Result::SqliteFailed;
      rc = s.StepDone();
      if (rc != Result::Ok) return rc;
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
      // reset must come before the next record's binds.
      if (s.Reset() != Result::Ok) return Result::SqliteFailed;
      s.ClearBindings();
    }
  }
  return scope.Commit();
}

// The row is found by the object's ID alone; mapId is a value to store, not a filter, so passing
// another map moves the object there. An ID without a row changes nothing and is still no SQLite
// error.
int GeneralMapsDb::UpdateObjectIndex(const MapsDbRecord& record, const Guid& mapId) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "UPDATE Objects SET MapID=?2,Name=?3,OType=?4,CTime=?5 WHERE ID=?1",
                LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, record.ID()) || !s.BindGuidOrNull(2, mapId) || !s.BindText(3, record.Name()) ||
      !s.BindInt(4, record.Type()) || !s.BindDouble(5, record.CTime())) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

int GeneralMapsDb::DeleteObjectIndex(const Guid& objectId, const Guid& mapId) {
  if (!IsOpen()) return Result::NotOpen;
  if (objectId.IsNil()) return Result::BadArgument;
  std::string sql;
  // The map condition is present only for a real map ID. Leaving it out is what lets a nil map
  // delete the object's row in whichever map it is.
  const int rc = mapId.IsNil()
                     ? JoinSql(sql, 56, {"DELETE FROM", "Objects", "WHERE ID=?1"})
                     : JoinSql(sql, 56, {"DELETE FROM", "Objects", "WHERE ID=?1", "AND", "MapID=?5"});
  if (rc != Result::Ok) return rc;
  Statement s;
  // Parameter 5 exists only in the longer text, and binding it in the shorter one would be out of
  // range, hence the same nil test as above.
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrZeros(1, objectId) ||
      (!mapId.IsNil() && !s.BindGuidOrZeros(5, mapId))) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// An empty list is Ok before the store is even looked at, so it succeeds on a closed store as
// well.
int GeneralMapsDb::DeleteObjectIndexList(const std::vector<Guid>& ids, const Guid& mapId,
                                         bool useTransaction) {
  if (ids.empty()) return Result::Ok;
  if (!IsOpen()) return ClosedWithoutBegin(useTransaction);
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  std::string sql;
  rc = JoinSql(sql, 128, {"DELETE FROM", "Objects", "WHERE", "ID=?1", "AND", "MapID=?5"});
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    // The map is bound once, before the loop, because a reset keeps bindings; clearing them in the
    // loop would lose it. A nil map is bound as NULL here, and a comparison with NULL matches no
    // row, so unlike in DeleteObjectIndex it does not mean any map.
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(5, mapId))
      return Result::SqliteFailed;
    for (const Guid& id : ids) {
      if (!s.BindGuidOrNull(1, id)) return Result::SqliteFailed;
      rc = s.StepDone();
      if (rc != Result::Ok) return rc;
      if (s.Reset() != Result::Ok) return Result::SqliteFailed;
    }
  }
  return scope.Commit();
}

// A null pointer and a nil map ID differ: the pointer drops the map condition and deletes the type
// everywhere, while the nil ID is bound as NULL and matches nothing.
int GeneralMapsDb::DeleteObjectIndexOfType(int type, const Guid* mapId, bool useTransaction) {
  if (!IsOpen()) return ClosedWithoutBegin(useTransaction);
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  std::string sql;
  rc = mapId == nullptr
           ? JoinSql(sql, 128, {"DELETE FROM", "Objects", "WHERE", "OType=?1"})
           : JoinSql(sql, 128, {"DELETE FROM", "Objects", "WHERE", "OType=?1", "AND", "MapID=?5"});
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindInt(1, type) ||
        (mapId != nullptr && !s.BindGuidOrNull(5, *mapId))) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  return scope.Commit();
}

int GeneralMapsDb::DeleteMap(const Guid& mapId, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  std::string objects;
  std::string maps;
  rc = JoinSql(objects, 64, {"DELETE FROM", "Objects", "WHERE", "MapID=?5"});
  if (rc == Result::Ok) rc = JoinSql(maps, 64, {"DELETE FROM", "Maps", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  // Each text is paired with the parameter number it uses, ?5 for Objects and ?1 for Maps. The
  // pairs hold references, so both strings must outlive the loop. Index rows go first because
  // their MapID points at the Maps row.
  for (const auto& [sql, index] : {std::pair<const std::string&, int>{objects, 5}, {maps, 1}}) {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(index, mapId))
      return Result::SqliteFailed;
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  return scope.Commit();
}

int GeneralMapsDb::ReadObjectIndexWithMap(MapsDbRecord& record, Guid* mapId, const Guid& objectId) {
  if (!IsOpen()) return Result::NotOpen;
  // The nil identifier is bound as NULL, which no row's ID is.
  Statement s;
  // With SELECT * the column numbers read below depend on the table's column order: 1 is MapID, 2
  // Name, 3 OType and 4 CTime.
  if (s.Prepare(Statements(), "SELECT * FROM Objects WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, objectId)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  // The record is written only once a row is found, so NotFound and failures leave it as it was.
  record.SetID(objectId);
  record.SetName(s.ColumnText(2));
  record.SetType(static_cast<int>(s.ColumnInt(3)));
  record.SetCTime(s.ColumnDouble(4));
  if (mapId != nullptr) *mapId = s.ColumnGuid(1);
  return Result::Ok;
}

int GeneralMapsDb::ReadObjectIndex(MapsDbRecord& record, const Guid& objectId) {
  return ReadObjectIndexWithMap(record, nullptr, objectId);
}

int GeneralMapsDb::GetMapOfObject(MapBrief& brief, const Guid& objectId) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  // The left join keeps an object whose map has no Maps row: the map ID still comes from Objects,
  // and the other columns are NULL.
  if (s.Prepare(Statements(),
                "SELECT O.MapID,M.Name,M.CTime,M.ATime,M.BriefName FROM Objects AS O LEFT JOIN Maps AS M ON "
                "O.MapID=M.ID WHERE O.ID=?1",
                LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, objectId)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  brief.id = s.ColumnGuid(0);
  // An object without a map ID gives SqliteFailed, to be told from NotFound for an object that has
  // no row. By now brief.id is already overwritten.
  if (brief.id.IsNil()) return Result::SqliteFailed;
  brief.name = s.ColumnText(1);
  brief.ctime = s.ColumnDouble(2);
  brief.atime = s.ColumnDouble(3);
  brief.briefName = s.ColumnText(4);
  return Result::Ok;
}

// The first step decides, as one matching row is enough. The range is half open: from 10 to 20
// counts an object created at 10 but not one at 20, so adjoining ranges never share an object.
int GeneralMapsDb::HasObjectsInTimeRange(double from, double to) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "SELECT ID FROM Objects WHERE CTime>=?1 AND CTime<?2", LastSqliteSlot()) !=
          Result::Ok ||
      !s.BindDouble(1, from) || !s.BindDouble(2, to)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step == SQLITE_ROW) return Result::Some;
  return step == SQLITE_DONE ? Result::None : Result::SqliteFailed;
}

// Entries are added to what the list already holds, one for each matching object: a map with three
// objects in the range appears three times, ordered by name. briefName is not read.
int GeneralMapsDb::ReadMapsOfObjectsInTimeRange(std::vector<MapBrief>& list, double from, double to) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(
          Connection(),
          "SELECT m.ID,m.Name,m.CTime,m.ATime FROM Objects AS o LEFT JOIN Maps AS m ON o.MapID=m.ID WHERE "
          "o.CTime>=?1 AND o.CTime<?2 ORDER BY m.Name",
          LastSqliteSlot()) != Result::Ok ||
      !s.BindDouble(1, from) || !s.BindDouble(2, to)) {
    return Result::SqliteFailed;
  }
  while (s.Step() == SQLITE_ROW) {
    MapBrief brief;
    brief.id = s.ColumnGuid(0);
    brief.name = s.ColumnText(1);
    brief.ctime = s.ColumnDouble(2);
    brief.atime = s.ColumnDouble(3);
    list.push_back(brief);
  }
  return Result::Ok;
}

// DISTINCT works on the name, so two maps of the same name give one entry. Names are appended, and
// those read before a failed step stay in the vector.
int GeneralMapsDb::ReadMapNamesOfObjectType(std::vector<std::wstring>& names, int type) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(
          Connection(),
          "select distinct m.Name from Objects as o left join Maps as m on o.MapID = m.ID where o.OType=?1",
          LastSqliteSlot()) != Result::Ok ||
      !s.BindInt(1, type)) {
    return Result::SqliteFailed;
  }
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) names.push_back(s.ColumnText(0));
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

int GeneralMapsDb::ReadObjectIndexOfType(int type, std::vector<MapsDbRecord>& list, const SortOrder& order) {
  if (!IsOpen()) return Result::NotOpen;
  SortOrder used = order;
  // A first key of 0 means that no order was given. The default is set in a copy because the
  // caller's order is const.
  if (used.keys[0] == 0) SetSortCode(used, 0, SortColumn::Name, 1);
  std::string orderText;
  int rc = BuildOrderBy(used, orderText);
  if (rc != Result::Ok) return rc;
  std::string sql;
  // The order is joined into the text since SQL parameters can stand for values but not for column
  // names; the type stays a bound parameter.
  rc = orderText.empty() ? JoinSql(sql, 128, {"SELECT ID,Name,CTime FROM", "Objects", "WHERE", "OType=?1"})
                         : JoinSql(sql, 128,
                                   {"SELECT ID,Name,CTime FROM", "Objects", "WHERE", "OType=?1", "ORDER BY",
                                    orderText.c_str()});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindInt(1, type))
    return Result::SqliteFailed;
  while (s.Step() == SQLITE_ROW) {
    MapsDbRecord entry;
    entry.SetID(s.ColumnGuid(0));
    entry.SetName(s.ColumnText(1));
    entry.SetCTime(s.ColumnDouble(2));
    // The query does not fetch the type: its condition already makes it equal to the argument in
    // every row.
    entry.SetType(type);
    list.push_back(entry);
  }
  return Result::Ok;
}

int GeneralMapsDb::GetLastOpenedMap(char* buffer, std::size_t size) {
  if (buffer == nullptr) return Result::BadArgument;
  ParamValue value;
  const int rc = GetParam(value, std::string(kLastOpenedMap), Guid{});
  if (rc != Result::Ok) return rc;
  const std::string name = value.TextValue();
  // The size counts bytes including the terminator: "Harbour" has 7 and needs a buffer of 8.
  // Checking before the copy keeps a buffer that is too small untouched.
  if (name.size() + 1 > size) return Result::TooLong;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return Result::Ok;
}

// The name's length is not checked here; a long one shows only when GetLastOpenedMap answers
// TooLong for a small buffer.
int GeneralMapsDb::SetLastOpenedMap(const std::string& name) {
  ParamValue value;
  value.SetName(std::string(kLastOpenedMap));
  value.SetText(name);
  return SetParam(value);
}

}  // namespace MapsDb
