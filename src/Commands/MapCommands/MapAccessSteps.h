#pragma once
// The map data-access steps the map and point commands share, each one command of the factory
// run on the context. Without a started map data access every step fails.

#include <string>

#include "MapAccess/MapObject.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/Guid.h"

namespace Commands {

// The current map is connected.
bool IsCurrentMapUsable();
bool ReadCurrentMap(_MapAnticorruptionLayer_::MapObject& map);
bool ReadMapByName(const std::wstring& name, _MapAnticorruptionLayer_::MapObject& map);
bool ChooseCurrentMapByName(const std::wstring& name);
bool AddStoredMap(const std::wstring& name, const std::wstring& abbreviation);
bool DeleteStoredMap(const std::wstring& name);
bool RenameStoredMap(const std::wstring& oldName, const std::wstring& newName, const std::wstring& newAbbreviation);
// With coordinates, components and code attributes.
bool ReadShape(const GUID& id, _MapAnticorruptionLayer_::ShapeObject& shape);
bool ReadResource(const GUID& id, _MapAnticorruptionLayer_::ResourceObject& resource);
bool RemoveResource(const GUID& id);

}  // namespace Commands
