#pragma once
// Small facts from the map databases: the current map's identity and name, a map's name by
// identity, the layer type of a shape, and the coordinates of a stored point.

#include <string>

#include <boost/uuid/uuid.hpp>

class CoordPoint;

// The nil identity when the current map cannot be read.
boost::uuids::uuid GetCurrentMapId();
// Empty when the current map cannot be read.
std::wstring GetCurrentMapName();
bool GetMapNameById(const boost::uuids::uuid& mapId, std::wstring& name);
// -1 for the nil identity or a shape in no layer; std::runtime_error("Can't read layer
// information") when the layer is known but cannot be read.
int GetLayerTypeOfShape(const boost::uuids::uuid& shapeId);
// Fills the point's three coordinates and its system key ("{...}" horizontal, "$" vertical);
// false, and the point unchanged, when the point cannot be read.
bool LoadPointCoordinates(const boost::uuids::uuid& pointId, CoordPoint& point);

// The identity as the maps store names it: its 16 bytes in storage order, upper-case
// hexadecimal groups of 8, 4, 4, 4 and 12 digits in braces. The one text form of identities in
// setting values, so that item names and preselections always match.
std::wstring UuidToWString(const boost::uuids::uuid& id);
