#include "Screens/ActionScreen/ActionScreenRegistration.h"

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModels/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/CKP4ActionScreen.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ReceiverMemoryCache.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"

namespace ActionScreen {

namespace {

const bool registered = RegisterScreen(CKP4ActionScreen::kScreenId, L"Action Screen", &CreateScreen<CKP4ActionScreen>, 0, 0);

const bool portsInstalled = [] {
  InstallReferenceStepPorts();
  return true;
}();

void RefreshNow(CKP4BaseScreen& screen) {
  auto& action = dynamic_cast<CKP4ActionScreen&>(screen);
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->refreshRequested = true;
  action.DoAnimate(1);
}

// Each picture starts from the survey the program starts with (the type the settings give, with
// nothing measured yet), whatever survey an earlier screen of the gallery left: the program keeps
// one action per type, so a stake line chosen on the secondary screen would otherwise title every
// look of this screen.
// The survey the "surveying" picture started has measured nothing a user took: emptied before it
// stops, it stores no point in the gallery's map (the CoGo tasks and the point names after it
// would count it).
const bool arranged = ShootStates::RegisterArrange(CKP4ActionScreen::kScreenId, [] {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance(); manager && SURVEY::IsSurveyStarted())
    if (const std::shared_ptr<SURVEY::ISurveyAction> action = manager->GetCurrentAction()) action->Clear();
  SURVEY::StopAndEndSurvey();
  const int type = SURVEY::GetSurveyTypeFromSetting();
  SURVEY::CreateSurveyAction(type);
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    if (const std::shared_ptr<SURVEY::ISurveyAction> action = manager->GetCurrentAction()) action->Clear();
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) {
    model->lastSurveyType = type;
    model->surveyTypeChanged = true;
  }
});

// The centre panel of shortcut tiles in place of the map.
const bool centrePanelState = ShootStates::Register(CKP4ActionScreen::kScreenId, "centre-panel", [](CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->centerControlsShown = true;
  RefreshNow(screen);
});

// A point survey running: the tiles greyed but the solution's.
const bool surveyingState = ShootStates::Register(CKP4ActionScreen::kScreenId, "surveying", [](CKP4BaseScreen& screen) {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->centerControlsShown = false;
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) {
    if (!manager->GetCurrentAction()) manager->CreateSurveyAction(1);
    if (!SURVEY::IsSurveyStarted()) manager->StartSurvey();
  }
  RefreshNow(screen);
});

// The memory tile asks the board for its memory off the GUI thread as it first updates; drawn
// at once, the first look would show the tile's placeholder where the board's figures come a
// moment later. Once they have, the screen refreshes so the tile takes them before the picture.
// A survey the "surveying" state started is drawn once it holds the board's first epoch: drawn at
// once, its tiles would show the epoch count and the solution before or after that epoch, as the
// board's second happened to fall.
const bool memoryReady = ShootStates::RegisterReady(CKP4ActionScreen::kScreenId, [](CKP4BaseScreen& screen) {
  ReceiverMemoryCache& memory = ReceiverMemoryCache::Instance();
  if (!memory.Last()) {
    memory.Request();
    return false;
  }
  if (SURVEY::IsSurveyStarted()) {
    SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
    const std::shared_ptr<SURVEY::ISurveyAction> action = manager ? manager->GetCurrentAction() : nullptr;
    if (action && action->GetEpochCount() < 1) return false;
  }
  RefreshNow(screen);
  return true;
});

}  // namespace

bool ActionScreenRegistered() {
  return registered && portsInstalled && arranged && centrePanelState && surveyingState && memoryReady &&
         MapPanelShootStatesRegistered();
}

}  // namespace ActionScreen
