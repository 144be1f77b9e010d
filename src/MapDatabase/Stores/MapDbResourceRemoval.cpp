// Removal of resources with their files and counters, and upkeep of the stored paths.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

// A resource's path as the file system finds it: the card's rows hold the device's text.
fs::path Normalised(const std::wstring& text) {
  // The stored text is in the device's form, so it is converted to a host path before the file
  // system sees it.
  const std::string host = Util::ToHostPathUtf8(text);
  std::error_code ec;
  // weakly_canonical resolves links and dot segments in the part of the path that exists and
  // tolerates a missing tail, so a file that is already gone can still be compared. If even that
  // fails, the path is tidied by its text alone.
  fs::path path = fs::weakly_canonical(fs::path(host), ec);
  if (ec) path = fs::path(host).lexically_normal();
  return path;
}

constexpr std::size_t kMaxPrefixUnits = 260;

// Compares whole path components, not characters: with folder /m/a, the file /m/a/x.jpg is inside,
// while /m/ab/x.jpg differs at the third component and is not. The final test needs at least one
// component beyond the folder, so the folder itself does not count as inside.
bool IsInside(const fs::path& file, const fs::path& folder) {
  auto f = file.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (d->empty()) continue;
    if (f == file.end() || *f != *d) return false;
  }
  return f != file.end();
}

}  // namespace

// Builds the list that IsOwnResourceFile checks against: each subfolder below the map's own folder
// and, where there is a resource root, below root/name as well, then the raw data recording
// folder.
std::vector<std::wstring> MapDb::OwnResourceFolders() const {
  std::vector<std::wstring> folders;
  const std::wstring root = GetResourceRoot();
  for (const std::wstring& sub : SubFolders()) {
    folders.push_back(Folder() + L"/" + sub);
    // The map's name becomes a path component here, so a name that IsValidMapName rejects adds no
    // folder below the root.
    if (!root.empty() && IsValidMapName(Name())) folders.push_back(root + L"/" + Name() + L"/" + sub);
  }
  folders.push_back(GetRawDataRecordingFolder());
  return folders;
}

// The gate in front of each local file removal. Both sides go through Normalised, so a path that
// climbs out of a folder with ".." is judged by where it ends up.
bool MapDb::IsOwnResourceFile(const std::wstring& path) const {
  // With an empty Folder() the list would hold entries such as "/sub" at the top of the file
  // system, so a map without a folder owns no file.
  if (path.empty() || Folder().empty()) return false;
  const fs::path file = Normalised(path);
  for (const std::wstring& folder : OwnResourceFolders()) {
    if (IsInside(file, Normalised(folder))) return true;
  }
  return false;
}

// Only notes the file; DeletePendingFiles does the deleting. The entry joins the innermost write
// level, so it shares that level's commit or rollback. Any other store place is ignored, and the
// row then goes without a file deletion.
void MapDb::QueueFileDelete(int storePlace, const std::wstring& path) {
  if (storePlace == StorePlace::Receiver || storePlace == StorePlace::FileSystem) {
    pendingFiles_.back().emplace_back(storePlace, path);
  }
}

// Receiver files are handed to the listener and count as Ok whatever comes of it, even without a
// listener. Any other store place is treated as a local file and must pass IsOwnResourceFile.
int MapDb::DeleteResourceFile(int storePlace, const std::wstring& path) {
  if (storePlace == StorePlace::Receiver) {
    if (Listener() != nullptr) Listener()->DeleteFile(StorePlace::Receiver, path);
    return Result::Ok;
  }
  if (!IsOwnResourceFile(path)) {
    return Result::BadName;
  }
  std::error_code ec;
  // A file that does not exist is no error for fs::remove, so deleting it twice still gives Ok.
  fs::remove(Normalised(path), ec);
  return ec ? Result::SqliteFailed : Result::Ok;
}

// Each level gets its own queue, so that rolling back an inner level drops just the files noted in
// it. Each call needs a matching WriteLevelEnded.
void MapDb::WriteLevelStarted() { pendingFiles_.emplace_back(); }

