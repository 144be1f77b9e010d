/*
 * Turns the points of the survey layer into one averaged position or one connected shape, and
 * switches screens only when that worked. Both commands read the points, check that there are
 * enough, store their result and leave the switch to the base class as the last step. An earlier
 * return keeps the user on the present screen.
 */
#include "Screens/MapScreens/CurveFitCommands.h"

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"
#include "Survey/SurveySetting.h"

namespace {

constexpr int kAveragePointScreen = 188;
constexpr int kMapScreen = 203;

void Tell(const wchar_t* text) { ShowMessageBox(eC_String(text), 0, 1); }

}  // namespace

CSinglePointCommand::CSinglePointCommand() : SwitchToScreen(kAveragePointScreen, ScreenArgsPtr(), Commands::kForward) {}

void CSinglePointCommand::Do() {
  if (ModelStorage* storage = GetModelStorage())
    SCREEN_MODEL::FillNextPointName(*SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::AddPointModel>(*storage));
  std::vector<_MapAnticorruptionLayer_::ShapeObject> points;
  // A failed read ends here without a message; a read that succeeds with no points is reported.
  if (!SCREEN_MODEL::ReadSurveyLayerPoints(0, points)) return;
  if (points.empty()) return Tell(L"You need at least 1 point");
  const GUID system = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  const SCREEN_MODEL::MeanPosition mean = SCREEN_MODEL::AveragePositions(points, system);
  // Points that were placed without a position give the mean nothing.
  if (mean.count == 0) return Tell(L"No point of this layer has a position");
  // The mean has to be in the shared record before the next screen opens.
  SCREEN_MODEL::StoreMeanInSharedRecord(mean);
  SwitchToScreen::Do();
}

// The model is kept by reference and must outlive the command; its name is read in Do(), not here.
CConnectPolyCommand::CConnectPolyCommand(SCREEN_MODEL::CKP4MapCurveFitModel& model, int type, int order)
    : SwitchToScreen(kMapScreen, ScreenArgsPtr(), Commands::kForward), model_(model), type_(type), order_(order) {}

void CConnectPolyCommand::Do() {
  if (type_ != _DB_Specs_::e_Polyline && type_ != _DB_Specs_::e_Parcel) return;
  std::vector<_MapAnticorruptionLayer_::ShapeObject> points;
  if (!SCREEN_MODEL::ReadSurveyLayerPoints(order_, points)) return;
  // A single point stops here, before anything is written to the map.
  if (points.size() < 2) return Tell(L"You need at least 2 points");
  auto shape = SCREEN_MODEL::BuildConnectedShape(static_cast<_DB_Specs_::EMapObjectType>(type_), points,
                                                 model_.Name.GetValue(), SURVEY::GetSurveyLayerID());
  boost::uuids::uuid id{};
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)))
    return Tell(L"Error adding polygon/polyline to the map");
  SwitchToScreen::Do();
}
