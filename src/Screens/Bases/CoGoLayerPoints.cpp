/*
 * Reads the point shapes of one map layer and gives each visitor call a position in the system the
 * caller names. The layer is first listed, then every listed shape is read in full, and only after
 * that does the visiting start. For each shape one coordinate record is chosen and converted, or
 * passed on in its own system when the conversion fails. The single-shape entry uses the same
 * steps, so both give the same position for a shape.
 */
#include "Screens/Bases/CoGoLayerPoints.h"

#include <cmath>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenModel/Ids/ObjectIds.h"

namespace CoGoScreens {

namespace {

using _MapAnticorruptionLayer_::ShapeObject;

constexpr int kSurveyedCoordinate = 1;

// The layer's list and then each shape with its records, a shape that cannot be read skipped.
bool ReadLayer(const _MapAnticorruptionLayer_::ShapesFilterCriteria& filter, std::vector<ShapeObject>& shapes) {
  shapes.clear();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  boost::shared_ptr<std::vector<ShapeObject>> listed;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&listed, filter, true, false, false)) ||
      !listed)
    return false;
  shapes.reserve(listed->size());
  for (const auto& header : *listed) {
    boost::shared_ptr<ShapeObject> read;
    if (MapAccess::ExecuteMapCommand(
            factory->GetShapeCommands()->ReadShape_CurMap(header.ID.Value, &read, true, false, false)) &&
        read)
      shapes.push_back(*read);
  }
  return true;
}

}  // namespace

std::wstring SystemKeyText(const GUID& system) {
  return SCREEN_MODEL::Ids::BracedText(SCREEN_MODEL::Ids::ToStorageOrder(system));
}

namespace {

// With the layer's key text made once for a whole layer.
bool PointOfShape(const ShapeObject& shape, const GUID& layerSystem, const CS::KeyPair& layerKeys, CoordPoint& point,
                  std::size_t& record) {
  const auto& coords = shape.Coords.Value;
  if (coords.empty()) return false;
  std::size_t used = 0;
  // The search starts at 1 because record 0 is the fallback whatever its type. With types 2, 3, 1,
  // 1 record 2 is used; with 2, 3 it is record 0.
  for (std::size_t i = 1; i < coords.size(); ++i) {
    if (coords[i].CoordsType.Value == kSurveyedCoordinate) {
      used = i;
      break;
    }
  }
  const auto& c = coords[used];
  point = CoordPoint();
  double x = 0, y = 0, z = 0;
  // Stored ids have another byte order than the GUIDs compared here, so the id is turned round
  // before any comparison.
  const GUID own = SCREEN_MODEL::Ids::FromStorageOrder(c.CoordSysID.Value);
  // A record in the layer's own system needs no conversion (which reads both descriptions).
  const bool same = own == layerSystem && !(own == GUID{}) && std::isfinite(c.R1.Value) &&
                    std::isfinite(c.R2.Value) && std::isfinite(c.R3.Value);
  if (same) {
    x = c.R1.Value;
    y = c.R2.Value;
    z = c.R3.Value;
  }
  if (same || ConvertCoordinates(c.R1.Value, c.R2.Value, c.R3.Value, own, layerSystem, x, y, z)) {
    point.Keys = layerKeys;
    point.SetLatitude(x).SetLongitude(y).SetHeight(z);
  } else {
    // The keys must name the system the values are in: with the layer's keys, unconverted values
    // would be read as a different place.
    point.Keys = CS::SplitCompoundKey(SystemKeyText(own));
    point.SetLatitude(c.R1.Value).SetLongitude(c.R2.Value).SetHeight(c.R3.Value);
  }
  record = used;
  return true;
}

}  // namespace

bool ShapePoint(const ShapeObject& shape, const GUID& layerSystem, CoordPoint& point, std::size_t& record) {
  return PointOfShape(shape, layerSystem, CS::SplitCompoundKey(SystemKeyText(layerSystem)), point, record);
}

bool VisitLayerPoints(int layerIndex, bool alphabetical, const GUID& layerSystem, const LayerPointVisitor& visit) {
  _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
  filter.objectType = _DB_Specs_::e_Point;
  filter.currentMapOnly = true;
  filter.SelectOnly(layerIndex);
  filter.sortMode = alphabetical ? 1 : 2;
  std::vector<ShapeObject> shapes;
  if (!ReadLayer(filter, shapes)) return false;
  const CS::KeyPair layerKeys = CS::SplitCompoundKey(SystemKeyText(layerSystem));
  for (const auto& shape : shapes) {
    // The type is tested again on the shape as read, whatever the list's filter let through.
    if (shape.OType.Value != _DB_Specs_::e_Point) continue;
    CoordPoint point;
    std::size_t record = 0;
    // A shape without coordinates is passed over silently and does not turn the result false.
    if (PointOfShape(shape, layerSystem, layerKeys, point, record)) visit(shape, record, point);
  }
  return true;
}

}  // namespace CoGoScreens
