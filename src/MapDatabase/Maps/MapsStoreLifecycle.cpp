// Opening, creating, switching, deleting and renaming maps.
#include <filesystem>
#include <system_error>

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Stores/MapsDbStyleRecord.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Paths/TreeRemoval.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

// Keeps two things in agreement for each map: a folder under the maps root, opened as a MapDb, and
// a row in general_. A name becomes a folder through MapFolderOf and an open store through
// OpenMap, and the other operations build on those two. A null store stands for current_.
// Switching works on a separate candidate, which MakeCurrent takes over only once it is open, so a
// failed switch leaves the current map alone.
constexpr std::size_t kMaxPath = 259;
constexpr int kDefaultLayers = 10;
constexpr int kMapTypeOne = 1;
const char* const kMetadataNames[] = {"Organization", "Division",     "Operator",
                                      "ReceiverName", "ReceiverCode", "SystemID"};

}  // namespace

int MapsStore::MapFolderOf(const std::wstring& name, std::wstring& folder) const {
  if (name.empty()) return Result::BadArgument;
  if (mapsRoot_.empty()) return Result::BadFolder;
  // The name is one plain component, so the folder is a direct child of the maps root.
  if (!IsValidMapName(name)) return Result::BadName;
  folder = mapsRoot_ + L"/" + name;
  // The limit counts the whole folder path, with 259 still accepted: a root of 250 characters plus
  // the slash leaves 8 for the name. folder is already overwritten here, so callers must check the
  // code before using it.
  if (folder.size() > kMaxPath) return Result::BadArgument;
  return Result::Ok;
}

int MapsStore::OpenMap(const std::wstring& name, MapDb* store) {
  std::wstring folder;
  int rc = MapFolderOf(name, folder);
  if (rc != Result::Ok) return rc;
  MapDb& target = store != nullptr ? *store : *current_;
  rc = target.SetFolder(folder);
  if (rc == Result::Ok) rc = target.Open();
  if (rc != Result::Ok) return rc;
  if (target.Name() != name) {
    // The folder was renamed behind the program's back; the folder is the reference, and the
    // map's own row and resource paths follow it.
    const std::wstring oldName = target.Name();
    target.SetNameFromFolder();
    target.WriteOwnMapRow();
    // With root /maps and a folder renamed from A to B, resource paths under /maps/A now start
    // with /maps/B. The check keeps a stored name that is not one plain component out of the
    // prefix.
    if (IsValidMapName(oldName)) target.ReplaceResourcePathPrefix(mapsRoot_ + L"/" + oldName, folder);
  }
  target.SetListener(this);
  // The test is by address, so passing the current store explicitly counts as well, while a
  // candidate is left for MakeCurrent to announce.
  if (&target == current_.get()) AfterCurrentOpened();
  const std::wstring resourceRoot = GetResourceRoot();
  if (!resourceRoot.empty()) target.CreateMapFolders(resourceRoot);
  return Result::Ok;
}

// Needs current_ to be open. The ID stored in general_ is what OpenLastMap reads back at its next
// call; a failure to copy metadata is not reported.
void MapsStore::AfterCurrentOpened() {
  ++currentGeneration_;
  general_.SetCurrentMap(current_->MapId());
  CopyMetadata(current_.get());
}

int MapsStore::OpenLastMap() {
  MapRow row;
  if (general_.ReadCurrentMap(row) == Result::Ok && !row.name.empty()) {
    const int rc = OpenMap(row.name);
    // Success is judged by the store being open; otherwise the remembered map is given up and the
    // walk below tries the others.
    if (current_->IsOpen()) return rc;
  }
  CursorHolder cursor;
  int rc = general_.FirstMap(cursor, row, kMapTypeOne);
  while (rc == Result::Ok) {
    OpenMap(row.name);
    if (current_->IsOpen()) return Result::Ok;
    rc = general_.NextMap(cursor.get(), row);
  }
  // This is the code that ended the walk, not the failure of the last map tried.
  return rc;
}

