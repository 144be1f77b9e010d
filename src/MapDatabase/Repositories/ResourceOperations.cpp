/*
 * Reads and deletes rows of the Resources table, and separately removes the files such rows name.
 * Both deletes first read their rows into a list and then delete them one by one. RemoveFiles
 * works only from rows already in memory, so a caller that wants rows and files gone has to read
 * the rows before deleting them. No transaction is opened here.
 */
#include "MapDatabase/Repositories/ResourceOperations.h"

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapTableMapping/DbMap2/Resources.h"
#include "Utils/Paths/TreeRemoval.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>
#include <system_error>

namespace MapDomainModel {
namespace ResourceOperations {
namespace {
namespace T = DbMap2::Resources;
typedef MapStructure::Resource Row;
namespace fs = std::filesystem;

bool RemoveOwnFile(const std::wstring& path, const MapsDb::MapDb& store) {
  std::wstring slashed = path;
  // With every backslash turned round, `a\b.jpg` also splits into folder `a` and file `b.jpg`
  // where only '/' separates. The store's check further down still gets the path as the row has
  // it.
  for (wchar_t& c : slashed) {
    if (c == L'\\') c = L'/';
  }
  const fs::path file(Util::WideToUtf8(slashed));
  std::error_code ec;
  // Looks at a link itself, not at what it points to: a dangling link still counts as present, and
  // a link to a folder is not taken for a folder whose tree goes.
  const fs::file_status status = fs::symlink_status(file, ec);
  if (ec || !fs::exists(status)) return true;  // already gone
  // A path outside the map's own resource folders (a row that names a card's data folder, or a
  // map copied from another device) is never removed: only what the map itself holds goes.
  if (!store.IsOwnResourceFile(path)) return false;
  if (fs::is_directory(status)) return Util::RemoveHostTree(file.string(), Util::TreeRemovalMode::ContinueAfterFailure);
  return fs::remove(file, ec) && !ec;
}

}  // namespace

bool ReadAll(uorm::IDbWrapper& db, Resources& resources) {
  return DbMap2::unit::ReadInto<T::TableResultHandler, Row>(db, resources);
}

bool ReadOfObject(uorm::IDbWrapper& db, const boost::uuids::uuid& objectId, Resources& resources) {
  return DbMap2::unit::ReadInto<T::TableResultHandler, Row>(
      db, resources, [&objectId](const T::TableResultHandler& h) { return h.ObjID()->Equal(objectId); });
}

boost::shared_ptr<Row> ReadOne(uorm::IDbWrapper& db, const boost::uuids::uuid& id) {
  return DbMap2::unit::ReadOne<T::TableResultHandler, Row>(
      db, [&id](const T::TableResultHandler& h) { return h.ID()->Equal(id); });
}

namespace {
// Every row read is deleted, each attempted; a read that failed deletes nothing.
bool DeleteRead(uorm::IDbWrapper& db, bool read, const Resources& resources) {
  if (!read) return false;
  bool ok = true;
  // The delete stands left of `ok`, since `ok && ...` would skip the rest after a failure. With
  // three rows and the second failing, the third is still deleted and the result is false.
  for (const auto& resource : resources) ok = T::Delete(db, *resource) && ok;
  return ok;
}
}  // namespace

bool DeleteAll(uorm::IDbWrapper& db) {
  Resources resources;
  const bool read = ReadAll(db, resources);
  return DeleteRead(db, read, resources);
}

bool DeleteOfObject(uorm::IDbWrapper& db, const boost::uuids::uuid& objectId) {
  Resources resources;
  const bool read = ReadOfObject(db, objectId, resources);
  return DeleteRead(db, read, resources);
}

bool RemoveFiles(const Resources& resources, const MapsDb::MapDb& store, const ReceiverFileHandler& handler) {
  bool ok = true;
  for (const auto& resource : resources) {
    const std::wstring path = Util::Utf8ToWide(resource->GetPath());
    if (resource->GetStorePlace() == MapsDb::StorePlace::Receiver) {
      // An empty std::function would throw when called, so without a handler the path is passed
      // over; `ok` does not change either way.
      if (handler) handler(path);
    } else if (resource->GetStorePlace() == MapsDb::StorePlace::FileSystem) {
      ok = RemoveOwnFile(path, store) && ok;
    }
  }
  return ok;
}

}  // namespace ResourceOperations
}  // namespace MapDomainModel
