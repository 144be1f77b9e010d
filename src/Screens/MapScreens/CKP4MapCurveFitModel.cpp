/*
 * Turns the survey layer's points into either one mean position or one connected shape.
 * ReadSurveyLayerPoints supplies the list; AveragePositions reduces it to a mean, which
 * StoreMeanInSharedRecord hands on through the map screens' memory storage, while
 * BuildConnectedShape only refers to the points by id. Ids have two byte orders here: map objects
 * hold the storage order, the rest of the code the GUID order, so an id is converted whenever it
 * crosses between them.
 */
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"

#include <boost/make_shared.hpp>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "MapControl/Controller/CMapController.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Survey/SurveySetting.h"

namespace SCREEN_MODEL {

namespace Map = _MapAnticorruptionLayer_;

// Reads in two stages: one command lists the layer's points, then one command per point fetches it
// whole, so 50 points take 51 commands. The output list is emptied first and stays empty on
// failure.
bool ReadSurveyLayerPoints(int order, std::vector<Map::ShapeObject>& points) {
  points.clear();
  const int layer = SURVEY::GetSurveyLayerIndex();
  Map::ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Point;
  criteria.currentMapOnly = true;
  criteria.SelectOnly(layer);
  criteria.sortMode = order;
  // The list read gives headers only; the mean needs every point's records.
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<Map::ShapeObject>> read;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&read, criteria, true, false,
                                                                                         false)))
    return false;
  // A command that succeeds without delivering a list counts as a layer with no points, not as an
  // error.
  if (!read) return true;
  // The sorting was done by the list read; walking it front to back keeps that order. A point that
  // cannot be read whole stays in as its header, so it can still be a member of a polyline even if
  // it has no record for the mean.
  for (const Map::ShapeObject& header : *read) {
    boost::shared_ptr<Map::ShapeObject> whole;
    if (MapAccess::ExecuteMapCommand(
            factory->GetShapeCommands()->ReadShape_CurMap(header.ID.Value, &whole, true, false, false)) &&
        whole)
      points.push_back(*whole);
    else
      points.push_back(header);
  }
  return true;
}

MeanPosition AveragePositions(const std::vector<Map::ShapeObject>& points, const GUID& system) {
  MeanPosition mean;
  mean.system = system;
  for (const Map::ShapeObject& point : points) {
    const Map::CoordObject* record = SelectCoordinate(point.Coords.GetValue(), 1);
    if (record == nullptr) continue;
    double value[3] = {record->R1.GetValue(), record->R2.GetValue(), record->R3.GetValue()};
    const GUID source = Ids::FromStorageOrder(record->CoordSysID.Value);
    // Settled by the first counted record only. If that record has no system either, the mean
    // stays without one, and from then on only records without a system are counted.
    if (mean.count == 0 && Ids::IsNil(mean.system)) mean.system = source;
    // Records already in the target system skip the conversion. Otherwise the converted values
    // overwrite the originals, and a failed conversion leaves the point out before the count is
    // raised.
    if (source != mean.system &&
        (Ids::IsNil(source) || Ids::IsNil(mean.system) ||
         !ConvertCoordinates(value[0], value[1], value[2], source, mean.system, value[0], value[1], value[2])))
      continue;
    ++mean.count;
    double* target[3] = {&mean.first, &mean.second, &mean.third};
    // The count already includes this point, so the first division is by 1. Values 10, 20 and 60
    // give 10, then 10 + 10/2 = 15, then 15 + 45/3 = 30.
    for (int i = 0; i < 3; ++i) *target[i] += (value[i] - *target[i]) / mean.count;
  }
  return mean;
}

