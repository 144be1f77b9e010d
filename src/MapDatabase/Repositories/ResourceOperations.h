#pragma once
// The map repository's operations on the per-map Resources table, and the removal of the files
// that resource rows name.

#include "MapDatabase/Repositories/Resource.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace uorm {
class IDbWrapper;
}
namespace MapsDb {
class MapDb;
}

namespace MapDomainModel {
namespace ResourceOperations {

typedef std::vector<boost::shared_ptr<MapStructure::Resource>> Resources;

// Append the rows read; false when the read could not run to its end (rows read before stay).
bool ReadAll(uorm::IDbWrapper& db, Resources& resources);
bool ReadOfObject(uorm::IDbWrapper& db, const boost::uuids::uuid& objectId, Resources& resources);
// Empty when no row has the ID.
boost::shared_ptr<MapStructure::Resource> ReadOne(uorm::IDbWrapper& db, const boost::uuids::uuid& id);
// Delete every row, or the rows of one object; every delete is attempted, true only when the read
// and all deletes succeeded; a failed read deletes nothing. The files stay.
bool DeleteAll(uorm::IDbWrapper& db);
bool DeleteOfObject(uorm::IDbWrapper& db, const boost::uuids::uuid& objectId);

// Hands a receiver-held file (store place 1) to the caller's handler.
typedef std::function<void(const std::wstring& path)> ReceiverFileHandler;
// Removes the files of the resources: store place 1 through the handler, 3 from the file system,
// a file or a folder with its tree, but only inside the map's own resource folders as the map's
// store judges them; anything outside is left in place. False when any file stayed.
bool RemoveFiles(const Resources& resources, const MapsDb::MapDb& store, const ReceiverFileHandler& handler);

}  // namespace ResourceOperations
}  // namespace MapDomainModel
