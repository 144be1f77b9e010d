#include "Screens/Bases/CoGoResultStore.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "Screens/Bases/BaseShapeParamsScreen.h"
#include "Survey/PointNames.h"
#include "Survey/SurveySetting.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace CoGoScreens {
namespace {

constexpr int kSurveyedCoordinate = 1;

// The point survey's naming and code, but the CoGo target layer and its system; a computed
// point was measured with no antenna.
class ResultPointSetting : public SURVEY::SurveySetting {
 public:
  ResultPointSetting(const SURVEY::SurveySettingKeys* keys, const GUID& layerId, const GUID& systemId)
      : SURVEY::SurveySetting(keys), layerId_(layerId), systemId_(systemId) {}
  GUID GetLayerId() override { return layerId_; }
  GUID GetCoordinateSystemId() override { return systemId_; }
  void GetAntennaInfo(std::wstring& name, double& height, int& heightMode) override {
    name.clear();
    height = 0;
    heightMode = 0;
  }

 private:
  GUID layerId_;
  GUID systemId_;
};

// A coordinate that is no number would be kept as an empty value and read back as 0. A point at
// exactly (0, 0, 0) is a real place in a local or grid layer.
bool HasFiniteCoordinates(const CoordPoint& point) {
  return std::isfinite(point.GetLatitude()) && std::isfinite(point.GetLongitude()) &&
         std::isfinite(point.GetHeight());
}

void DeleteStored(const std::vector<GUID>& ids) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  for (const GUID& id : ids)
    MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(SCREEN_MODEL::Ids::ToStorageOrder(id)));
}

// The points one after another until one is refused; `stored` gets the ids of those stored.
// False when one was refused (or there was nothing to store).
bool StorePointsOneByOne(const std::vector<CoordPoint>& points, const GUID& layerId, std::vector<GUID>& stored) {
  if (points.empty() || SCREEN_MODEL::Ids::IsNil(layerId)) return false;
  // The ids "CoGo Result Setup" edits, so the point is named and coded as typed there.
  const SURVEY::SurveySettingKeys keys = BaseShapeParamsScreen::CurrentSurveyKeys();
  ResultPointSetting setting(&keys, layerId, _MapAnticorruptionLayer_::GetLayerCoordSysID(layerId));
  for (const CoordPoint& point : points) {
    const GUID id = SURVEY::NewObjectGuid();
    if (!HasFiniteCoordinates(point) || !SURVEY::StoreNewPoint(&setting, id, point, kSurveyedCoordinate,
                                                               Util::GeodeticPosition(), GUID{}))
      return false;
    stored.push_back(id);
    // The files waiting for a point are the stored point's now: the next one takes none.
    SURVEY::ClearPendingResources();
    // The next point takes the name the survey proposes after a stored point.
    SURVEY::AdvancePointName(keys.name);
  }
  return true;
}

bool StoreParcelWithCorners(const std::vector<CoordPoint>& corners, const GUID& layerId, const std::wstring& name,
                            double length, double area) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  // A refused corner ends the parcel; the corners stored before it are points of their own and
  // stay, as they do when the parcel itself is refused.
  std::vector<GUID> stored;
  if (!StorePointsOneByOne(corners, layerId, stored)) return false;
  auto parcel = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  parcel->OType.Set(_DB_Specs_::e_Parcel);
  parcel->Name.Set(name);
  parcel->Length.Set(length);
  parcel->Area.Set(area);
  parcel->Layer.Set(SCREEN_MODEL::Ids::ToStorageOrder(layerId));
  std::vector<_MapAnticorruptionLayer_::PolyShapeComponentObject> members;
  for (std::size_t k = 0; k < stored.size(); ++k) {
    _MapAnticorruptionLayer_::PolyShapeComponentObject member;
    member.ID.Set(SCREEN_MODEL::Ids::ToStorageOrder(stored[k]));
    member.OType.Set(_DB_Specs_::e_Point);
    member.ObjNum.Set(static_cast<int>(k));
    members.push_back(member);
  }
  parcel->Components.Set(members);
  boost::uuids::uuid id{};
  return MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(parcel, &id));
}

}  // namespace

// One by one, with the deletes as the way back: a list stored in part would make the refusal's
// message false, and a second "Create" would store its first points twice.
std::vector<GUID> StoreResultPoints(const std::vector<CoordPoint>& points, const GUID& layerId) {
  std::vector<GUID> stored;
  if (StorePointsOneByOne(points, layerId, stored)) return stored;
  DeleteStored(stored);
  return {};
}

bool StoreResultParcel(const std::vector<CoordPoint>& corners, const GUID& layerId, const std::wstring& name,
                       double length, double area) {
  return StoreParcelWithCorners(corners, layerId, name, length, area);
}

}  // namespace CoGoScreens
