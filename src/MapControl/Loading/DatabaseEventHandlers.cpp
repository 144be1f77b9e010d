/*
 * Applies single database changes to the shapes already in the renderer. HandleDatabaseEvent
 * checks the gate, SelectDatabaseEventHandler picks a handler by event kind and object type, and
 * that handler finds the shape or layer through target.manager. Additions and changes read the
 * record from the database again, as the event carries only identifiers; removals and links work
 * on the renderer's shapes alone. A false answer leads to a reload, while an exception passes
 * through to the caller.
 */
#include "MapControl/Loading/DatabaseEventHandlers.h"

#include <stdexcept>

#include "Cartavel/ILayerManagers.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/Loading/ShapeBuilders.h"
#include "MapControl/MapData/MeasurementTexts.h"
#include "Utils/Library/DllResult.h"

namespace MapControl {
namespace {

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::IDatabaseEvent;
using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::ShapeObject;
using ShapePtr = boost::shared_ptr<ShapeObject>;

// A command that succeeds but yields no record counts as a failure too, so callers use the result
// without a null check. `failure` becomes the exception's text.
ShapePtr ReadShape(const boost::uuids::uuid& id, bool coords, bool components, bool codes, const char* failure) {
  ShapePtr shape;
  if (!MapAccess::ExecuteMapCommand(MapCommands()->GetShapeCommands()->ReadShape(id, &shape, coords, components, codes)) ||
      !shape) {
    throw std::runtime_error(failure);
  }
  return shape;
}

// The core makes its vector layers with itself and keeps them until it goes.
Cartavel::IStandardVectorLayersManager& VectorLayers(const MapEventTarget& target) {
  return *target.manager->GetStandardVectorLayersManager();
}

// Null when the renderer has no shape of this id. Callers differ on that: ShapeChanged,
// ObjectRemoved and PointsLinked answer false, which brings a reload, while the others throw.
Cartavel::IAbstractShape* Find(const MapEventTarget& target, const boost::uuids::uuid& id) {
  const Cartavel::ShapeId shapeId = ToShapeId(id);
  return target.manager->FindShapeById(&shapeId);
}

Cartavel::ILayer& FindLayer(const MapEventTarget& target, const boost::uuids::uuid& id) {
  Cartavel::ILayer* layer = VectorLayers(target).FindLayerById(ToShapeId(id));
  if (layer == nullptr) throw std::runtime_error("Can't find shape layer");
  return *layer;
}

// The layer must already be in the renderer, and its outer coordinate system is taken from there,
// not from the database as in UpdatePoint.
bool PointAdded(const IDatabaseEvent& event, const MapEventTarget& target) {
  const ShapePtr point = ReadShape(event.GetObjectID(), true, true, true, "Can't read shape");
  Cartavel::ILayer& layer = FindLayer(target, point->Layer.Value);
  // Lives for this one event, so a coordinate system is read afresh for the next one.
  CoordSystemCache cache(target.coordSystems);
  const PointData data = MakePointData(*point, layer.GetOuterCoordSystem(), cache);
  // Left off the map as a load leaves it off; the caller hears why.
  if (data.position.kind == 0) throw InvalidCoordinateError();
  if (layer.AddPoint(data.Record()) == nullptr) throw std::runtime_error("Can't add point");
  return true;
}

bool PolyShapeAdded(const IDatabaseEvent& event, const MapEventTarget& target) {
  // The line is made from its bare record; points can join it later through PointsLinked, and
  // trajectory vertices through CoordinateAddedToTrajectory.
  const ShapePtr shape = ReadShape(event.GetObjectID(), false, false, false, "Can't read shape");
  AddShapeToMap(*target.manager, *shape);
  return true;
}

// Here the event's object is the coordinate and its parent the trajectory, which must already be
// on the map.
bool CoordinateAddedToTrajectory(const IDatabaseEvent& event, const MapEventTarget& target) {
  boost::shared_ptr<CoordObject> coordinate;
  if (!MapAccess::ExecuteMapCommand(
          MapCommands()->GetCoordCommands()->ReadCoordById_CurMap(event.GetObjectID(), &coordinate)) ||
      !coordinate) {
    throw std::runtime_error("Can't read coordinate of trajectory");
  }
  Cartavel::IAbstractShape* shape = Find(target, event.GetParentID());
  Cartavel::ITrajectoryShape* trajectory = shape ? shape->AsTrajectoryShape() : nullptr;
  if (trajectory == nullptr) throw std::runtime_error("Can't find line strip shape on map");
  // A line is made in its layer and keeps it; only vertices taken off a line lose theirs.
  const PointData data =
      MakeVertexData(*coordinate, trajectory->GetLayer()->GetOuterCoordSystem(), target.coordSystems);
  Dll::ThrowIfFailed(trajectory->AddVertex(data.Record()));
  return true;
}

bool LayerChanged(const IDatabaseEvent& event, const MapEventTarget& target) {
  // The layer is found in the renderer by its number, not by its id as in FindLayer.
  const auto record = ReadLayerRecord(event.GetObjectID());
  // Every map has its ten layers, and the renderer one for each number.
  Cartavel::ILayer* layer = VectorLayers(target).GetLayer(record->LayerNum.GetValue());
  Dll::Result result = Dll::Result::Success();
  Dll::ThrowIfFailed(layer->SetVisible(result, record->State.GetValue()));
  Dll::ThrowIfFailed(layer->SetOuterCoordSystem(result, MakeLayerCoordSystemRecord(*record, target.unreferenced)));
  return true;
}

bool PolyShapeChanged(const IDatabaseEvent& event, const MapEventTarget& target) {
  return UpdatePolyShape(event.GetObjectID(), target);
}

// The event names only a general geometry object, so the renderer's shape tells whether it is a
// point or a line. The point path uses the record read here; the line path reads its own.
bool ShapeChanged(const IDatabaseEvent& event, const MapEventTarget& target) {
  const ShapePtr shape = ReadShape(event.GetObjectID(), true, true, true, "Can't read shape");
  Cartavel::IAbstractShape* found = Find(target, event.GetObjectID());
  if (found == nullptr) return false;
  if (found->AsSimplePointShape() != nullptr) return UpdatePoint(*shape, target);
  if (found->AsLineStripShape() != nullptr) return UpdatePolyShape(event.GetObjectID(), target);
  return true;
}

// Points are removed through the manager, lines through their layer. An id the renderer does not
// know, or a shape of another sort, answers false.
bool ObjectRemoved(const IDatabaseEvent& event, const MapEventTarget& target) {
  Cartavel::IAbstractShape* found = Find(target, event.GetObjectID());
  if (found == nullptr) return false;
  if (Cartavel::ISimplePointShape* point = found->AsSimplePointShape()) {
    Dll::Result result = Dll::Result::Success();
    Dll::ThrowIfFailed(target.manager->RemovePointShape(result, point));
    return true;
  }
  if (Cartavel::ILineStripShape* line = found->AsLineStripShape()) {
    // Every line is made in its own layer, which holds it under one id: the removal cannot be refused.
    Dll::Result result = Dll::Result::Success();
    line->GetLayer()->RemoveLineShape(result, line);
    return true;
  }
  return false;
}

// Points join the line in the order of the event's ids. If the third of three is not found, the
// first two are already linked; the false answer then has the whole map reloaded. A failing
// AddPoint throws instead and asks for no reload.
bool PointsLinked(const IDatabaseEvent& event, const MapEventTarget& target) {
  Cartavel::IAbstractShape* found = Find(target, event.GetParentID());
  Cartavel::ILineStripShape* line = found ? found->AsLineStripShape() : nullptr;
  if (line == nullptr) return false;
  for (const boost::uuids::uuid& id : event.GetObjectIDs()) {
    Cartavel::IAbstractShape* shape = Find(target, id);
    Cartavel::ISimplePointShape* point = shape ? shape->AsSimplePointShape() : nullptr;
    if (point == nullptr) return false;
    Dll::ThrowIfFailed(line->AddPoint(point));
  }
  return true;
}

bool IsPolyShape(int type) {
  return type == _DB_Specs_::e_Trajectory || type == _DB_Specs_::e_Polyline || type == _DB_Specs_::e_Parcel;
}

}  // namespace

bool UpdatePoint(const ShapeObject& point, const MapEventTarget& target) {
  const auto layer = ReadLayerRecord(point.Layer.Value);
  CoordSystemCache cache(target.coordSystems);
  const PointData data = MakePointData(point, MakeLayerCoordSystemRecord(*layer, target.unreferenced), cache);
  // Checked before the shape is touched, so a point that cannot be placed keeps its old position
  // on the map.
  if (data.position.kind == 0) throw InvalidCoordinateError();
  Cartavel::IAbstractShape* found = Find(target, point.ID.Value);
  Cartavel::ISimplePointShape* shape = found ? found->AsSimplePointShape() : nullptr;
  if (shape == nullptr) throw std::runtime_error("Can't find point on the map");
  shape->Update(data.Record());
  return true;
}

bool UpdatePolyShape(const boost::uuids::uuid& id, const MapEventTarget& target) {
  // The bare record is enough for the texts; the full one is read below only when a polygon has to
  // be built.
  const ShapePtr record = ReadShape(id, false, false, false, "Can't read line strip shape from database");
  Cartavel::IAbstractShape* found = Find(target, record->ID.Value);
  Cartavel::IPolylineShape* line = found ? found->AsPolylineShape() : nullptr;
  if (line == nullptr) throw std::runtime_error("Can't find trajectory on the map");
  if (record->OType.GetValue() == _DB_Specs_::e_Parcel && line->AsPolygonShape() == nullptr) {
    // The line was closed: the polygon replaces it, with its vertices read again.
    Dll::Result result = Dll::Result::Success();
    // The old line goes before the polygon is added, as both carry the same id.
    Dll::ThrowIfFailed(line->GetLayer()->RemoveLineShape(result, line));
    const ShapePtr closed = ReadShape(id, true, true, true, "Can't read polyline shape from database");
    // Every line the layers make is a polyline, a polygon or a trajectory, each a polyline too.
    line = AddShapeToMap(*target.manager, *closed)->AsPolylineShape();
  }
  line->SetPerimeterText(MakeDistanceText(record->Length.GetValue()).c_str());
  line->SetName(record->Name.GetValue().c_str());
  // After a replacement `line` is the new polygon, so it gets all three texts here; a plain
  // polyline or trajectory has no area text.
  if (Cartavel::IPolygonShape* polygon = line->AsPolygonShape()) {
    polygon->SetAreaText(MakeAreaText(record->Area.GetValue()).c_str());
  }
  return true;
}

// Combinations not listed give an empty handler and so a reload: a coordinate added under a
// polyline, for example, or a kind 2 event for e_Point.
DatabaseEventHandler SelectDatabaseEventHandler(const IDatabaseEvent& event) {
  const int kind = event.GetEventType();
  const int type = event.GetObjectType();
  if (kind == 1 && type == _DB_Specs_::e_Point) return PointAdded;
  if (kind == 1 && (type == _DB_Specs_::e_Trajectory || type == _DB_Specs_::e_Polyline || type == _DB_Specs_::e_Parcel)) {
    return PolyShapeAdded;
  }
  if (kind == 2 && type == _DB_Specs_::e_Layer) return LayerChanged;
  if (kind == 1 && type == _DB_Specs_::e_Coordinate && event.GetParentType() == _DB_Specs_::e_Trajectory) {
    return CoordinateAddedToTrajectory;
  }
  if (kind == 2 && IsPolyShape(type)) return PolyShapeChanged;
  if (kind == 2 && type == _DB_Specs_::e_GeometryObject) return ShapeChanged;
  // Kinds 3 and 4 are taken whatever the object type, because their handlers test the renderer's
  // shape themselves.
  if (kind == 3) return ObjectRemoved;
  if (kind == 4) return PointsLinked;
  return nullptr;
}

// gate.reload must be set whenever guiActive is true, since it is read without a null check.
void HandleDatabaseEvent(const IDatabaseEvent& event, const MapEventGate& gate, const MapEventTarget& target) {
  if (!gate.guiActive) return;
  // The pending reload reads the whole map again, so this change need not be applied on its own.
  if (gate.reload->load() != 0) return;
  const DatabaseEventHandler handler = gate.trackingDisabled ? nullptr : SelectDatabaseEventHandler(event);
  if (!handler) {
    gate.reload->store(1);
    return;
  }
  // A handler that throws leaves the flag alone: the event is lost and the caller reports it.
  if (!handler(event, target)) gate.reload->store(1);
}

}  // namespace MapControl
