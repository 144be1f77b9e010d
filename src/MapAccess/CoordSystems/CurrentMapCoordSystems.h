#pragma once
// Keeps the coordinate systems stored in the current map and the coordinate-systems manager's
// favourites consistent, and makes descriptions (transformations) of stored systems. Every map
// access is a command run through the context; no state is kept between calls.
//
// A stored system and a favourite are the same system when their four key texts (Sys, Zone, VSys,
// VZone) are equal; name, type and script take no part in the match.

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "MapAccess/LayerObject.h"
#include "Utils/Text/Guid.h"

namespace _MapAnticorruptionLayer_ {

// The selected favourite as a new system of the current map, made the map's own system.
bool AddCoordSysToCurMap(CoordinateSystemsManager& manager);
// The selected favourite as a new system that the layer refers to (the layer is updated).
bool AssignSelectedCoordSysToLayer(CoordinateSystemsManager& manager, LayerObject* layer);
// Every layer of the current map; answers false in every case.
bool AssignSelectedCoordSysToLayers(CoordinateSystemsManager& manager);
// The layer's stored system against the favourites (see the .cpp for the branches).
bool SyncLayerCoordSys(CoordinateSystemsManager& manager, LayerObject& layer);
// The layer's stored system selected among the favourites, a favourite being added for it when
// none has its key. False when the layer's system cannot be read.
bool SelectLayerCoordSystemAsFavorite(CoordinateSystemsManager& manager, const LayerObject& layer);
// When the selected favourite is not the layer's stored system: a copy of it stored in the map,
// the layer pointed at it and written (with whatever else of the layer is set). False when
// nothing changed or the copy could not be stored.
bool SetLayerCoordSystemFromFavorite(CoordinateSystemsManager& manager, LayerObject& layer);
// The same for the map's own system.
bool SetMapCoordSystemFromFavorite(CoordinateSystemsManager& manager);
// Every layer, then the map's own system; called after a map was opened.
bool SyncCurMapCoordSystems(CoordinateSystemsManager& manager);

// True when the stored system was read and its transformation could be built; the description
// then also carries the system's type, name and identifier.
bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& description);
// The same, telling a system that was read but builds no transformation (true, built false) from
// one the map does not hold (false, the description untouched).
bool FillCoordSysDescription(const GUID& id, CoordinateSystem& description, bool& built);
// The default description when the system is unknown.
CoordinateSystem CreateCoordSysDescription(const GUID& id);
// All zero when the layer is unknown.
GUID GetLayerCoordSysID(const GUID& layerId);

}  // namespace _MapAnticorruptionLayer_
