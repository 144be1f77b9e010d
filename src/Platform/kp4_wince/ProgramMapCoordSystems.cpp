/*
 * Serves the map commands' questions about the current map's coordinate system by reading the map
 * storage, and passes the loading and adding calls on to the coordinate-systems manager. The
 * questions first find the map's system id and then read the record or description stored under
 * it. Nothing is cached between calls except the description whose address GetCurrentMapSystem
 * returns.
 */
#include "Platform/kp4_wince/ProgramMapCoordSystems.h"

#include <boost/shared_ptr.hpp>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapObject.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

using namespace _MapAnticorruptionLayer_;

namespace {

// The identifier of the current map's own system; all zero without an open map.
GUID CurrentMapSystemId() {
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MapObject> map;
  // The tests run left to right: the factory is checked before it is used, and map only after the
  // command has had its chance to fill it. Success without a map still ends in the zero id.
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) || !map) return GUID{};
  return ToGuid(map->CoordSysID.Value);
}

}  // namespace

void ProgramMapCoordSysPort::LoadCurMapCoordSys() {
  if (CoordinateSystemsManager* manager = GetCoordinateSystemsManager()) SyncCurMapCoordSystems(*manager);
}

void ProgramMapCoordSysPort::AddCoordSysToCurMap() {
  // The free function has the same name as this method, so the call has to be qualified;
  // unqualified, the name would find the method, which takes no argument.
  if (CoordinateSystemsManager* manager = GetCoordinateSystemsManager())
    _MapAnticorruptionLayer_::AddCoordSysToCurMap(*manager);
}

void ProgramMapCoordSysPort::AddLayerCoordSysToCurMap() {
  if (CoordinateSystemsManager* manager = GetCoordinateSystemsManager()) AssignSelectedCoordSysToLayers(*manager);
}

const CoordinateSystem* ProgramMapCoordSysPort::GetCurrentMapSystem() {
  // Read afresh: the map, or its system, may have changed since the last call.
  CoordinateSystem system;
  // Read into a local first, so a failed read leaves current_ as it was. A successful one
  // overwrites it, which also changes what a pointer returned by an earlier call shows.
  if (!ReadCoordSysDescription(CurrentMapSystemId(), system)) return nullptr;
  current_ = system;
  return &current_;
}

std::wstring ProgramMapCoordSysPort::GetCurrentMapCompoundKey() {
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<CoordSysObject> stored;
  const GUID id = CurrentMapSystemId();
  if (!factory ||
      !MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->ReadCoordSys_CurMap(ToUuid(id), &stored)) ||
      !stored)
    return CS::Wgs84SystemKey;
  // The key of Sys and Zone comes first, the key of VSys and VZone second. When no record can be
  // read, the WGS-84 key above is the answer, so the caller gets a key in either case.
  return CS::JoinCompoundKey({CS::MakeSystemKey(stored->Sys.Value, stored->Zone.Value),
                              CS::MakeSystemKey(stored->VSys.Value, stored->VZone.Value)});
}

bool ProgramMapCoordSysPort::IsWgs84GeographicId(const GUID& id) {
  CoordinateSystem system;
  return ReadCoordSysDescription(id, system) && CS::IsWgs84System(system);
}

}  // namespace AppStartup
