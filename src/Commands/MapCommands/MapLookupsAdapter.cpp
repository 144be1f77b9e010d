/*
 * Looks up stored objects for the point commands and writes a shape's properties into the settings
 * a point survey reads. The map name and layer look-ups each run one data-access command and fall
 * back to an empty name or -1 when the factory, the command or its result fails.
 * WritePointProperties first turns the shape's layer id into a layer number for the survey
 * manager, then sends each text through Write to the setting its key names.
 */
#include "Commands/MapCommands/MapLookupsAdapter.h"

#include <boost/shared_ptr.hpp>

#include "Commands/MapCommands/CommandSettings.h"
#include "Core/Maps/MapHelpers.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/LayerObject.h"
#include "Survey/SurveyManager.h"

namespace Commands {

namespace {

void Write(const std::string& key, const std::wstring& text) {
  if (!key.empty()) SetSettingText(key, text);
}

// The number of the current map's layer with this id; -1 when the map has none such.
int LayerNumberOf(const boost::uuids::uuid& layer) {
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers)
    return -1;
  for (const auto& candidate : *layers)
    if (candidate.ID.Value == layer) return candidate.LayerNum.Value;
  return -1;
}

}  // namespace

std::wstring MapLookupsAdapter::GetMapNameOfObject(const GUID& id) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return std::wstring();
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byObjID(id, &map)) || !map) {
    return std::wstring();
  }
  return map->Name.Value;
}

bool MapLookupsAdapter::LoadPointCoordinates(const GUID& id, CoordPoint& point) {
  // The leading :: is needed: inside the class the plain name finds this method, which hides the
  // free function of the same name.
  return ::LoadPointCoordinates(_MapAnticorruptionLayer_::ToUuid(id), point);
}

void MapLookupsAdapter::WritePointProperties(const SURVEY::SurveySettingKeys& keys,
                                             const _MapAnticorruptionLayer_::ShapeObject& shape) {
  // The point is measured again into its own layer; a layer the current map does not have leaves
  // the survey's layer as it was.
  const int layer = LayerNumberOf(shape.Layer.Value);
  SURVEY::SurveyManager* survey = SURVEY::SurveyManager::GetInstance();
  // Only the numbers 0 to 9 are passed on; a layer numbered 10 changes nothing, just like the -1
  // of an id that was not found.
  if (survey != nullptr && layer >= 0 && layer <= 9) survey->GetCurrentLayerIndexProperty().SetValue(layer);
  Write(keys.comment, shape.CodeComment.Value);
  Write(keys.codeNumber, std::to_wstring(shape.CodeID.Value));
  Write(keys.codeDescription, shape.CodeDescription.Value);
  Write(keys.codeCategory, shape.CodeCategory.Value);
  // A zero sign means no symbol and is stored as an empty text. Building a string from it would
  // give one null character, which does not count as empty.
  Write(keys.symbol, shape.Sign.Value != 0 ? std::wstring(1, shape.Sign.Value) : std::wstring());
  const std::vector<std::wstring>& names = shape.InfoNames.Value;
  const std::vector<std::wstring>& values = shape.InfoValues.Value;
  // The loop runs over the key pairs, not over the shape's attributes. With five key pairs and two
  // stored attributes, indexes 2 to 4 are written as empty texts, so nothing of an earlier point
  // stays behind; attributes beyond the last key pair are dropped.
  for (std::size_t i = 0; i < keys.attributeNames.size() && i < keys.attributeValues.size(); ++i) {
    Write(keys.attributeNames[i], i < names.size() ? names[i] : std::wstring());
    Write(keys.attributeValues[i], i < values.size() ? values[i] : std::wstring());
  }
}

}  // namespace Commands
