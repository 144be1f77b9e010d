#include "Screens/ActionScreen/SecondaryScreen/SecondaryShootStates.h"

#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Devices/Camera/WQCamera.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "Screens/Bases/GalleryMeasurements.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionScreenNt.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Survey/ISurveyAction.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/TrackActions.h"

namespace ActionScreen {

namespace {

constexpr int kTrajectoryType = 4;
constexpr int kStakeOutType = 7;
constexpr int kStakeLineType = 8;

// Where the gallery's board stands (47.5 N, 19 E, 130 m), moved by metres.
CoordPoint At(double northMetres, double eastMetres) {
  CoordPoint point;
  point.SetLatitude(47.5 + northMetres / 111320.0).SetLongitude(19.0 + eastMetres / 75220.0).SetHeight(130);
  point.SolutionType = 4;
  return point;
}

// The rover where the board stands, at the height of the board's last solution (the pole tip's
// once the antenna height is applied): the board's next epoch then moves it nowhere, so the
// figures read the same whenever that epoch comes.
CoordPoint WhereTheBoardStands() {
  CoordPoint point = At(0, 0);
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  SURVEY::LastSolution board;
  if (receiver != nullptr && receiver->GetLastSolution(board) && board.hasPosition) point.SetHeight(board.height);
  return point;
}

// What the layout of the type shows, put into its emptied action.
void Fill(SURVEY::ISurveyAction& action, int type) {
  switch (type) {
    case kTrajectoryType: {
      for (int i = 0; i < 12; ++i) action.AddCoordinate(At(0.2 * i, 0.1 * i), SURVEY::kMeasuredCoordinate);
      // A running survey takes its speed from each epoch it keeps: here the board's last one.
      SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
      SURVEY::LastSolution board;
      auto* trajectory = dynamic_cast<SURVEY::CSurveyTrajectory*>(&action);
      if (trajectory != nullptr && receiver != nullptr && receiver->GetLastSolution(board))
        trajectory->SetSpeed(SURVEY::SpeedOfVelocity(board.velocity));
      return;
    }
    case kStakeOutType:
      if (auto* stake = dynamic_cast<SURVEY::CStakePoint*>(&action)) {
        stake->SetTarget(At(3, 4));
        stake->AddCoordinate(WhereTheBoardStands(), SURVEY::kMeasuredCoordinate);
      }
      return;
    case kStakeLineType:
      if (auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(&action)) {
        line->SetStartPoint(At(-3, -3));
        line->SetEndPoint(At(3, 1));
        line->AddCoordinate(WhereTheBoardStands(), SURVEY::kMeasuredCoordinate);
        // The stake point screen 2's map computes as it draws the line, before the surveyor
        // switches here; this screen only reads it.
        CoordPoint stakePoint;
        line->ComputeProjection(stakePoint);
      }
      return;
    default:
      return;
  }
}

SCREEN_MODEL::SimpleActionModelNt& Views() {
  return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::SimpleActionModelNt>(GetScreenModelPool());
}

// The camera view is left as its cycle leaves it (2 to 0, which gives the camera back) before the
// survey type changes under it; the screen would otherwise keep the camera for a view it no
// longer shows.
void LeaveCameraView() {
  if (Views().GetStakeOutMode() == 2) Views().SetStakeOutMode(0);
}

void ShowLayout(CKP4BaseScreen& screen, int type, int view) {
  if (view != 2) LeaveCameraView();
  ScreenBases::MakeSurveyCurrent(type);
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) {
    if (SURVEY::ISurveyAction* action = manager->GetCurrentAction()) {
      action->Clear();
      Fill(*action, type);
    }
  }
  auto& secondary = dynamic_cast<SimpleActionScreenNt&>(screen);
  // A stake-out's view is reached by the cycle's own steps (0, 1, 2, 0), each built by the screen
  // as the cycle's command has it built; the other types show no view of their own. Without a
  // step the new survey type's layout is built, as the program shows it at the next visit.
  SCREEN_MODEL::SimpleActionModelNt& model = Views();
  const int before = model.GetStakeOutMode();
  if (type == kStakeOutType)
    while (model.GetStakeOutMode() != view) model.SetStakeOutMode((model.GetStakeOutMode() + 1) % 3);
  if (model.GetStakeOutMode() == before) secondary.Rebuild();
  secondary.DoAnimate(1);
}

// The camera view shows two things that come a moment after the view starts the camera and holds
// its listeners: the live picture from the preview's grabbing thread, and the board's next
// position record, from which the plot places the device and writes the distance to the target.
// Drawn at once, the view showed neither; on a busy machine either or both, as the board's second
// and the grabber happened to fall. It is drawn once both are there, as a surveyor sees it a
// moment after switching to it; a stopped or hidden camera and listeners that hear no board leave
// nothing to wait for. The other layouts show what their state put into the survey and the
// receiver's latest epoch, which the gallery holds before its first screen.
bool VisualViewReady(SimpleActionScreenNt& screen) {
  WQCamera* camera = CameraViews::GetCamera();
  CKP4CameraStakeOutPlot* plot = screen.GetPlot();
  if (camera == nullptr || plot == nullptr) return true;
  CKP4CameraVideoControl* video = screen.GetVideo();
  if (video != nullptr && video->clearOpacity == 0.0f && !video->IsInvisible() && camera->IsRunning()) {
    video->DoAnimate(1);
    if (!video->HasFrame()) return false;
  }
  if (!camera->PoseListeners().IsPvSubscribed()) return true;
  // The record now rather than at the plot's next tick; until the first one the device stands at
  // the earth's centre.
  plot->DoAnimate(0);
  return plot->GetDevicePosition() != Yt::YVector3d();
}

// The first look is the screen before a survey is chosen (no layout), whatever survey an earlier
// screen of the gallery left (the stake-out line's, which would leave that state no look of its
// own). The screens after it find the survey the settings give, with nothing measured, as the
// program starts with it, not the last layout's.
const bool states = ShootStates::RegisterArrange(354,
                                                 [] {
                                                   ScreenBases::DropWhatPicturesMeasured();
                                                   SURVEY::CreateSurveyAction(0);
                                                 }) &&
                    ShootStates::RegisterLeave(354,
                                               [] {
                                                 LeaveCameraView();
                                                 ScreenBases::DropWhatPicturesMeasured();
                                                 ScreenBases::MakeSettingsSurveyCurrent();
                                               }) &&
                    ShootStates::RegisterReady(354,
                                               [](CKP4BaseScreen& s) {
                                                 auto* secondary = dynamic_cast<SimpleActionScreenNt*>(&s);
                                                 return secondary == nullptr || !secondary->IsVisualView() ||
                                                        VisualViewReady(*secondary);
                                               }) &&
                    ShootStates::Register(354, "point", [](CKP4BaseScreen& s) { ShowLayout(s, 1, 0); }) &&
                    ShootStates::Register(354, "stakeout-view-0", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 0); }) &&
                    ShootStates::Register(354, "stakeout-view-1", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 1); }) &&
                    ShootStates::Register(354, "stakeout-view-2", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 2); }) &&
                    ShootStates::Register(354, "parcel", [](CKP4BaseScreen& s) { ShowLayout(s, 2, 0); }) &&
                    ShootStates::Register(354, "trajectory", [](CKP4BaseScreen& s) { ShowLayout(s, 4, 0); }) &&
                    ShootStates::Register(354, "stop-and-go", [](CKP4BaseScreen& s) { ShowLayout(s, 5, 0); }) &&
                    ShootStates::Register(354, "fixed-base", [](CKP4BaseScreen& s) { ShowLayout(s, 10, 0); }) &&
                    ShootStates::Register(354, "stake-line", [](CKP4BaseScreen& s) { ShowLayout(s, 8, 0); });

}  // namespace

bool SecondaryShootStatesRegistered() { return states; }

}  // namespace ActionScreen