// Makes "Layer 0" to "Layer 9", each name matching its layerNum. The first failure stops the loop
// and the layers already added stay.
int MapsStore::AddDefaultLayers(MapDb& store) {
  for (int i = 0; i < kDefaultLayers; ++i) {
    MapsDbLayerRecord layer;
    layer.NewID();
    layer.SetName(L"Layer " + std::to_wstring(i));
    layer.layerNum = i;
    layer.SetTimeNow();
    layer.coordSysId = store.CoordSysID();
    // No style of its own: the store gives each new layer a default style.
    const int rc = store.AddLayer(layer, true);
    if (rc != Result::Ok) return rc;
  }
  return Result::Ok;
}

int MapsStore::CreateMap(const std::wstring& name, MapDb* store, const std::wstring* briefName) {
  if (name.empty()) return Result::BadArgument;
  MapRow existing;
  int rc = general_.ReadMapByName(existing, name);
  if (rc == Result::Ok) return Result::FileExists;
  // Only NotFound proves the name free; any other code means the lookup itself failed.
  if (rc != Result::NotFound) return rc;
  MapDb& target = store != nullptr ? *store : *current_;
  if (target.IsOpen()) return Result::MustBeClosed;
  std::wstring folder;
  rc = MapFolderOf(name, folder);
  if (rc != Result::Ok) return rc;
  rc = target.SetFolder(folder);
  if (rc == Result::Ok) rc = target.Create();
  if (rc != Result::Ok) return rc;
  if (briefName != nullptr) target.SetBriefName(*briefName);

  MapRow row;
  row.id = target.MapId();
  row.name = target.Name();
  row.ctime = target.CTime();
  row.atime = target.ATime();
  row.briefName = target.BriefName();
  row.coordSysId = target.CoordSysID();
  row.mapType = target.MapType();
  if (row.id.IsNil() || row.name.empty()) return Result::SqliteFailed;
  general_.InsertMap(row);
  if (&target == current_.get()) AfterCurrentOpened();
  target.SetListener(this);
  // The folder and the row exist by now, so a layer failure returns an error with the map open.
  // CreateCurrentMap depends on this and tests IsOpen before the code.
  rc = AddDefaultLayers(target);
  if (rc != Result::Ok) return rc;
  ListMapFolders();
  return Result::Ok;
}

void MapsStore::CloseCurrentMap() {
  if (!current_->IsOpen()) return;
  current_->Close();
  ++currentGeneration_;
}

// Takes ownership of a non-null, open store. The assignment destroys the previous MapDb, so
// references to the old *current_ must not be kept across this call.
int MapsStore::MakeCurrent(std::unique_ptr<MapDb> opened) {
  if (current_->IsOpen()) current_->Close();
  current_ = std::move(opened);
  current_->SetListener(this);
  AfterCurrentOpened();
  return Result::Ok;
}

int MapsStore::ChooseCurrentMap(const std::wstring& name) {
  // Choosing the map that is already open reopens nothing and leaves currentGeneration_ unchanged.
  if (current_->IsOpen() && current_->Name() == name) return Result::Ok;
  auto candidate = std::make_unique<MapDb>();
  const int rc = OpenMap(name, candidate.get());
  if (rc != Result::Ok || !candidate->IsOpen()) {
    if (candidate->IsOpen()) candidate->Close();
    return rc != Result::Ok ? rc : Result::NoConnection;
  }
  return MakeCurrent(std::move(candidate));
}

int MapsStore::CreateCurrentMap(const std::wstring& name, const std::wstring* briefName) {
  auto candidate = std::make_unique<MapDb>();
  const int rc = CreateMap(name, candidate.get(), briefName);
  if (!candidate->IsOpen()) return rc != Result::Ok ? rc : Result::NoConnection;
  // A map whose layers could not all be made is still a map: it becomes current and the failure
  // is reported.
  MakeCurrent(std::move(candidate));
  return rc;
}

