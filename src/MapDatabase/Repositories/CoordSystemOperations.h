#pragma once
// The map repository's operations on the per-map CoordSystems table. A map holds at most one
// system per key (Sys, Zone, VSys, VZone); saving by key keeps the stored row's ID and CTime.

#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/CurrentTime.h"
#include "MapDatabase/Repositories/Map.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace uorm {
class IDbWrapper;
}

namespace MapDomainModel {
namespace CoordSystemOperations {

struct SystemKey {
  std::string sys, zone, vsys, vzone;
};
SystemKey KeyOf(const MapStructure::CoordinateSystem& system);

// Fills `system` from the row with that ID; an unknown ID (or a read that could not run) leaves
// it as it was. False only for a null pointer.
bool ReadById(uorm::IDbWrapper& db, const boost::uuids::uuid& id, MapStructure::CoordinateSystem* system);
// Appends the systems of the key (none when the read could not run). False only for a null pointer.
bool FindByKey(uorm::IDbWrapper& db, const SystemKey& key,
               std::vector<boost::shared_ptr<MapStructure::CoordinateSystem>>* systems);
// Updates the row of the system's key under its stored ID and CTime, or inserts the system with
// CTime from the clock.
bool Save(uorm::IDbWrapper& db, MapStructure::CoordinateSystem& system, const Clock& now = GetCurrentTime);
// Deletes every system of the key, each attempted; the deletes' answers are not looked at (true).
bool DeleteByKey(uorm::IDbWrapper& db, const SystemKey& key);
bool Delete(uorm::IDbWrapper& db, MapStructure::CoordinateSystem& system);
// Inserts the system and makes it the map's own; the map row is updated only after the insert.
bool AddToMap(uorm::IDbWrapper& db, MapStructure::CoordinateSystem& system, MapStructure::Map& map);
// The default WGS 84 system of a new map file, saved by key.
bool SaveDefault(uorm::IDbWrapper& db, const Clock& now = GetCurrentTime);

}  // namespace CoordSystemOperations
}  // namespace MapDomainModel
