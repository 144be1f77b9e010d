#pragma once
// Base of the commands over the hand-written SQL stores. They ignore the context and reach the
// stores through the process-wide maps store; without one (the other implementation selected)
// every command reports failure and changes nothing.

#include <memory>

#include <boost/uuid/uuid.hpp>

#include "MapAccess/MapCommandBase.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Utils/Text/Guid.h"

namespace _Map_Domain_Model_ {
class MapDomainInfo;
}

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// The maps store that start-up installed, or null. Start-up installs it before any command runs
// and keeps it for the program's life.
MapsDb::MapsStore* GetMapsDbManager();
// That store when the command's context has the SQL stores selected and a current map is open;
// else null (the commands that work on the current map's file directly then report failure).
std::shared_ptr<MapsDb::MapsStore> GetStoreWithCurrentMap(_Map_Domain_Model_::MapDomainInfo* context);

// The stores' identifier from either form, and back.
MapsDb::Guid StoreKey(const boost::uuids::uuid& id);
MapsDb::Guid StoreKey(const GUID& id);
boost::uuids::uuid FromStore(const MapsDb::Guid& id);

class SqlStoreCommand : public MapCommandBase {
 protected:
  // The current map's store when a map is open as the current map, else null.
  static MapsDb::MapDb* OpenCurrentMap(MapsDb::MapsStore& store);
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
