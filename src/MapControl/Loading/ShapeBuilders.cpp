/*
 * Turns stored map records into the forms the renderer takes: flat records for points, vertices
 * and layers, and line shapes created straight in a renderer layer. A layer's kind, set from its
 * record, decides how coordinates are converted, and it is passed into each point or vertex built
 * for that layer. Coordinates all go through one conversion helper, which gets a source system
 * only when one is needed. Lines refer to their vertices by identifier, so the points of a
 * polyline or polygon have to be on the map before the line is added.
 */
#include "MapControl/Loading/ShapeBuilders.h"

#include <cstring>
#include <stdexcept>

#include "Cartavel/ILayerManagers.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapControl/MapData/MapIdentifiers.h"
#include "MapControl/MapData/MeasurementTexts.h"
#include "MapControl/MapData/Wgs84Conversion.h"
#include "Utils/Library/DllResult.h"
#include "Utils/Text/GuidConversion.h"

namespace MapControl {
namespace {

using _MapAnticorruptionLayer_::CoordObject;
using _MapAnticorruptionLayer_::LayerObject;
using _MapAnticorruptionLayer_::ShapeObject;

// A coordinate with a nil system identifier counts as WGS-84, so it needs no source system.
bool StoredInWgs84(const boost::uuids::uuid& systemId) {
  return systemId.is_nil() || systemId == Wgs84CoordSystemId();
}

Cartavel::MarshalUnivCoord Place(double r1, double r2, double r3, const boost::uuids::uuid& systemId,
                                 const CoordSystemPtr& source, int layerKind) {
  ToWgs84Transform transform;
  // Without a source the transform stays empty, and ConvertToWgs84 gets only the flag and the
  // layer kind to decide by. The lambda holds its own copy of the pointer.
  if (source) {
    transform = [source](double x1, double x2, double x3, double& lat, double& lon, double& h) {
      return source->Inverse(x1, x2, x3, lat, lon, h);
    };
  }
  return ConvertToWgs84(r1, r2, r3, StoredInWgs84(systemId), transform, layerKind);
}

Cartavel::MarshalUnivCoord Place(const CoordObject& c, const CoordSystemPtr& source, int layerKind) {
  return Place(c.R1.GetValue(), c.R2.GetValue(), c.R3.GetValue(), c.CoordSysID.Value, source, layerKind);
}

// The coordinate a map places a point by: its first survey-type coordinate or, when it was never
// measured, its first target-type one; null when it has neither.
const CoordObject* PlacingCoordinate(const ShapeObject& point) {
  // The result points into the point's own coordinate list, so it may be used only while that list
  // is unchanged.
  const CoordObject* target = nullptr;
  for (const CoordObject& c : point.Coords.GetValue()) {
    const int type = c.CoordsType.GetValue();
    if (type == _DB_Specs_::e_Survey) return &c;
    // A target coordinate is only remembered, since a later survey one still wins. Target A,
    // target B, survey C gives C; without C the result is A, the first target.
    if (type == _DB_Specs_::e_Target && target == nullptr) target = &c;
  }
  return target;
}

}  // namespace

// The record borrows the text of `name`: it holds only while this object lives and its name is not
// changed.
Cartavel::MarshalPointData PointData::Record() const {
  Cartavel::MarshalPointData record{};
  record.position = position;
  record.id = id;
  record.name = name.c_str();
  record.symbol = symbol;
  record.code = L"";
  record.hasRawData = hasRawData ? 1 : 0;
  record.hasImage = hasImage ? 1 : 0;
  record.hasAudio = hasAudio ? 1 : 0;
  return record;
}

// The bytes are copied in their stored order, so equal database identifiers give equal shape
// identifiers. AddShapeToMap relies on this when it looks up vertices.
Cartavel::ShapeId ToShapeId(const boost::uuids::uuid& id) {
  Cartavel::ShapeId shapeId{};
  std::memcpy(shapeId.bytes, id.data, sizeof shapeId.bytes);
  return shapeId;
}

Cartavel::CoordSystemInfo MakeLayerCoordSystemRecord(const LayerObject& layer, const IsUnreferencedLayer& unreferenced) {
  Cartavel::CoordSystemInfo info{};
  // With no predicate set, the layer counts as WGS-84. The identifier below is filled in for both
  // kinds.
  const bool local = unreferenced && unreferenced(layer.LayerNum.GetValue());
  info.kind = local ? PositionKind::Local : PositionKind::Wgs84;
  std::memcpy(info.parameters, layer.CoordSysID.Value.data, sizeof info.parameters);
  return info;
}

Cartavel::MarshalPointData MakePointRecord(const ShapeObject& point, const Cartavel::CoordSystemInfo& layer,
                                           CoordSystemCache& cache) {
  Cartavel::MarshalPointData record{};
  record.position = Cartavel::MarshalUnivCoord{0, 0.0, 0.0, 0.0};
  record.code = L"";
  const CoordObject* survey = PlacingCoordinate(point);
  // With no usable coordinate the record goes back with position kind 0 and a null name.
  // MakePointData recognises the case by that pair.
  if (survey == nullptr) return record;
  // A source system is looked up only when a WGS-84 layer meets a coordinate in some other system.
  // A local layer, a nil identifier and WGS-84 itself all pass a null source, which spares the
  // cache.
  const bool needsSystem = layer.kind == PositionKind::Wgs84 && !survey->CoordSysID.Value.is_nil() &&
                           survey->CoordSysID.Value != Wgs84CoordSystemId();
  record.position = Place(*survey, needsSystem ? cache.Get(survey->CoordSysID.Value) : nullptr, layer.kind);
  record.id = ToShapeId(point.ID.Value);
  record.name = point.Name.GetValue().c_str();
  record.symbol = point.Sign.GetValue();
  record.hasRawData = point.HasRaw.GetValue() ? 1 : 0;
  record.hasImage = point.HasPictures.GetValue() ? 1 : 0;
  record.hasAudio = point.HasMedia.GetValue() ? 1 : 0;
  return record;
}

PointData MakePointData(const ShapeObject& point, const Cartavel::CoordSystemInfo& layer, CoordSystemCache& cache) {
  const Cartavel::MarshalPointData record = MakePointRecord(point, layer, cache);
  PointData data;
  data.position = record.position;
  // Kind 0 with a null name means there was no coordinate to place by, so only the position is
  // set. Kind 0 with a name means the conversion failed: identifier, name and flags are still
  // filled in, so the caller can tell which point it was.
  if (record.position.kind == 0 && record.name == nullptr) return data;
  data.id = record.id;
  // The text is copied from the point, so the result stays valid after the point is gone, unlike
  // the record.
  data.name = point.Name.GetValue();
  data.symbol = record.symbol;
  data.hasRawData = record.hasRawData != 0;
  data.hasImage = record.hasImage != 0;
  data.hasAudio = record.hasAudio != 0;
  return data;
}

// The vertex takes the coordinate's own identifier, not the trajectory's, and has no name, symbol
// or media flags. The coordinate's type is not looked at: choosing which coordinates become
// vertices is up to the caller.
PointData MakeVertexData(const CoordObject& coordinate, const Cartavel::CoordSystemInfo& layer,
                         const CoordSystemFactory& systems) {
  PointData data;
  const boost::uuids::uuid& systemId = coordinate.CoordSysID.Value;
  const bool needsSystem = layer.kind == PositionKind::Wgs84 && !systemId.is_nil() && systemId != Wgs84CoordSystemId();
  // An empty factory is never called; the coordinate then goes to the conversion with no source
  // system.
  data.position = Place(coordinate, needsSystem && systems ? systems(systemId) : nullptr, layer.kind);
  data.id = ToShapeId(coordinate.ID.Value);
  return data;
}

boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> MapCommands() {
  // The registry opens the map data access before any screen and closes it after the last.
  return MapAccess::GetMapCommandFactory();
}

boost::shared_ptr<LayerObject> ReadLayerRecord(const boost::uuids::uuid& layerId) {
  boost::shared_ptr<LayerObject> layer;
  // A failed command and a successful one that hands back no record are treated alike, so callers
  // never get a null layer.
  if (!MapAccess::ExecuteMapCommand(
          MapCommands()->GetLayerCommands()->ReadLayer(Util::UuidToGuidByText(layerId), &layer)) ||
      !layer) {
    throw std::runtime_error("Can't read layer");
  }
  return layer;
}

Cartavel::ILineStripShape* AddShapeToMap(Cartavel::ILayersDrawingManager& manager, const ShapeObject& shape,
                                         const MissingVertex& missing) {
  const std::wstring name = shape.Name.GetValue();
  const std::wstring perimeter = MakeDistanceText(shape.Length.GetValue());
  const std::wstring area = MakeAreaText(shape.Area.GetValue());
  // The record holds bare pointers into the three strings above, so they must be named variables
  // that outlive the AddLineShape call.
  Cartavel::LineStripRecord record{ToShapeId(shape.ID.Value), name.c_str(), perimeter.c_str(), area.c_str()};

  const auto layer = ReadLayerRecord(shape.Layer.Value);
  const int kind = MapObjectTypeToShapeKind(shape.OType.GetValue());
  // A stored layer numbered outside the ten the renderer holds has no renderer layer.
  Cartavel::ILayer* target = manager.GetStandardVectorLayersManager()->GetLayer(layer->LayerNum.GetValue());
  Cartavel::ILineStripShape* line = target ? target->AddLineShape(record, kind) : nullptr;
  if (line == nullptr) throw std::runtime_error("Shape was not added to map");

  const auto type = shape.OType.GetValue();
  // A trajectory is returned without vertices: they come from its own coordinates, not from linked
  // points, and are added elsewhere.
  if (type == _DB_Specs_::e_Polyline || type == _DB_Specs_::e_Parcel) {
    for (const auto& component : shape.Components.GetValue()) {
      const Cartavel::ShapeId vertexId = ToShapeId(component.ID.Value);
      Cartavel::IAbstractShape* found = manager.FindShapeById(&vertexId);
      Cartavel::ISimplePointShape* vertex = found ? found->AsSimplePointShape() : nullptr;
      // A shape that is found but is not a simple point counts as missing too. With a callback,
      // vertices A, B, C with B absent give a line A, C and one report; without one, B raises the
      // error.
      if (vertex == nullptr && missing) {
        missing(component.ID.Value);
        continue;
      }
      if (vertex == nullptr) throw std::runtime_error("Can't find child shape");
      Dll::ThrowIfFailed(line->AddPoint(vertex));
    }
  }
  return line;
}

}  // namespace MapControl
