/*
 * Manages one map as a folder with a database file in it, on top of the SqlDb base. The map's own
 * properties live in member fields: Create fills them, Open loads them from the file's Maps row,
 * and Close writes them back and then clears them. The map's name is also the last part of its
 * folder path, so Rename has to move the folder, the row and the stored resource paths together.
 * The remaining methods build resource folder paths and find or delete objects by type code.
 */
#include "MapDatabase/Stores/MapDb.h"

#include <filesystem>
#include <system_error>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "MapDatabase/Stores/UpgradeSteps.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

SqlDbConfig MapConfig(const std::wstring& fileName) {
  SqlDbConfig config;
  config.fileName = fileName;
  config.subFolders = MapSubFolders();
  config.creationStatements = MapCreationStatements();
  config.currentVersion = kMapSchemaVersion;
  config.upgradeSteps = MapUpgradeSteps();
  return config;
}

// Counted in wchar_t units, separator included: a root of 250 units leaves room for a name of 8,
// as 250 + 1 + 8 = 259.
constexpr std::size_t kMaxMapFolderPath = 259;

std::size_t LastSeparator(const std::wstring& path) { return path.find_last_of(L"/\\"); }

const wchar_t* SubFolderOfKind(int kind) {
  switch (kind) {
    case ObjectType::RawData:
      return kRawDataFolder;
    case ObjectType::Picture:
      return kPicturesFolder;
    case ObjectType::Media:
      return kMediaFolder;
    default:
      return kDefaultFolder;
  }
}

}  // namespace

// The name becomes a folder name, so a separator would turn it into a nested path, and a leading $
// would clash with the resource folders of the maps root. "Site.1" passes, ".Site" does not.
bool IsValidMapName(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  if (name.front() == L'.' || name.front() == L'$') return false;
  for (wchar_t c : name) {
    if (c < 0x20 || c == 0x7F || c == L'/' || c == L'\\') return false;
  }
  return true;
}

MapDb::MapDb() : SqlDb(MapConfig(kMapFileName)) {}

MapDb::MapDb(const std::wstring& fileName) : SqlDb(MapConfig(fileName)) {}

// Closing has to happen here: once the base destructor runs, this class's Close is out of reach
// and the own row would not be written.
MapDb::~MapDb() {
  if (IsOpen()) Close();
}

// Leaves the times, scale, centre, type and coordinate system alone, because Create and
// ReadOwnMapRow overwrite them. pendingFiles_ is left with one empty queue, not with none.
void MapDb::ResetFields() {
  mapCoordSys_.Clear();
  mapId_ = Guid{};
  name_.clear();
  briefName_.clear();
  setEnds_.clear();
  pendingFiles_.assign(1, FileQueue{});
  transactionReports_.Drop();
}