// Works through resources, folder and row in that order. Later steps still run after a failure,
// and result keeps the first error.
int MapsStore::DeleteMap(const std::wstring& name) {
  std::wstring folder;
  int rc = MapFolderOf(name, folder);
  if (rc != Result::Ok) return rc;
  if (current_->IsOpen() && current_->Folder() == folder) return Result::MustBeClosed;

  std::error_code ec;
  const fs::path host(Util::WideToUtf8(folder));
  int result = Result::Ok;
  if (fs::is_symlink(host, ec)) {
    // Only the link is the map's: what it points to lies outside the maps root.
  } else {
    MapDb temporary;
    result = OpenMap(name, &temporary);
    if (result == Result::Ok) {
      const std::vector<int> resources = {ObjectType::Resource};
      result = temporary.DeleteObjectsOfTypes(&resources, nullptr, true);
    }
    // The store is closed before its folder is removed, even when OpenMap failed partway.
    if (temporary.IsOpen()) temporary.Close();
  }
  // symlink_status looks at the link itself, so a link with a missing target still counts as
  // present and is removed. A folder that is already gone skips removal, and the row is still
  // deleted below.
  if (fs::symlink_status(host, ec).type() != fs::file_type::not_found &&
      !Util::RemoveHostTree(host.string(), Util::TreeRemovalMode::ContinueAfterFailure) &&
      result == Result::Ok) {
    result = Result::SqliteFailed;
  }
  MapRow row;
  rc = general_.ReadMapByName(row, name);
  if (result == Result::Ok && rc != Result::Ok) result = rc;
  if (rc == Result::Ok && !row.id.IsNil()) {
    rc = general_.DeleteMap(row.id, true);
    if (result == Result::Ok) result = rc;
  }
  ListMapFolders();
  return result;
}

int MapsStore::RenameMap(const std::wstring& oldName, const std::wstring& newName,
                         const std::wstring* briefName) {
  if (oldName.empty() || newName.empty() || newName.front() == L'$') return Result::BadArgument;
  if (!IsValidMapName(oldName) || !IsValidMapName(newName)) return Result::BadName;
  std::wstring newFolder;
  // newFolder is not used again; the call rejects a missing root or an overlong path before any
  // map is opened.
  int rc = MapFolderOf(newName, newFolder);
  if (rc != Result::Ok) return rc;
  MapRow row;
  rc = general_.ReadMapByName(row, oldName);
  if (rc != Result::Ok) return rc;
  if (row.id.IsNil()) return Result::NotFound;

  // If the map is current, its open store is renamed instead of opening a second one on the same
  // folder.
  const bool useCurrent = current_->IsOpen() && current_->Name() == oldName;
  MapDb temporary;
  MapDb& target = useCurrent ? *current_ : temporary;
  if (!useCurrent) rc = OpenMap(oldName, &temporary);
  if (rc == Result::Ok && target.IsOpen()) {
    if (newName != oldName) {
      rc = target.Rename(newName);
      // A failed rename leaves the map under its old name (the store, closed by it, has forgotten it).
      if (rc == Result::Ok) row.name = target.Name();
    }
    if (briefName != nullptr) {
      target.SetBriefName(*briefName);
      row.briefName = target.BriefName();
    }
  }
  if (!useCurrent && temporary.IsOpen()) temporary.Close();
  if (useCurrent) ++currentGeneration_;
  // After a failed rename row.name is still the old name, so the general database keeps pointing
  // at the old folder.
  general_.UpdateMap(row);
  return rc;
}

// Copies from the general database into the map. A parameter that cannot be read is skipped,
// leaving the map's own value; a failed write does not stop the rest, and the first such failure
// is returned.
int MapsStore::CopyMetadata(MapDb* store) {
  MapDb& target = store != nullptr ? *store : *current_;
  if (!general_.IsOpen() || !target.IsOpen()) return Result::NotOpen;
  int result = Result::Ok;
  for (const char* name : kMetadataNames) {
    ParamValue value;
    if (general_.GetParam(value, std::string(name), Guid{}) != Result::Ok) continue;
    const int rc = target.SetParam(value);
    if (result == Result::Ok) result = rc;
  }
  return result;
}

}  // namespace MapsDb