namespace {

// On false the keys are left as the caller set them, which both callers build on with their own
// fallback.
bool ReadMapSystemKeys(Map::CommandFactoryX& factory, const GUID& system, CS::KeyPair& keys) {
  boost::shared_ptr<Map::CoordSysObject> stored;
  if (Ids::IsNil(system) ||
      !MapAccess::ExecuteMapCommand(factory.GetCoordSysCommands()->ReadCoordSys_CurMap(Ids::ToStorageOrder(system), &stored)) ||
      !stored)
    return false;
  keys = {CS::MakeSystemKey(stored->Sys.Value, stored->Zone.Value),
          CS::MakeSystemKey(stored->VSys.Value, stored->VZone.Value)};
  return true;
}

}  // namespace

CS::KeyPair MapSystemKeys(const GUID& system) {
  CS::KeyPair keys{CS::EmptyKey, CS::EmptyKey};
  auto factory = MapAccess::GetMapCommandFactory();
  if (factory && ReadMapSystemKeys(*factory, system, keys)) return keys;
  // Reached only when the map gave no keys, so a WGS-84 system the map does hold keeps the map's
  // own keys.
  return system == Ids::kWgs84Geodetic ? CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey) : keys;
}

bool FindMapSystemOfKeys(const CS::KeyPair& keys, GUID& system) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  // Candidates are tried in this order and the first match wins: the map's own system, the layers'
  // systems, then WGS-84. Layers sharing a system add it again, which costs a repeated read but
  // does not change the result.
  std::vector<GUID> candidates;
  boost::uuids::uuid own{};
  if (MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&own)))
    candidates.push_back(Ids::FromStorageOrder(own));
  boost::shared_ptr<std::vector<Map::LayerObject>> layers;
  if (MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) && layers)
    for (const Map::LayerObject& layer : *layers) candidates.push_back(Ids::FromStorageOrder(layer.CoordSysID.Value));
  candidates.push_back(Ids::kWgs84Geodetic);
  for (const GUID& candidate : candidates) {
    CS::KeyPair held;
    if (!ReadMapSystemKeys(*factory, candidate, held)) {
      // The fixed WGS-84 system takes part even when the map has no entry for it, with the same
      // keys MapSystemKeys gives it. Other unreadable candidates are passed over.
      if (candidate != Ids::kWgs84Geodetic) continue;
      held = CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey);
    }
    if (held != keys) continue;
    system = candidate;
    return true;
  }
  return false;
}

void StoreMeanInSharedRecord(const MeanPosition& mean) {
  MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage();
  if (memory == nullptr) return;
  CoordPoint& shared = memory->sharedCoordinate;
  shared.Keys = MapSystemKeys(mean.system);
  // The setters serve as first, second and third slot: the values are in the mean's own system,
  // and the keys say how to read them. A mean over no points writes three zeros, since the count
  // is not consulted.
  shared.SetLatitude(mean.first).SetLongitude(mean.second).SetHeight(mean.third);
}

boost::shared_ptr<Map::ShapeObject> BuildConnectedShape(_DB_Specs_::EMapObjectType type,
                                                        const std::vector<Map::ShapeObject>& points,
                                                        const std::wstring& name, const GUID& layer) {
  auto shape = boost::make_shared<Map::ShapeObject>();
  shape->Name.Set(name);
  shape->OType.Set(type);
  std::vector<Map::PolyShapeComponentObject> members;
  // Members carry the point's id and its place in the list, not its coordinates: three points get
  // the numbers 0, 1 and 2. The ids are already in storage order and are copied as they are,
  // unlike the layer's id below.
  for (std::size_t i = 0; i < points.size(); ++i) {
    Map::PolyShapeComponentObject member;
    member.ID.Set(points[i].ID.Value);
    member.OType.Set(_DB_Specs_::e_Point);
    member.ObjNum.Set(static_cast<int>(i));
    members.push_back(member);
  }
  shape->Components.Set(members);
  shape->Layer.Set(Ids::ToStorageOrder(layer));
  return shape;
}

// Replaces whatever name the model holds, a typed one included, so it belongs before the user
// edits the name.
void FillNextPointName(AddPointModel& model) {
  if (MapControl::CMapController* controller = MapControl::GetMapController())
    model.Name.SetValue(controller->ProposePointName());
}

}  // namespace SCREEN_MODEL
