/*
 * Builds the whole outgoing text in memory before anything is sent. It lists the layer's shapes
 * type by type, reads each one again by its ID, converts its first coordinate into the layer's
 * system and appends one line. A failed listing gives up the entire result, while a shape that
 * cannot be converted is only counted and left out.
 */
#include "ScreenModel/Instruments/TotalStationSendText.h"

#include <cmath>
#include <vector>

#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {

std::string SendField(const std::wstring& text) {
  std::string field = Util::WideToUtf8(text);
  // Blanks separate the fields and LF ends the line, so neither may occur inside a field.
  // Replacing single bytes is sound in UTF-8, where these three values never form part of a
  // multi-byte character.
  for (char& c : field)
    if (c == ' ' || c == '\r' || c == '\n') c = '_';
  return field;
}

std::string SendNumber(double value) { return Util::ToString(value); }

SendTextResult BuildSendText(int layerIndex) {
  SendTextResult result;
  const GUID layer = SURVEY::GetLayerIDByIndex(layerIndex);
  // No layer with that index: an empty layer choice would select every layer.
  if (Ids::IsNil(layer)) return result;
  const GUID target = _MapAnticorruptionLayer_::GetLayerCoordSysID(layer);

  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  criteria.currentMapOnly = true;
  criteria.SelectOnly(layerIndex);
  auto factory = MapAccess::GetMapCommandFactory();
  // Every shape of the layer, whatever its type: a line or a parcel goes out by its first
  // vertex. The map lists one shape type at a time.
  std::vector<_MapAnticorruptionLayer_::ShapeObject> shapes;
  for (const auto type : {_DB_Specs_::e_Point, _DB_Specs_::e_Polyline, _DB_Specs_::e_Parcel}) {
    criteria.objectType = type;
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ShapeObject>> listed;
    // One type that cannot be listed fails the whole call. `ok` is still false and the text still
    // empty here, so shapes already gathered are never sent as a partial layer.
    if (!factory ||
        !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&listed, criteria, true, false, false))) {
      return result;
    }
    if (listed) shapes.insert(shapes.end(), listed->begin(), listed->end());
  }
  // From here the result is ok even if it ends up with no lines, which is how an empty layer
  // differs from a failed read.
  result.ok = true;
  for (const auto& found : shapes) {
    boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> shape;
    if (!MapAccess::ExecuteMapCommand(
            factory->GetShapeCommands()->ReadShape_CurMap(found.ID.Value, &shape, true, false, false)) ||
        !shape)
      continue;
    const auto& coordinates = shape->Coords.Value;
    // Starting from NAN means a coordinate the conversion leaves unset is caught by the finite
    // checks below.
    double x = NAN, y = NAN, z = NAN;
    // The test for an empty list comes first because `front()` on an empty vector is undefined.
    if (coordinates.empty() ||
        !ConvertCoordinatesToRadians(coordinates.front().R1.Value, coordinates.front().R2.Value,
                                     coordinates.front().R3.Value, Ids::FromStorageOrder(coordinates.front().CoordSysID.Value),
                                     target, x, y, z) ||
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
      ++result.skipped;
      continue;
    }
    result.text += SendField(shape->Name.Value) + ' ' + SendNumber(x) + ' ' + SendNumber(y) + ' ' + SendNumber(z) +
                   ' ' + SendField(shape->CodeName.Value) + '\n';
    ++result.lines;
  }
  if (result.skipped)
    Util::Log("Total station: " + std::to_string(result.skipped) + " points of the send layer have no convertible coordinate",
              true, Util::LogPort);
  return result;
}

}  // namespace SCREEN_MODEL
