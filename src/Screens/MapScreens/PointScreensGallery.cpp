// The gallery's arrangements of the point screens: the edit point, antenna and point data screens
// only ever open on a point the map screen or the points list chose, so the gallery puts the
// current map's first point into their models; the add point screens take its position, the
// average point screen shows it as the shared record; the move screen is also drawn with a
// vector entered.

#include <stdexcept>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModels/Ids/ObjectIds.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModels/Points/AddPointModel.h"
#include "ScreenModels/Points/PointLookup.h"
#include "ScreenModels/Points/EditPointModel.h"
#include "ScreenModels/Points/MovePointModel.h"
#include "Core/Maps/MapHelpers.h"
#include "ScreenModels/Points/ViewPointDataModel.h"
#include "ScreenModels/ProgramModel.h"
#include "Screens/MapScreens/AntenaScreen.h"
#include "Screens/MapScreens/CKP4EditPoint.h"
#include "Screens/MapScreens/CKP4MapAddAveragePoint.h"
#include "Screens/MapScreens/MapAddPointScreen.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/MovePointScreen.h"
#include "Screens/MapScreens/ViewPointDataScreen.h"

namespace {

GUID FirstPoint() {
  _MapAnticorruptionLayer_::CoordObject record;
  boost::uuids::uuid id{};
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

void AverageAtFirstPoint() {
  CoordPoint position;
  LoadPointCoordinates(SCREEN_MODEL::Ids::ToStorageOrder(FirstPoint()), position);
  if (MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage())
    memory->sharedCoordinate = SharedCoordinateRecord{position.GetX(), position.GetY(), position.GetZ(),
                                                      SCREEN_MODEL::Ids::GuidOfText(position.Keys.first)};
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::AddPointModel>()->Name.SetValue(L"AVG1");
}

const bool arranged[] = {ShootStates::RegisterArrange(CKP4EditPoint::kScreenId, &EditFirstPoint),
                         ShootStates::RegisterArrange(ViewPointDataScreen::kScreenId, &ShowFirstPointsData),
                         ShootStates::RegisterArrange(MapAddPointScreen::kScreenId, &AddAtFirstPoint),
                         ShootStates::RegisterArrange(MapAddPointScreen::kAbsoluteScreenId, &AddAtFirstPoint),
                         ShootStates::RegisterArrange(CKP4MapAddAveragePoint::kScreenId, &AverageAtFirstPoint),
                         ShootStates::RegisterArrange(AntenaScreen::kScreenId, &EditFirstPoint),
                         ShootStates::Register(MovePointScreen::kScreenId, "north3-east4", [](CKP4BaseScreen&) {
                           auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::MovePointModel>();
                           model->north.SetValue(3);
                           model->east.SetValue(4);
                           model->up.SetValue(0);
                         })};

}  // namespace