void MapDb::WriteLevelEnded(bool committed) {
  // A rolled-back level may have taken the members the set ends were learnt from.
  if (!committed) setEnds_.clear();
  // The bottom queue is kept, since QueueFileDelete writes to back(). An inner queue moves to its
  // parent on commit and vanishes on rollback: with a in the parent and b in the inner level,
  // commit leaves a, b and rollback leaves a.
  if (pendingFiles_.size() > 1) {
    FileQueue ended = std::move(pendingFiles_.back());
    pendingFiles_.pop_back();
    if (committed) {
      FileQueue& parent = pendingFiles_.back();
      parent.insert(parent.end(), std::make_move_iterator(ended.begin()), std::make_move_iterator(ended.end()));
    }
  }
  // SQLite may also have ended the whole transaction on its own (a full disk, an I/O error): once
  // none is open, what is left either committed just now or never will.
  if (InTransaction()) return;
  // A removed file cannot be rolled back, so files go only once the outermost level has ended.
  // Held-back reports follow the same rule: replayed after a commit, dropped after a rollback.
  if (committed) {
    DeletePendingFiles();
    transactionReports_.ReplayTo(Listener());
  } else {
    pendingFiles_.assign(1, FileQueue{});
    transactionReports_.Drop();
  }
}

// Flattens the levels, outermost first, into one list and deletes its files.
void MapDb::DeletePendingFiles() {
  FileQueue files;
  for (FileQueue& level : pendingFiles_) {
    files.insert(files.end(), std::make_move_iterator(level.begin()), std::make_move_iterator(level.end()));
  }
  // Reset before the deletes run, so that a file queued meanwhile, for instance from a listener's
  // DeleteFile, lands in the fresh queue and is not wiped afterwards.
  pendingFiles_.assign(1, FileQueue{});
  // The results are ignored: the rows are already gone, and a file that cannot be removed does not
  // turn their deletion into a failure.
  for (const auto& file : files) DeleteResourceFile(file.first, file.second);
}

// Called once an operation's own scope has ended. Inside a caller's transaction it does nothing,
// even for a failure; WriteLevelEnded then decides about the queue.
void MapDb::FinishFileDeletes(bool committed) {
  // Inside a transaction the files wait for the outermost level's commit.
  if (InTransaction()) return;
  if (committed) {
    DeletePendingFiles();
  } else {
    pendingFiles_.assign(1, FileQueue{});
  }
}

// Settles the queue for an operation that noted files while deleting rows. filesBefore is the
// length of the innermost queue before it began, so a rollback can cut off just what the operation
// added.
int MapDb::SettleFileDeletes(int rc, std::size_t filesBefore, bool ownTransaction) {
  if (rc != Result::Ok && !ownTransaction) {
    // Without a transaction of its own the rows deleted before the failure stay deleted; their
    // files go with them (or with the caller's transaction).
    FinishFileDeletes(true);
    return rc;
  }
  if (rc != Result::Ok) {
    // The rows stay, so their files stay too.
    FileQueue& level = pendingFiles_.back();
    // The minimum makes this a pure cut: 5 entries with filesBefore 3 become 3, but 2 entries stay
    // 2, where a plain resize to 3 would append an empty entry.
    level.resize(std::min(level.size(), filesBefore));
    return rc;
  }
  FinishFileDeletes(true);
  return Result::Ok;
}

// The order matters: read the row, ask the receiver, delete the row and lower the owner's counter
// in one scope, and only after the commit queue the file and tell the listener.
int MapDb::DeleteResource(const Guid& id, bool useTransaction) {
  // Read in full first, because the path, store place, owner and type are needed after the row is
  // gone. An unknown ID ends here with nothing changed.
  MapsDbResourceRecord resource;
  int rc = GetResource(resource, id);
  if (rc != Result::Ok) return rc;
  if (resource.StorePlace() == StorePlace::Receiver && Listener() != nullptr) {
    // The row is the map's only trace of a file on the receiver: while the receiver keeps the
    // file (it refused, did not answer, or cannot be asked), the map keeps the row.
    rc = Listener()->ResourceDeleted(resource, MapId());
    if (rc != Result::Ok) return rc;
  }
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    if (rc == Result::Ok) {
      Statement s;
      if (s.Prepare(Statements(), "DELETE FROM Resources WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
          !s.BindGuidOrNull(1, id)) {
        rc = Result::SqliteFailed;
      } else {
        rc = s.StepDone();
      }
    }
    if (rc == Result::Ok && !resource.objId.IsNil())
      rc = AddResourceCount(resource.objId, resource.Type(), -1);
    if (rc == Result::Ok) rc = scope.Commit();
  }
  if (rc != Result::Ok) {
    FinishFileDeletes(false);
    return rc;
  }
  // The receiver's copy was already handed to the listener above.
  if (resource.StorePlace() == StorePlace::FileSystem) QueueFileDelete(resource.StorePlace(), resource.path);
  // Under a caller's transaction the file stays in the queue until that transaction commits;
  // otherwise it is deleted now.
  FinishFileDeletes(true);
  if (Listener() != nullptr) Listener()->ObjectDeleted(id, MapId());
  return Result::Ok;
}

