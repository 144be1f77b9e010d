#pragma once
// The map look-ups of the point commands over the map data access.

#include "Commands/MapCommands/MapCommandPorts.h"

namespace Commands {

class MapLookupsAdapter : public IMapLookups {
 public:
  // The name of the map that holds the object (the maps' object index); empty when unknown.
  std::wstring GetMapNameOfObject(const GUID& id) override;
  bool LoadPointCoordinates(const GUID& id, CoordPoint& point) override;
  // Comment, code number, description, category, symbol and the attribute pairs into the
  // settings the keys name; a key that is empty is skipped.
  void WritePointProperties(const SURVEY::SurveySettingKeys& keys,
                            const _MapAnticorruptionLayer_::ShapeObject& shape) override;
};

}  // namespace Commands
