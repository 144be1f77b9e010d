// The gallery's arrangements of the point screens: the edit point and antenna screens only ever
// open on a point the map screen or the points list chose, so the gallery puts the current map's
// first point into the edit point model; the move screen is also drawn with a vector entered.

#include <stdexcept>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModels/Ids/ObjectIds.h"
#include "ScreenModels/Points/EditPointModel.h"
#include "ScreenModels/Points/MovePointModel.h"
#include "ScreenModels/ProgramModel.h"
#include "Screens/MapScreens/AntenaScreen.h"
#include "Screens/MapScreens/CKP4EditPoint.h"
#include "Screens/MapScreens/MovePointScreen.h"

namespace {

void EditFirstPoint() {
  auto factory = MapAccess::GetMapCommandFactory();
  _MapAnticorruptionLayer_::ShapeList points, trajectories, polylines, parcels;
  _MapAnticorruptionLayer_::LoadProgress progress;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadAllShapes_CurMap(
                      &points, &trajectories, &polylines, &parcels, &progress, false, false, false)) ||
      points.empty() || !points.front())
    throw std::runtime_error("the current map has no point");
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::EditPointModel>()->SetPointId(
      SCREEN_MODEL::Ids::FromStorageOrder(points.front()->ID.Value));
}

const bool arranged[] = {ShootStates::RegisterArrange(CKP4EditPoint::kScreenId, &EditFirstPoint),
                         ShootStates::RegisterArrange(AntenaScreen::kScreenId, &EditFirstPoint),
                         ShootStates::Register(MovePointScreen::kScreenId, "north3-east4", [](CKP4BaseScreen&) {
                           auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::MovePointModel>();
                           model->north.SetValue(3);
                           model->east.SetValue(4);
                           model->up.SetValue(0);
                         })};

}  // namespace
