#include "Screens/ActionScreen/ActionScreenRegistration.h"

#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/GalleryKeptSettings.h"
#include "Screens/Bases/GalleryMeasurements.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/CKP4ActionScreen.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/GallerySurveyCode.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/TrackActions.h"

namespace ActionScreen {

namespace {

const bool registered = RegisterScreen(CKP4ActionScreen::kScreenId, L"Action Screen", &CreateScreen<CKP4ActionScreen>, 0, 0);

const bool portsInstalled = [] {
  InstallReferenceStepPorts();
  return true;
}();

void RefreshNow(CKP4BaseScreen& screen) {
  auto& action = dynamic_cast<CKP4ActionScreen&>(screen);
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->redrawRequested = true;
  action.DoAnimate(1);
}

// Each picture starts from the survey the program starts with (the type the settings give, with
// nothing measured yet), whatever survey an earlier screen of the gallery left: the program keeps
// one action per type, so a stake line chosen on the secondary screen would otherwise title every
// look of this screen.
// What an earlier picture measured (the "surveying" picture's survey, the map states' scripted
// walks) is no user's measurement: emptied before the survey ends or changes type, it stores
// nothing in the gallery's map (the CoGo tasks and the point names after it would count a point,
// Trajectories would list a walked trajectory).
// The survey column's switch, which the "survey-column" state turns on for its picture alone.
ScreenBases::GalleryKeptSettings& KeptSettings() {
  static ScreenBases::GalleryKeptSettings kept(Settings::kStoreAndMap);
  return kept;
}

constexpr const char* kSurveyColumn = "Stng/ActionScreen/SurveyManagingControlsVisibility";

const bool arranged = ShootStates::RegisterArrange(CKP4ActionScreen::kScreenId, [] {
  KeptSettings().GiveBack();
  ScreenBases::DropWhatPicturesMeasured();
  const int type = ScreenBases::MakeSettingsSurveyCurrent();
  ShowSurveyWithoutCode();
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) {
    model->lastSurveyType = type;
    model->surveyTypeChanged = true;
  }
});

// After the last picture too, whichever state it was: the next screen's switch would end it. The
// screens after it find the survey as the program starts with it (Edit Point's "Survey Again"
// is offered for a point survey only), not the last map state's stake line, and the code names
// the pictures emptied.
const bool left = ShootStates::RegisterLeave(CKP4ActionScreen::kScreenId, [] {
  KeptSettings().GiveBack();
  ScreenBases::DropWhatPicturesMeasured();
  ScreenBases::MakeSettingsSurveyCurrent();
  GiveBackSurveyCodes();
});

// The centre panel of shortcut tiles in place of the map.
const bool centrePanelState = ShootStates::Register(CKP4ActionScreen::kScreenId, "centre-panel", [](CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->alternateLayout = true;
  RefreshNow(screen);
});

// The survey column at the right edge ("START" over the empty second row), which the settings
// switch on: its texts stand inside their narrow tiles.
const bool surveyColumnState = ShootStates::Register(CKP4ActionScreen::kScreenId, "survey-column", [](CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->alternateLayout = false;
  KeptSettings().Keep(kSurveyColumn);
  Settings::SetValueTextById(kSurveyColumn, L"on", Settings::kStoreAndMap);
  RefreshNow(screen);
});

// A point survey running: the tiles greyed but the solution's.
const bool surveyingState = ShootStates::Register(CKP4ActionScreen::kScreenId, "surveying", [](CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->alternateLayout = false;
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) {
    if (!manager->GetCurrentAction()) manager->CreateSurveyAction(1);
    if (!SURVEY::IsSurveyStarted()) manager->StartSurvey();
  }
  RefreshNow(screen);
});

// A survey the "surveying" state started is drawn once it holds the board's first epoch: drawn at
// once, its tiles would show the epoch count and the solution before or after that epoch, as the
// board's second happened to fall.
const bool epochReady = ShootStates::RegisterReady(CKP4ActionScreen::kScreenId, [](CKP4BaseScreen& screen) {
  if (SURVEY::IsSurveyStarted()) {
    SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
    SURVEY::ISurveyAction* action = manager ? manager->GetCurrentAction() : nullptr;
    if (action && action->GetEpochCount() < 1) return false;
  }
  RefreshNow(screen);
  return true;
});

}  // namespace

bool ActionScreenRegistered() {
  return registered && portsInstalled && arranged && left && centrePanelState && surveyColumnState && surveyingState &&
         epochReady &&
         MapPanelShootStatesRegistered();
}

}  // namespace ActionScreen