// Deletes by kind, by owner, by both, or everything. Kind 0 and ObjectType::Resource both mean no
// filter by kind, and a null ownerId means no filter by owner.
int MapDb::DeleteResources(int kind, const Guid* ownerId, bool useTransaction) {
  const bool byKind = kind != 0 && kind != ObjectType::Resource;
  std::string where;
  if (byKind) where = " WHERE OType=?1";
  // For a kind and an owner this gives " WHERE OType=?1 AND ObjID=?5". The fixed numbers let
  // either condition be left out without renumbering the other.
  if (ownerId != nullptr) where += byKind ? " AND ObjID=?5" : " WHERE ObjID=?5";
  // Shared by the SELECT and the DELETE, so both use the same conditions and the files noted
  // belong to the rows removed.
  auto bind = [&](Statement& s) {
    return (!byKind || s.BindInt(1, kind)) && (ownerId == nullptr || s.BindGuidOrNull(5, *ownerId));
  };

  std::vector<Guid> ids;
  std::vector<std::pair<int, std::wstring>> files;
  {
    Statement s;
    if (s.Prepare(Statements(), "SELECT * FROM Resources" + where, LastSqliteSlot()) != Result::Ok ||
        !bind(s)) {
      return Result::SqliteFailed;
    }
    MapsDbResourceRecord row;
    while (ReadResourceRow(s, row) == Result::Ok) {
      ids.push_back(row.ID());
      files.emplace_back(row.StorePlace(), row.path);
    }
  }
  // Nothing matched: the counters are left as they are and the listener hears nothing.
  if (ids.empty()) return Result::Ok;

  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    if (rc == Result::Ok) {
      Statement s;
      rc = s.Prepare(Statements(), "DELETE FROM Resources" + where, LastSqliteSlot()) == Result::Ok && bind(s)
               ? s.StepDone()
               : Result::SqliteFailed;
    }
    const bool nilOwner = ownerId != nullptr && ownerId->IsNil();
    std::string counters;
    // Counters are set to zero instead of counted down, since all resources they count for the
    // chosen owner and kind go. Without an owner the UPDATE has no WHERE and resets every row of
    // GeometryObjects. A kind without a counter column leaves the text empty, and the UPDATE is
    // skipped.
    if (!byKind) {
      counters = "RawCount =0, MediaCount =0, PicturesCount =0";
    } else if (ResourceCounterColumn(kind) != nullptr) {
      counters = std::string(ResourceCounterColumn(kind)) + " =0";
    }
    if (rc == Result::Ok && !nilOwner && !counters.empty()) {
      Statement s;
      const std::string sql =
          "UPDATE GeometryObjects SET " + counters + (ownerId != nullptr ? std::string(" WHERE ID=?1") : "");
      rc = s.Prepare(Statements(), sql, LastSqliteSlot()) == Result::Ok &&
                   (ownerId == nullptr || s.BindGuidOrNull(1, *ownerId))
               ? s.StepDone()
               : Result::SqliteFailed;
    }
    if (rc == Result::Ok) rc = scope.Commit();
  }
  if (rc != Result::Ok) {
    FinishFileDeletes(false);
    return rc;
  }
  for (const auto& file : files) QueueFileDelete(file.first, file.second);
  FinishFileDeletes(true);
  if (Listener() != nullptr) {
    // An owner's deletion is reported by identifiers, even when a kind was given too. Without an
    // owner one report per kind is enough, and a full deletion reports the three kinds in turn.
    if (ownerId != nullptr) {
      Listener()->ObjectsDeleted(ids, MapId());
    } else if (byKind) {
      Listener()->ObjectsOfTypeDeleted(kind, MapId());
    } else {
      for (int k : {ObjectType::RawData, ObjectType::Picture, ObjectType::Media}) {
        Listener()->ObjectsOfTypeDeleted(k, MapId());
      }
    }
  }
  return Result::Ok;
}

