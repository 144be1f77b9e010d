// The maps store: its maps root, the general database, the resource root, the folder list and what
// the map stores report to it.
#include "MapDatabase/Maps/MapsStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

// Both limits count wide characters and are inclusive: a root of 259 characters passes, one of 260
// is refused.
constexpr std::size_t kMaxPath = 259;
// Tighter than the limit for opening, so a root of 257 to 259 characters can be opened while
// ListMapFolders answers BadFolder for it and leaves the list empty.
constexpr std::size_t kMaxListedRoot = 256;
constexpr const wchar_t* kMapsFolder = L"Maps";

// The card's resource root is the device's text ("Storage Card\\YQ Data").
fs::path HostPath(const std::wstring& path) { return fs::path(Util::ToHostPathUtf8(path)); }

// "/data/YQ//" becomes "/data/YQ", but "/" becomes empty, which is why callers test for an empty
// text again after trimming.
std::wstring WithoutTrailingSeparators(const std::wstring& path) {
  std::wstring out = path;
  while (!out.empty() && (out.back() == L'/' || out.back() == L'\\')) out.pop_back();
  return out;
}

// `file` must already be canonical, because lexically_relative compares path text without looking
// at the disk. With base /d/Maps, /d/Maps/A/x.png gives "A/x.png" and is inside, /d/MapsOld/x
// gives "../MapsOld/x" and is outside, and the base itself gives "." and is refused, so a root
// does not count as a file within itself.
bool IsInsideFolder(const fs::path& file, const std::wstring& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  fs::path base = fs::weakly_canonical(HostPath(folder), ec);
  if (ec) return false;
  const fs::path relative = file.lexically_relative(base);
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

// The resource root belongs to the namespace, not to this object, so constructing another store
// empties it for every user. The qualified name is needed because the member SetResourceRoot hides
// the free function.
MapsStore::MapsStore() : current_(std::make_unique<MapDb>()) { MapsDb::SetResourceRoot(L""); }

MapsStore::~MapsStore() {
  if (general_.IsOpen()) general_.Close();
  if (current_->IsOpen()) current_->Close();
}

int MapsStore::OpenAtDataFolder(const std::wstring& folder) {
  if (folder.empty() || folder.size() > kMaxPath) return Result::BadFolder;
  const std::wstring trimmed = WithoutTrailingSeparators(folder);
  if (trimmed.empty()) return Result::BadFolder;
  const std::wstring root = trimmed + L"/" + kMapsFolder;
  if (root.size() > kMaxPath) return Result::TooLong;
  const int rc = OpenMapsRoot(root);
  // A resource root chosen earlier is kept. Otherwise SetResourceRoot appends the same "/Maps", so
  // both roots become one folder. This happens even when opening failed, and `rc` still reports
  // the opening alone.
  if (GetResourceRoot().empty()) SetResourceRoot(trimmed);
  return rc;
}

int MapsStore::OpenMapsRoot(const std::wstring& path) {
  if (path.empty()) return Result::BadFolder;
  // From here on the old state is given up: an over-long or unusable path leaves the store closed
  // and without a root, while the empty path refused above leaves it as it was.
  if (current_->IsOpen()) current_->Close();
  if (general_.IsOpen()) general_.Close();
  mapFolders_.clear();
  conflicts_.clear();
  mapsRoot_.clear();
  if (path.size() > kMaxPath) return Result::BadFolder;
  std::wstring root = WithoutTrailingSeparators(path);
  if (root.empty()) return Result::BadFolder;

  std::error_code ec;
  const fs::path host = HostPath(root);
  const fs::file_status status = fs::status(host, ec);
  // The type is tested before `ec`, since a missing path may set the error code too. Only the last
  // folder is created; its parent must exist.
  if (status.type() == fs::file_type::not_found) {
    fs::create_directory(host, ec);
    if (ec || !fs::is_directory(host, ec)) return Result::BadFolder;
  } else if (ec || status.type() != fs::file_type::directory) {
    return Result::BadFolder;
  }
  // Set before the general database is opened, because OpenGeneralDb reads it, and cleared again
  // on each failure below.
  mapsRoot_ = root;
  if (general_.SetFolder(mapsRoot_) != Result::Ok) {
    mapsRoot_.clear();
    return Result::BadFolder;
  }
  general_.CreateStandardFolders(mapsRoot_);
  if (OpenGeneralDb() != Result::Ok) {
    mapsRoot_.clear();
    return Result::BadFolder;
  }
  // The folders are listed after the sync so that the list shows the disk as the sync left it. A
  // failed sync still gets its listing and keeps the root open; only its code is returned.
  const int rc = SyncWithFolders();
  ListMapFolders();
  return rc;
}

int MapsStore::OpenGeneralDb() {
  general_.SetFolder(mapsRoot_);
  int rc = general_.Open();
  if (rc != Result::Ok) {
    // A failed open may leave a connection behind, which has to go before the file is deleted or
    // created again.
    if (general_.IsOpen()) general_.Close();
    if (rc == Result::FileBusy) {
      // Another program works on it; taking it away would break that program's writes.
      return rc;
    }
    // The general database is an index that the map folders rebuild: a file that cannot be used
    // as it is is made anew.
    if (rc != Result::FileMissing) general_.DeleteFile();
    // A missing file comes straight here, any other unusable one after DeleteFile. If Create
    // leaves no connection, its code is dropped and a second Open decides; if it is connected but
    // reports a failure, that failure is returned.
    rc = general_.Create();
    if (!general_.IsOpen()) {
      rc = general_.Open();
      if (rc != Result::Ok) return rc;
    } else if (rc != Result::Ok) {
      return rc;
    }
  }
  general_.CreateStandardFolders(GetResourceRoot());
  return Result::Ok;
}

// What is stored is the folder plus "/Maps": "/card/YQ/" gives "/card/YQ/Maps". GetResourceRoot
// therefore returns a different text from the one passed in, and handing that back here would
// append "/Maps" once more.
int MapsStore::SetResourceRoot(const std::wstring& folder) {
  if (folder.empty()) {
    MapsDb::SetResourceRoot(L"");
    return Result::Ok;
  }
  std::error_code ec;
  const std::wstring trimmed = WithoutTrailingSeparators(folder);
  if (trimmed.empty() || !fs::is_directory(HostPath(trimmed), ec)) return Result::BadArgument;
  const std::wstring root = trimmed + L"/" + kMapsFolder;
  if (root.size() > kMaxPath) return Result::TooLong;
  // The directory tree's failure code.
  fs::create_directories(HostPath(root), ec);
  // The outcome is tested rather than the return value of create_directories, which is false for a
  // folder that already exists.
  if (!fs::is_directory(HostPath(root), ec)) return Result::SqliteFailed;
  MapsDb::SetResourceRoot(root);
  if (general_.IsOpen()) general_.CreateStandardFolders(root);
  if (current_->IsOpen()) current_->CreateMapFolders(root);
  return Result::Ok;
}

std::wstring MapsStore::GetResourceRoot() const { return MapsDb::GetResourceRoot(); }

int MapsStore::ListMapFolders() {
  mapFolders_.clear();
  if (mapsRoot_.empty() || mapsRoot_.size() > kMaxListedRoot) return Result::BadFolder;
  std::error_code ec;
  // The error_code forms keep the loop from throwing. A root that cannot be read, or an error
  // midway, ends the loop with the names found so far and still gives Ok; the order is whatever
  // the file system yields.
  for (fs::directory_iterator it(HostPath(mapsRoot_), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    const std::wstring name = Util::Utf8ToWide(it->path().filename().string());
    if (name.empty() || name.front() == L'.' || name.front() == L'$') continue;
    mapFolders_.push_back(name);
  }
  return Result::Ok;
}

// The device's text is converted to a host path before "/Maps" is added. Unlike OpenAtDataFolder,
// this leaves the resource root untouched.
int MapsStore::OpenAtRegistryDataPath() {
  std::wstring folder;
  if (!Util::GetProgramRegistryText(L"Data Path", folder) || folder.empty()) {
    folder = std::wstring(Util::kInternalVolumeName) + L"\\YQ Data";
  }
  const std::wstring root = Util::ToHostPath(WithoutTrailingSeparators(folder)) + L"/" + kMapsFolder;
  if (root.size() > kMaxPath) return Result::TooLong;
  return OpenMapsRoot(root);
}

// The current map is asked first, and any failure there falls through to the general database,
// whose code is then the one returned. A null `storePlace` selects the lookup that takes no place.
int MapsStore::GetResourceFolder(int kind, std::wstring& out, const int* storePlace, bool fromCurrentMap) {
  if (fromCurrentMap && current_->IsOpen()) {
    const int rc = storePlace != nullptr ? current_->GetResourceFolderIn(kind, *storePlace, out)
                                         : current_->GetResourceFolder(kind, out);
    if (rc == Result::Ok) return rc;
  }
  return storePlace != nullptr ? general_.GetResourceFolderIn(kind, *storePlace, out)
                               : general_.GetResourceFolder(kind, out);
}

int MapsStore::GetMapNameList(char** buffer, std::size_t* size, int mapType) {
  if (buffer == nullptr || size == nullptr) return Result::SqliteFailed;
  std::vector<std::string> names;
  const int rc = general_.ReadMapNames(names, mapType);
  if (rc != Result::Ok) return rc;
  std::string block;
  for (const std::string& name : names) {
    // An empty name would put two zero bytes together and read as the end of the block. "A" and
    // "Bc" make A 0 B c 0 0, six bytes.
    if (name.empty()) continue;
    block += name;
    block.push_back('\0');
  }
  if (block.empty()) {
    *size = 0;
    return Result::Ok;
  }
  block.push_back('\0');
  // The needed size is handed back, so the caller can retry with a larger buffer. The incoming
  // `*size` counts only when a buffer is given.
  if (*buffer != nullptr && *size < block.size()) {
    *size = block.size();
    return Result::TooLong;
  }
  if (*buffer == nullptr) {
    *buffer = static_cast<char*>(std::malloc(block.size()));
    if (*buffer == nullptr) return Result::SqliteFailed;
  }
  std::memcpy(*buffer, block.data(), block.size());
  *size = block.size();
  return Result::Ok;
}

// A nil identifier matches nothing, so a row without one cannot be mistaken for the open map.
bool MapsStore::HoldsMap(const MapDb& store, const Guid& mapId) const {
  return store.IsOpen() && !mapId.IsNil() && store.MapId() == mapId;
}

// `store` is set even on failure and points at either `current_` or `temporary`, so it is valid
// only while `temporary` lives and the current map is not replaced. Compare it with `temporary`
// before closing anything.
int MapsStore::StoreOfMap(const MapRow& row, MapDb& temporary, MapDb*& store, int notOpen) {
  store = current_.get();
  if (HoldsMap(*current_, row.id)) return Result::Ok;
  store = &temporary;
  const int rc = OpenMap(row.name, &temporary);
  if (rc == Result::Ok && !temporary.IsOpen()) return notOpen;
  return rc;
}

// --- IMapDbListener ------------------------------------------------------------------------------

int MapsStore::ObjectAdded(const MapsDbRecord& record, const Guid& mapId) {
  return general_.AddObjectIndex(record, mapId);
}

int MapsStore::ObjectDeleted(const Guid& objectId, const Guid& mapId) {
  return general_.DeleteObjectIndex(objectId, mapId);
}

int MapsStore::ObjectsOfTypeDeleted(int type, const Guid& mapId) {
  return general_.DeleteObjectIndexOfType(type, &mapId, false);
}

int MapsStore::ObjectsDeleted(const std::vector<Guid>& ids, const Guid& mapId) {
  return general_.DeleteObjectIndexList(ids, mapId, false);
}

int MapsStore::ObjectChanged(const MapsDbRecord& record, const Guid& mapId) {
  return general_.UpdateObjectIndex(record, mapId);
}

int MapsStore::ResourceDeleted(const MapsDbResourceRecord& resource, const Guid& mapId) {
  if (resource.Type() == ObjectType::RawData && resource.StorePlace() == StorePlace::Receiver) {
    // A refusal keeps the map's row, so the index keeps its entry with it.
    if (!receiver_) return Result::NoReceiverManager;
    if (!receiver_->RemoveFile(resource.path)) return Result::SqliteFailed;
  }
  // The result is dropped, so an index entry that cannot be removed does not make the resource's
  // deletion fail.
  ObjectDeleted(resource.ID(), mapId);
  return Result::Ok;
}

bool MapsStore::IsInsideStoreFolders(const std::wstring& path) const {
  std::wstring slashed = path;
  std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
  std::error_code ec;
  // Links and ".." are resolved first, so "<root>/A/../../x" is judged by where it leads. A path
  // that cannot be resolved counts as outside.
  const fs::path file = fs::weakly_canonical(HostPath(slashed), ec);
  if (ec) return false;
  return IsInsideFolder(file, mapsRoot_) || IsInsideFolder(file, GetResourceRoot());
}

int MapsStore::DeleteFile(int storePlace, const std::wstring& path) {
  if (storePlace == StorePlace::Receiver) {
    if (!receiver_) return Result::NoReceiverManager;
    return receiver_->RemoveFile(path) ? Result::Ok : Result::SqliteFailed;
  }
  if (storePlace != StorePlace::FileSystem) return Result::NotSupported;
  // A path comes from a map's database, which may have been made on another device.
  if (!IsInsideStoreFolders(path)) return Result::BadName;
  std::error_code ec;
  std::wstring slashed = path;
  std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
  // fs::remove returns false without an error for a file that is not there, so a missing file also
  // gives SqliteFailed.
  return fs::remove(HostPath(slashed), ec) && !ec ? Result::Ok : Result::SqliteFailed;
}

int MapsStore::GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) {
  return general_.GetCoordSys(record, id);
}

int MapsStore::GetCoordSysList(std::vector<MapsDbRecord>& list, const std::wstring* sys,
                               const std::wstring* zone, const std::wstring* vsys, const std::wstring* vzone,
                               const std::wstring* transform) {
  // A null pointer leaves its field at the filter's default, which is distinct from passing an
  // empty text.
  CoordSysFilter filter;
  if (sys != nullptr) filter.sys = *sys;
  if (zone != nullptr) filter.zone = *zone;
  if (vsys != nullptr) filter.vsys = *vsys;
  if (vzone != nullptr) filter.vzone = *vzone;
  if (transform != nullptr) filter.transform = *transform;
  return general_.GetCoordSysList(list, filter);
}

int MapsStore::InsertCoordSys(MapsDbCoordSysRecord& record) { return general_.InsertCoordSys(record); }

int MapsStore::UpdateCoordSys(const MapsDbCoordSysRecord& record) { return general_.UpdateCoordSys(record); }

// --- holder ----------------------------------------------------------------------------------------

namespace {
// Function-local statics are built on first use, so the holder also works during the start-up of
// other static objects.
std::mutex& HolderLock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<MapsStore>& HeldStore() {
  static std::shared_ptr<MapsStore> store;
  return store;
}
}  // namespace

void MapsStoreHolder::Set(std::shared_ptr<MapsStore> store) {
  std::lock_guard<std::mutex> guard(HolderLock());
  // If this drops the last reference, the old store's destructor runs with the lock held, so
  // nothing it calls may use the holder. Callers that still have a pointer from Get keep the old
  // store alive.
  HeldStore() = std::move(store);
}

std::shared_ptr<MapsStore> MapsStoreHolder::Get() {
  std::lock_guard<std::mutex> guard(HolderLock());
  return HeldStore();
}

}  // namespace MapsDb
