#pragma once
// The coordinate record of a map point known only by its id. A point surveyed more than once, or
// surveyed and then computed, has several records; the kind asked for says which type is wanted.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

// Kind 1 wants the first record of type 2 (surveyed), any other kind the first of type 1
// (target); failing that the first of the other of the two types, failing that the first record.
// Null for an empty list.
const _MapAnticorruptionLayer_::CoordObject* SelectCoordinate(
    const std::vector<_MapAnticorruptionLayer_::CoordObject>& list, int kind = 0);
_MapAnticorruptionLayer_::CoordObject* SelectCoordinate(std::vector<_MapAnticorruptionLayer_::CoordObject>& list,
                                                         int kind = 0);

// The shape with its coordinates, members and code attributes. False when the command fails;
// true with an empty pointer when it succeeds without a shape.
bool ReadShapeById(const boost::uuids::uuid& id, boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape);

// The chosen record of the point with that id (GUID layout, as callers hold object ids). On
// failure `error`, when given,
// receives "Can't find point by ID", "NULL point was found" or "Can't find coordinate for
// selected point", and `out` is untouched.
bool ReadPointCoordinate(const GUID& id, int kind, _MapAnticorruptionLayer_::CoordObject& out, std::string* error);
bool ReadPointCoordinate(const GUID& id, _MapAnticorruptionLayer_::CoordObject& out, std::string* error);

// The chosen record of the current map's first point, and when asked the point's id (uuid order)
// and the names of all the map's points; false when the map cannot be read, has no point or the
// point no record.
bool ReadFirstPointOfCurrentMap(_MapAnticorruptionLayer_::CoordObject& out, std::vector<std::wstring>* names = nullptr,
                                boost::uuids::uuid* id = nullptr);

// The id (uuid order) of the current map's first point of that name; false when the map cannot be
// read or holds no such point, `id` then untouched.
bool FindPointOfCurrentMap(const std::wstring& name, boost::uuids::uuid& id);

}  // namespace SCREEN_MODEL