// Makes the owner's stored resources match the list. With A and B stored and a list of B and a new
// record, B is updated, the new one inserted and A deleted.
int MapDb::SaveObjectResources(std::vector<MapsDbResourceRecord>& resources, const Guid& ownerId,
                               bool useTransaction) {
  std::vector<Guid> stored;
  {
    Statement s;
    if (s.Prepare(Statements(), "SELECT ID FROM Resources WHERE ObjID=?5", LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(5, ownerId)) {
      return Result::SqliteFailed;
    }
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) stored.push_back(s.ColumnGuid(0));
    // An incomplete list of stored IDs would make known resources look new, so a failed read stops
    // the save before any write.
    if (step != SQLITE_DONE) return Result::SqliteFailed;
  }
  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    for (std::size_t i = 0; rc == Result::Ok && i < resources.size(); ++i) {
      MapsDbResourceRecord& resource = resources[i];
      // The caller's records are changed: each takes this owner, and InsertResource may fill in
      // more fields.
      resource.objId = ownerId;
      auto known = std::find(stored.begin(), stored.end(), resource.ID());
      if (!resource.ID().IsNil() && known != stored.end()) {
        // Matched IDs leave the list, so what remains at the end is what to delete. A second
        // record with the same ID no longer matches and goes to InsertResource.
        stored.erase(known);
        rc = UpdateResource(resource, false);
      } else {
        rc = InsertResource(resource, false);
      }
    }
    // DeleteResource may fail because the receiver refuses; the loop then stops and the scope is
    // not committed.
    for (std::size_t i = 0; rc == Result::Ok && i < stored.size(); ++i) rc = DeleteResource(stored[i], false);
    if (rc == Result::Ok) rc = scope.Commit();
  }
  FinishFileDeletes(rc == Result::Ok);
  return rc;
}

// An owner without resources gives Ok and an empty list. After a read error the rows read so far
// stay in the list.
int MapDb::GetResourcesOfObject(std::vector<MapsDbResourceRecord>& resources, const Guid& ownerId) {
  resources.clear();
  Statement s;
  int rc = OpenResourceQuery(s, ObjectType::Resource, &ownerId, SortOrder{});
  if (rc != Result::Ok) return rc;
  MapsDbResourceRecord row;
  while ((rc = ReadResourceRow(s, row)) == Result::Ok) resources.push_back(row);
  return rc == Result::NotFound ? Result::Ok : rc;
}

int MapDb::ReplaceResourcePathPrefix(const std::wstring& oldPrefix, const std::wstring& newPrefix) {
  // Either prefix is a folder of the device, whose paths hold at most 259 units.
  if (oldPrefix.size() >= kMaxPrefixUnits || newPrefix.size() >= kMaxPrefixUnits) return Result::BadArgument;
  std::vector<std::pair<Guid, std::wstring>> noted;
  {
    // Paths are collected first and updated after the cursor is gone, so the walk does not run
    // over rows that are being changed.
    CursorHolder cursor;
    MapsDbResourceRecord row;
    int rc = FirstResourceReplacingCursor(cursor, row, ObjectType::Resource, nullptr, SortOrder{});
    while (rc == Result::Ok) {
      // A plain comparison of the stored text, without normalising: with "/a" replaced by "/b",
      // "/a/x.jpg" becomes "/b/x.jpg". An empty old prefix matches every row and puts the new one
      // in front.
      if (row.path.compare(0, oldPrefix.size(), oldPrefix) == 0) {
        noted.emplace_back(row.ID(), newPrefix + row.path.substr(oldPrefix.size()));
      }
      rc = NextResource(cursor.get(), row);
    }
  }
  if (noted.empty()) return Result::Ok;
  Statement s;
  if (s.Prepare(Statements(), "UPDATE Resources SET Path=?2 WHERE ID=?1", LastSqliteSlot()) != Result::Ok) {
    return Result::SqliteFailed;
  }
  int result = Result::Ok;
  for (const auto& entry : noted) {
    // One prepared statement serves all rows, hence the Reset before each binding. A failed row
    // does not stop the others, so after SqliteFailed some paths may already be changed.
    if (s.Reset() != Result::Ok || !s.BindGuidOrNull(1, entry.first) || !s.BindText(2, entry.second) ||
        s.StepDone() != Result::Ok) {
      result = Result::SqliteFailed;
    }
  }
  return result;
}

}  // namespace MapsDb
