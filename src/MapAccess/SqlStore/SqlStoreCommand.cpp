/*
 * Looks up the process-wide maps store for the SQL-store commands and converts between the
 * callers' identifier forms and the stores' own.
 */
#include "MapAccess/SqlStore/SqlStoreCommand.h"

#include "MapAccess/MapDomainInfo.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// The raw pointer owns nothing; it is good only while the holder keeps the store.
MapsDb::MapsStore* GetMapsDbManager() { return MapsDb::MapsStoreHolder::Get().get(); }

std::shared_ptr<MapsDb::MapsStore> GetStoreWithCurrentMap(_Map_Domain_Model_::MapDomainInfo* context) {
  const auto factory = context != nullptr ? context->GetCommandFactory() : nullptr;
  auto store = MapsDb::MapsStoreHolder::Get();
  // Tested left to right, so a null context, which gives a null factory, ends here before anything
  // is dereferenced.
  if (!factory || !factory->IsOldUormUsed() || !store || !store->CurrentMap().IsOpen()) return nullptr;
  return store;
}

MapsDb::Guid StoreKey(const boost::uuids::uuid& id) { return MapsDb::Guid::FromUuid(id); }
MapsDb::Guid StoreKey(const GUID& id) { return MapsDb::Guid::FromGUID(id); }
boost::uuids::uuid FromStore(const MapsDb::Guid& id) { return id.ToUuid(); }

MapsDb::MapDb* SqlStoreCommand::OpenCurrentMap(MapsDb::MapsStore& store) {
  MapsDb::MapDb& map = store.CurrentMap();
  return map.IsOpen() ? &map : nullptr;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
