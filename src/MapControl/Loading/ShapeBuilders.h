#pragma once
// Map database records turned into renderer shapes: the layer's coordinate-system record, a point,
// a vertex of a trajectory, and a polyline, polygon or trajectory linked to its vertex points.

#include <functional>
#include <string>

#include "Cartavel/IShapes.h"
#include "Cartavel/ILayer.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapControl/Loading/CoordSystemCache.h"
#include "MapControl/MapData/LayerVisibility.h"

namespace Cartavel {
class ILayersDrawingManager;
}
namespace _MapAnticorruptionLayer_ {
class CommandFactoryX;
}

namespace MapControl {

// A renderer point record with the texts it points at. The record is made at each call of
// Record(), so copies and moves never leave a pointer into another object's text.
struct PointData {
  Cartavel::MarshalUnivCoord position{0, 0.0, 0.0, 0.0};
  Cartavel::ShapeId id{};
  std::wstring name;
  wchar_t symbol = 0;
  bool hasRawData = false;
  bool hasImage = false;
  bool hasAudio = false;

  Cartavel::MarshalPointData Record() const;
};

Cartavel::ShapeId ToShapeId(const boost::uuids::uuid& id);

// Kind 2 (local) for a layer whose system has no transformation model, else kind 1 (WGS-84); the
// identifier is the layer's coordinate system.
Cartavel::CoordSystemInfo MakeLayerCoordSystemRecord(const _MapAnticorruptionLayer_::LayerObject& layer,
                                                     const IsUnreferencedLayer& unreferenced);

// The point placed for the layer by its first survey-type coordinate or, when it was never
// measured (a point added by hand keeps only its target coordinate), by its first target-type
// one; position kind 0 when the record has neither or it cannot be placed.
PointData MakePointData(const _MapAnticorruptionLayer_::ShapeObject& point, const Cartavel::CoordSystemInfo& layer,
                        CoordSystemCache& cache);

// The same point as MakePointData's record, its name the shape object's own text: no copy, so the
// record is valid while `point` is and a large fill makes no text of its own.
Cartavel::MarshalPointData MakePointRecord(const _MapAnticorruptionLayer_::ShapeObject& point,
                                           const Cartavel::CoordSystemInfo& layer, CoordSystemCache& cache);

// One vertex of a trajectory; its systems are made anew for each vertex.
PointData MakeVertexData(const _MapAnticorruptionLayer_::CoordObject& coordinate,
                         const Cartavel::CoordSystemInfo& layer, const CoordSystemFactory& systems);

// The program's map command factory; std::runtime_error before the map data access started.
boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> MapCommands();
// The layer record of that identifier; std::runtime_error("Can't read layer") when unreadable.
boost::shared_ptr<_MapAnticorruptionLayer_::LayerObject> ReadLayerRecord(const boost::uuids::uuid& layerId);

// Creates the line of a polyline (5), polygon (6) or trajectory (15) record in its layer and, for
// the first two, links the vertex points already on the map. std::runtime_error: "Can't read
// layer", "Unknown EMapObjectType value", "Shape was not added to map", "Can't find child shape".
// With a missing-vertex callback a vertex that is not on the map is left out of the line and
// reported to it instead of raising "Can't find child shape".
using MissingVertex = std::function<void(const boost::uuids::uuid& vertex)>;
Cartavel::ILineStripShape* AddShapeToMap(Cartavel::ILayersDrawingManager& manager,
                                         const _MapAnticorruptionLayer_::ShapeObject& shape,
                                         const MissingVertex& missing = {});

}  // namespace MapControl
