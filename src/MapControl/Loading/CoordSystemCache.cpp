/*
 * Reads coordinate systems of the current map and remembers what the factory answered for each
 * identifier until the cache is cleared.
 */
#include "MapControl/Loading/CoordSystemCache.h"

#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Utils/Text/GuidConversion.h"
#include "MapAccess/IdentifierForms.h"

namespace MapControl {

CoordSystemPtr ReadCurrentMapCoordSystem(const boost::uuids::uuid& id) {
  auto system = std::make_shared<CoordinateSystem>();
  bool built = false;
  // The return value alone decides: a system for which `built` stays false is still handed out.
  if (!_MapAnticorruptionLayer_::FillCoordSysDescription(Util::UuidToGuidByText(id), *system, built)) return nullptr;
  return system;
}

CoordSystemCache::CoordSystemCache(CoordSystemFactory factory) : factory_(std::move(factory)) {}

CoordSystemPtr CoordSystemCache::Get(const boost::uuids::uuid& id) {
  auto found = entries_.find(id);
  if (found != entries_.end()) return found->second;
  CoordSystemPtr system = factory_ ? factory_(id) : nullptr;
  // A null is stored too, so an unknown identifier costs one factory call, not one per point.
  entries_.emplace(id, system);
  return system;
}

}  // namespace MapControl
