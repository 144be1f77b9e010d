// Gallery states of screen 2 with each overlay of the map panel: a point trace, a trajectory, a
// stake-out target inside the view and one pinned to its edge, and a stake line.

#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/ActionScreenRegistration.h"
#include "Screens/ActionScreen/CKP4ActionScreen.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/GallerySurveyCode.h"
#include "Screens/Bases/GalleryMeasurements.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/TrackActions.h"

namespace ActionScreen {

namespace {

constexpr double kLatitude = 47.5, kLongitude = 19.0;

CoordPoint At(double northMetres, double eastMetres, int solutionType = 4) {
  CoordPoint point;
  point.SetLatitude(kLatitude + northMetres / 111320.0).SetLongitude(kLongitude + eastMetres / 75220.0).SetHeight(130);
  point.SolutionType = solutionType;
  return point;
}

// An empty action of the type, made current, and the panel asked to make its overlay. The program
// keeps one action per type: emptied, it holds no points another screen's state left in it.
SURVEY::ISurveyAction* Survey(int type) {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  if (manager == nullptr) return nullptr;
  ScreenBases::MakeSurveyCurrent(type);
  if (SURVEY::ISurveyAction* action = manager->GetCurrentAction()) action->Clear();
  ShowSurveyWithoutCode();
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) {
    model->alternateLayout = false;
    model->lastSurveyType = type;
    model->surveyTypeChanged = true;
  }
  return SURVEY::GetSurveyAction();
}

void Refresh(CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->redrawRequested = true;
  dynamic_cast<CKP4ActionScreen&>(screen).DoAnimate(1);
}

void Walk(SURVEY::ISurveyAction& action, int count) {
  for (int i = 0; i < count; ++i)
    action.AddCoordinate(At(0.2 * i, 0.1 * i, 1 + i % 4), SURVEY::kMeasuredCoordinate);
}

const bool traceState = ShootStates::Register(CKP4ActionScreen::kScreenId, "map-trace", [](CKP4BaseScreen& screen) {
  if (SURVEY::ISurveyAction* action = Survey(1)) Walk(*action, 12);
  Refresh(screen);
});

const bool trajectoryState = ShootStates::Register(CKP4ActionScreen::kScreenId, "map-trajectory", [](CKP4BaseScreen& screen) {
  if (SURVEY::ISurveyAction* action = Survey(4)) {
    Walk(*action, 12);
    // The walk is scripted, the speed is not: a running survey takes it from each epoch it keeps,
    // here the board's last one.
    SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
    SURVEY::LastSolution board;
    auto* trajectory = dynamic_cast<SURVEY::CSurveyTrajectory*>(action);
    if (trajectory != nullptr && receiver != nullptr && receiver->GetLastSolution(board))
      trajectory->SetSpeed(SURVEY::SpeedOfVelocity(board.velocity));
  }
  Refresh(screen);
});

// The rover where the board's last solution put it: the pole tip, once the receiver's start
// mappers gave the board its antenna height. The board stands still, so its next epoch, which
// the running survey takes whenever it comes, moves the rover nowhere and the picture is the
// same whether the frame is drawn before that epoch or after it.
CoordPoint BoardRover() {
  CoordPoint rover = At(0, 0);
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution board;
  if (receiver != nullptr && receiver->GetLastSolution(board) && board.hasPosition) {
    rover.SetLatitude(board.latitude).SetLongitude(board.longitude).SetHeight(board.height);
    rover.SolutionType = board.solutionType;
  }
  return rover;
}

void StakeOut(CKP4BaseScreen& screen, double northMetres) {
  if (auto* stake = dynamic_cast<SURVEY::CStakePoint*>(Survey(7))) {
    stake->SetTarget(At(northMetres, northMetres));
    stake->AddCoordinate(BoardRover(), SURVEY::kMeasuredCoordinate);
  }
  // The name the title shows for a target chosen from the list; the target itself is only a
  // position here.
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->stakeInfoText = L"S1";
  Refresh(screen);
}

const bool stakeInsideState = ShootStates::Register(CKP4ActionScreen::kScreenId, "map-stakeout-inside",
                                                    [](CKP4BaseScreen& screen) { StakeOut(screen, 1.5); });
const bool stakePinnedState = ShootStates::Register(CKP4ActionScreen::kScreenId, "map-stakeout-pinned",
                                                    [](CKP4BaseScreen& screen) { StakeOut(screen, 100); });

const bool stakeLineState = ShootStates::Register(CKP4ActionScreen::kScreenId, "map-stakeline", [](CKP4BaseScreen& screen) {
  if (auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(Survey(8))) {
    line->SetStartPoint(At(-3, -3));
    line->SetEndPoint(At(3, 1));
    line->AddCoordinate(BoardRover(), SURVEY::kMeasuredCoordinate);
  }
  // The name the stake target's choice gives the title, as for a line chosen from the map.
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->stakeInfoText = L"Line 1";
  Refresh(screen);
});

}  // namespace

bool MapPanelShootStatesRegistered() {
  return traceState && trajectoryState && stakeInsideState && stakePinnedState && stakeLineState;
}

}  // namespace ActionScreen
