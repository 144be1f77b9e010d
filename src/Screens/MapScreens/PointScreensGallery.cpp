// The gallery's arrangements of the point screens: the edit point, antenna and point data screens
// only ever open on a point the map screen or the points list chose, so the gallery puts the
// current map's first point into their models; the add point screens take its position; the
// average point screen shows the survey layer's mean as the shared record; the move screen is
// also drawn with a vector entered.

#include <stdexcept>

#include "Core/Maps/MapHelpers.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "ScreenModel/Points/ViewPointDataModel.h"
#include "Screens/MapScreens/AntenaScreen.h"
#include "Screens/MapScreens/CKP4EditPoint.h"
#include "Screens/MapScreens/CKP4MapAddAveragePoint.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"
#include "Screens/MapScreens/MapAddPointScreen.h"
#include "Screens/MapScreens/MovePointScreen.h"
#include "Screens/MapScreens/ViewPointDataScreen.h"
#include "Survey/SurveySetting.h"

namespace {

// The sample map's "P1" where it is found: the map's first point would be whichever point an
// earlier screen of the gallery stored (a CoGo result, a point placed without a position).
GUID FirstPoint() {
  boost::uuids::uuid id{};
  if (SCREEN_MODEL::FindPointOfCurrentMap(L"P1", id)) return SCREEN_MODEL::Ids::FromStorageOrder(id);
  _MapAnticorruptionLayer_::CoordObject record;
  if (!SCREEN_MODEL::ReadFirstPointOfCurrentMap(record, nullptr, &id)) throw std::runtime_error("the current map has no point");
  return SCREEN_MODEL::Ids::FromStorageOrder(id);
}

void EditFirstPoint() { SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->SetPointId(FirstPoint()); }

void ShowFirstPointsData() { SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::ViewPointDataModel>()->Load(FirstPoint()); }

void AddAtFirstPoint() {
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::AddPointModel>();
  model->Name.SetValue(L"P100");
  model->PositionSource.SetValue(L"FromList");
  model->SetPositionFromPoint(FirstPoint());
}

// The shared record as the curve-fit screen's "single point" leaves it: the mean of the survey
// layer's points in the layer's system. The map's first point would be whichever point an earlier
// screen added, perhaps one without a system.
void AverageOfTheSurveyLayer() {
  std::vector<_MapAnticorruptionLayer_::ShapeObject> points;
  if (!SCREEN_MODEL::ReadSurveyLayerPoints(0, points)) throw std::runtime_error("the survey layer cannot be read");
  const GUID system = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  const SCREEN_MODEL::MeanPosition mean = SCREEN_MODEL::AveragePositions(points, system);
  if (mean.count == 0) throw std::runtime_error("no point of the survey layer has a position");
  SCREEN_MODEL::StoreMeanInSharedRecord(mean);
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::AddPointModel>()->Name.SetValue(L"AVG1");
}

const bool arranged[] = {ShootStates::RegisterArrange(CKP4EditPoint::kScreenId, &EditFirstPoint),
                         ShootStates::RegisterArrange(ViewPointDataScreen::kScreenId, &ShowFirstPointsData),
                         ShootStates::RegisterArrange(MapAddPointScreen::kScreenId, &AddAtFirstPoint),
                         ShootStates::RegisterArrange(MapAddPointScreen::kAbsoluteScreenId, &AddAtFirstPoint),
                         ShootStates::RegisterArrange(CKP4MapAddAveragePoint::kScreenId, &AverageOfTheSurveyLayer),
                         ShootStates::RegisterArrange(AntenaScreen::kScreenId, &EditFirstPoint),
                         ShootStates::Register(MovePointScreen::kScreenId, "north3-east4", [](CKP4BaseScreen&) {
                           auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::MovePointModel>();
                           model->north.SetValue(3);
                           model->east.SetValue(4);
                           model->up.SetValue(0);
                         })};

}  // namespace
