/*
 * Finds map points and picks one coordinate record of a point. A point known by id is read as a
 * shape through the map commands, and SelectCoordinate then chooses among its records by type. The
 * lookups over the current map start from the full list of its points; the first-point lookup
 * takes only the id and names from that list and goes back through the read by id for the
 * coordinate. Ids are turned between GUID and storage order on the way.
 */
#include "ScreenModel/Points/PointLookup.h"

#include "MapAccess/MapDataAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace SCREEN_MODEL {

using _MapAnticorruptionLayer_::CoordObject;

namespace {

// Tries the preferred type, then the other, then settles for the front record, so only an empty
// list gives null. With records of types 3, 1, 2, kind 0 returns the second and kind 1 the third.
// The result points into the caller's list and holds only until that list changes.
template <class List>
auto Select(List& list, int kind) -> decltype(&list.front()) {
  if (list.empty()) return nullptr;
  const int preferred = kind == 1 ? 2 : 1;
  const int other = kind == 1 ? 1 : 2;
  for (auto& record : list)
    if (static_cast<int>(record.CoordsType.Value) == preferred) return &record;
  for (auto& record : list)
    if (static_cast<int>(record.CoordsType.Value) == other) return &record;
  return &list.front();
}

void Report(std::string* error, const char* text) {
  if (error) *error = text;
}

}  // namespace

const CoordObject* SelectCoordinate(const std::vector<CoordObject>& list, int kind) { return Select(list, kind); }
CoordObject* SelectCoordinate(std::vector<CoordObject>& list, int kind) { return Select(list, kind); }

bool ReadShapeById(const boost::uuids::uuid& id, boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
  // Cleared first so that a failed read cannot leave the caller holding an earlier shape.
  shape.reset();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  return MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShape(id, &shape, true, true, true));
}

bool ReadPointCoordinate(const GUID& id, int kind, CoordObject& out, std::string* error) {
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
  if (!ReadShapeById(Ids::ToStorageOrder(id), shape)) {
    Report(error, "Can't find point by ID");
    return false;
  }
  if (!shape) {
    Report(error, "NULL point was found");
    return false;
  }
  const CoordObject* chosen = SelectCoordinate(shape->Coords.Value, kind);
  if (!chosen) {
    Report(error, "Can't find coordinate for selected point");
    return false;
  }
  // Copied out, since the chosen pointer leads into the shape held only by this call's local
  // pointer.
  out = *chosen;
  return true;
}

bool ReadPointCoordinate(const GUID& id, CoordObject& out, std::string* error) {
  return ReadPointCoordinate(id, 0, out, error);
}

namespace {

bool ReadPointsOfCurrentMap(_MapAnticorruptionLayer_::ShapeList& points) {
  auto factory = MapAccess::GetMapCommandFactory();
  _MapAnticorruptionLayer_::ShapeList trajectories, polylines, parcels;
  _MapAnticorruptionLayer_::LoadProgress progress;
  return factory && MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadAllShapes_CurMap(
                        &points, &trajectories, &polylines, &parcels, &progress, false, false, false));
}

}  // namespace

bool FindPointOfCurrentMap(const std::wstring& name, boost::uuids::uuid& id) {
  _MapAnticorruptionLayer_::ShapeList points;
  if (!ReadPointsOfCurrentMap(points)) return false;
  for (const auto& point : points)
    if (point && point->Name.Value == name) {
      id = point->ID.Value;
      return true;
    }
  return false;
}

bool ReadFirstPointOfCurrentMap(CoordObject& out, std::vector<std::wstring>* names, boost::uuids::uuid* id) {
  _MapAnticorruptionLayer_::ShapeList points;
  if (!ReadPointsOfCurrentMap(points) || points.empty() || !points.front()) return false;
  // Names and id are filled before the coordinate is read, so they are already set when the point
  // proves to have no record and the result is false.
  if (names) {
    names->clear();
    for (const auto& point : points)
      if (point) names->push_back(point->Name.Value);
  }
  if (id) *id = points.front()->ID.Value;
  return ReadPointCoordinate(Ids::FromStorageOrder(points.front()->ID.Value), out, nullptr);
}

}  // namespace SCREEN_MODEL