// Only the last line commits, so every step whose failure must stop the creation returns before
// it.
int MapDb::CreateSchema(bool inTransaction) {
  WriteScope scope(*this, inTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  int rc = SqlDb::CreateSchema(false);
  if (rc == Result::Ok) rc = InsertDefaultGeodeticTypes();
  if (rc != Result::Ok) return rc;
  // A map can do without the default system; the own row then names it and fails on its own.
  AddDefaultCoordSys();
  rc = InsertMap(OwnMapRow());
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// OwnMapRow copies these fields into the first Maps row, so they must all be set before the base
// creates the file.
int MapDb::Create() {
  if (IsOpen()) return Result::MustBeClosed;
  SetNameFromFolder();
  if (!IsValidMapName(name_)) {
    name_.clear();
    return Result::BadName;
  }
  ctime_ = Util::NowMjd();
  atime_ = ctime_;
  mapId_ = Guid::New();
  briefName_.clear();
  coordSysId_ = Wgs84GeodeticId();
  scale_ = centreR1_ = centreR2_ = 0.0;
  mapType_ = 1;
  const int rc = SqlDb::Create();
  if (rc != Result::Ok) {
    ResetFields();
    return rc;
  }
  return Result::Ok;
}

// An error code does not mean that the file is closed. Callers have to ask IsOpen as well and
// close it themselves, as Rename does.
int MapDb::Open() {
  const int rc = SqlDb::Open();
  if (!IsOpen()) return rc != Result::Ok ? rc : Result::SqliteFailed;
  // The own row is read also from a file refused as it stands (newer, or left at an older
  // version), and written back on close as for any open file.
  const int read = ReadOwnMapRow();
  if (rc != Result::Ok) return rc;
  return read;
}

int MapDb::Close() {
  if (!IsOpen()) return Result::NotOpen;
  // Needs the open connection, so it comes before the base Close. Its result is dropped: a failed
  // write does not keep the file open.
  WriteOwnMapRow();
  const int rc = SqlDb::Close();
  if (!IsOpen()) ResetFields();
  return rc;
}

int MapDb::ReadOwnMapRow() {
  CursorHolder cursor;
  MapRow row;
  const int rc = FirstMap(cursor, row, 1);
  if (rc != Result::Ok) return rc;
  mapId_ = row.id;
  name_ = row.name;
  briefName_ = row.briefName;
  ctime_ = row.ctime;
  coordSysId_ = row.coordSysId;
  scale_ = row.scale;
  centreR1_ = row.centreR1;
  centreR2_ = row.centreR2;
  mapType_ = row.mapType;
  // Opening counts as an access, so the stored ATime is passed over in favour of the present time.
  atime_ = Util::NowMjd();
  return Result::Ok;
}

int MapDb::WriteOwnMapRow() {
  if (!IsOpen()) return Result::NotOpen;
  return UpdateMap(OwnMapRow());
}

MapRow MapDb::OwnMapRow() const {
  MapRow row;
  row.id = mapId_;
  row.name = name_;
  row.ctime = ctime_;
  row.atime = Util::NowMjd();
  row.briefName = briefName_;
  row.mapType = mapType_;
  row.current = true;
  row.coordSysId = coordSysId_;
  row.scale = scale_;
  row.centreR1 = centreR1_;
  row.centreR2 = centreR2_;
  return row;
}

// "Maps/Site 4" gives "Site 4". A path that ends in a separator gives an empty name, which Create
// refuses as BadName.
int MapDb::SetNameFromFolder() {
  name_.clear();
  const std::wstring& folder = Folder();
  if (folder.empty()) return Result::Ok;
  const std::size_t at = LastSeparator(folder);
  name_ = at == std::wstring::npos ? folder : folder.substr(at + 1);
  return Result::Ok;
}

int MapDb::SetBriefName(const std::wstring& briefName) {
  if (briefName == briefName_) return Result::Ok;
  briefName_ = briefName;
  return WriteOwnMapRow();
}

// A map that was closed is opened for the work and closed again at the end.
int MapDb::Rename(const std::wstring& newName) {
  if (newName.empty()) return Result::BadArgument;
  if (!IsValidMapName(newName)) return Result::BadName;
  const bool openedHere = !IsOpen();
  if (openedHere) {
    const int rc = Open();
    if (rc != Result::Ok) {
      if (IsOpen()) Close();
      return rc;
    }
    if (!IsOpen()) return Result::SqliteFailed;
  }
  if (newName == name_) {
    if (openedHere) Close();
    return Result::Ok;
  }
  const std::wstring oldFolder = Folder();
  const std::size_t at = LastSeparator(oldFolder);
  const std::wstring lastPart = at == std::wstring::npos ? oldFolder : oldFolder.substr(at + 1);
  // A folder that no longer bears the stored name is not moved.
  if (lastPart != name_) {
    if (openedHere) Close();
    return Result::SqliteFailed;
  }
  const std::wstring newFolder =
      (at == std::wstring::npos ? std::wstring() : oldFolder.substr(0, at + 1)) + newName;
  std::error_code ec;
  // The file moves with its folder, so it must be closed first. Close also clears name_, which is
  // why the old folder and its last part were copied above. A failure from here until the Open
  // below leaves the map closed.
  Close();
  // A directory move onto a folder that is there fails (the file system here would take an empty
  // one's place).
  if (fs::exists(fs::path(Util::WideToUtf8(newFolder)), ec)) return Result::SqliteFailed;
  fs::rename(fs::path(Util::WideToUtf8(oldFolder)), fs::path(Util::WideToUtf8(newFolder)), ec);
  if (ec) return Result::SqliteFailed;
  SetFolder(newFolder);
  int rc = Open();
  if (rc != Result::Ok) return rc;
  // Set after Open, since Open loads the old name from the row and would overwrite it.
  name_ = newName;
  WriteOwnMapRow();
  ReplaceResourcePathPrefix(oldFolder, newFolder);
  const std::wstring root = GetResourceRoot();
  if (!root.empty()) {
    // Resources under the storage card's root follow the map's name as well. The root is the
    // device's text ("Storage Card\YQ Data/Maps"), as the card resources' rows hold it.
    const std::wstring oldRootFolder = root + L"/" + lastPart;
    const std::wstring newRootFolder = root + L"/" + newName;
    fs::rename(fs::path(Util::ToHostPathUtf8(oldRootFolder)), fs::path(Util::ToHostPathUtf8(newRootFolder)), ec);
    // Stored paths change only if the card folder really moved, so they keep matching the disk; a
    // failed move does not fail the rename.
    if (!ec) ReplaceResourcePathPrefix(oldRootFolder, newRootFolder);
  }
  if (openedHere) Close();
  return Result::Ok;
}

int MapDb::CreateMapFolders(const std::wstring& resourceRoot) {
  // The root is a device text: it ends at its first NUL.
  const std::wstring given = resourceRoot.substr(0, resourceRoot.find(L'\0'));
  if (given.empty()) return Result::Ok;
  if (!IsValidMapName(name_)) return Result::BadName;
  // The device's paths hold at most 259 units, as the store's own folder (SetFolder).
  if (given.size() + 1 + name_.size() > kMaxMapFolderPath) return Result::TooLong;
  // A root with a code point UTF-8 has no form for leaves no path to give the file system: a bad
  // path, never the map's name alone, which would be a folder of the working directory.
  const std::string root = Util::ToHostPathUtf8(given);
  if (root.empty()) return Result::BadFolder;
  const fs::path path = fs::path(root) / Util::WideToUtf8(name_);
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by the folder being there, so one that existed before is accepted. Errors on
  // the sub-folders are ignored.
  if (!fs::is_directory(path, ec)) return Result::SqliteFailed;
  for (const std::wstring& sub : SubFolders()) fs::create_directory(path / Util::WideToUtf8(sub), ec);
  return Result::Ok;
}

int MapDb::GetResourceFolderIn(int kind, int storePlace, std::wstring& out) const {
  out.clear();
  const std::wstring root = GetResourceRoot();
  // With no resource root set, this place falls back to the map's own folder. With root
  // "Card/Maps", map "Site" and kind Picture, the result is "Card/Maps/Site/Pictures".
  if (storePlace == StorePlace::ResourceRoot && !root.empty()) {
    out = root + L"/" + name_;
  } else if (storePlace == StorePlace::MapFolder || storePlace == StorePlace::Receiver ||
             storePlace == StorePlace::ResourceRoot) {
    out = Folder();
  } else {
    return Result::BadArgument;
  }
  out += L"/";
  out += SubFolderOfKind(kind);
  return Result::Ok;
}

int MapDb::GetResourceFolder(int kind, std::wstring& out) const {
  if (!IsOpen()) return Result::NotOpen;
  out = Folder() + L"/" + SubFolderOfKind(kind);
  return Result::Ok;
}

// The search covers the whole table, not one type: a lookup for a picture also matches a media row
// of that name, as both are in Resources.
int MapDb::FindIdByName(int type, const std::wstring& name, Guid& id) {
  const char* table = TableOfType(type);
  if (table == nullptr) return Result::BadArgument;
  std::string sql;
  const int rc = JoinSql(sql, 64, {"SELECT ID FROM", table, "WHERE", "Name=?2"});
  if (rc != Result::Ok) return rc;
  // A table name cannot be bound as a parameter, so it is joined into the text from TableOfType's
  // fixed list; the searched name is bound, at index 2 to match ?2.
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindText(2, name))
    return Result::SqliteFailed;
  const int step = s.Step();
  if (step == SQLITE_DONE) {
    id = Guid{};
    return Result::NotFound;
  }
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  id = s.ColumnGuid(0);
  // A second row means that the name is not unique; id then still holds the first match.
  return s.Step() == SQLITE_ROW ? Result::Ambiguous : Result::Ok;
}

int MapDb::DeleteObject(const Guid& id, int type, bool useTransaction) {
  if (type < 0 || type > ObjectType::Last) return Result::BadArgument;
  switch (type) {
    case ObjectType::None: {
      MapsDbRecord found;
      const int rc = FindObject(id, ObjectType::None, found);
      if (rc != Result::Ok) return rc;
      // Stops the call below from coming back here with None again and again.
      if (found.Type() == ObjectType::None) return Result::NotFound;
      return DeleteObject(id, found.Type(), useTransaction);
    }
    case 1:
    case 5:
    case 6:
    case 15:
    case 20:
      return DeleteShape(id, false, useTransaction);
    case ObjectType::CoordSys:
      return DeleteCoordSys(id);
    case ObjectType::Coord:
      return DeleteCoordinate(id);
    case ObjectType::Resource:
    case ObjectType::RawData:
    case ObjectType::Picture:
    case ObjectType::Media:
      return DeleteResource(id, useTransaction);
    case ObjectType::SpectrumTest:
      return DeleteSpectrumTest(id, useTransaction);
    default:
      return Result::NotSupported;
  }
}

}  // namespace MapsDb
