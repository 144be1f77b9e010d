#include "Screens/ActionScreen/CKP4ActionScreen.h"

#include <string>

#include "Commands/CommandWithHandler.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarExtraControl.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/CKP4AS_CameraControl.h"
#include "Screens/ActionScreen/Controls/CKP4TitleControl.h"
#include "Screens/ActionScreen/ParcelInfo.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/Log.h"
#include "Utils/Time/Clock.h"

namespace ActionScreen {

namespace {

constexpr int kParcelType = 2;

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

float ReadScale() { return static_cast<float>(Settings::GetValueDoubleById(CKP4ActionScreen::kScaleSetting)); }

void WriteScale(double scale) {
  Settings::SetValue<float>(CKP4ActionScreen::kScaleSetting, static_cast<float>(scale), Settings::kStoreAndMap);
}

}  // namespace

CKP4ActionScreen::CKP4ActionScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), model_(GetActionModel()), registry_(controlTemplates) {
  MakeModelCurrent();
  lastRefreshMs_ = CGUITimer::Instance().NowMs();
  cacheable = true;
  bottomLine = BottomLineButtons::MakeEmpty();
  bottomLine.left.SetCommand(Handler([this] { DoubleScale(); }));
  bottomLine.right.SetCommand(Handler([this] { HalveScale(); }));
  camera_ = new CKP4AS_CameraControl(this, controlTemplates);
  CGUITimer::Instance().AddAnimationCallback(this, kAnimationPeriodMs);
  Refresh();
  SubscribeSurveyEvents();
}

CKP4ActionScreen::~CKP4ActionScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    manager->UnsubscribeAll(EventHandling::KeyOf(this));
  // The camera panel goes first; the tiles are kit children that the base screen deletes; a title
  // still in the bar is the bar's.
  title_ = nullptr;
  if (camera_ != nullptr) {
    if (CGUICompositeObject* parent = camera_->GetParent()) parent->RemoveObject(camera_);
    delete camera_;
    camera_ = nullptr;
  }
  registry_.Forget();
}

// The survey manager raises its events on the GUI thread, so the handlers may refresh the
// screen's children at once.
void CKP4ActionScreen::SubscribeSurveyEvents() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  if (manager == nullptr || model_ == nullptr) return;
  SCREEN_MODEL::CActionScreenModel* model = model_;
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  manager->GetEvent(SURVEY::kStartedEvent).Subscribe([this, model] {
    model->mapResetRequested = true;
    Refresh();
  }, key);
  manager->GetEvent(SURVEY::kStoppedEvent).Subscribe([this] { Refresh(); }, key);
  manager->GetEvent(SURVEY::kClearedEvent).Subscribe([this] { OnSurveyReset(); }, key);
  manager->GetEvent(SURVEY::kEndedEvent).Subscribe([this] { OnParcelEvent(); }, key);
  manager->GetEvent(SURVEY::kStopAndGoEvent).Subscribe([model] { model->mapResetRequested = true; }, key);
  manager->GetEvent(SURVEY::kActionMadeEvent).Subscribe([this] { OnSurveyReset(); }, key);
}

void CKP4ActionScreen::OnSurveyReset() {
  if (model_ == nullptr) return;
  model_->mapResetRequested = true;
  model_->ClearSurveyTexts();
  model_->SetResultName(std::wstring());
}

void CKP4ActionScreen::OnParcelEvent() {
  if (model_ == nullptr || SURVEY::GetCurrentSurveyActionType() != kParcelType) return;
  model_->SetResultName(MakeParcelInfoText());
}

void CKP4ActionScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  if (model_ != nullptr) {
    model_->SetElapsedCount(0);
    const int type = SURVEY::GetCurrentSurveyActionType();
    if (type != model_->lastSurveyType) {
      model_->surveyTypeChanged = true;
      model_->lastSurveyType = type;
    }
  }
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  // The bar's own title gives way to the survey's title tile; the main window shows it again
  // when it readies the bars for the next screen.
  if (auto* host = dynamic_cast<IStatusBarExtraControl*>(GetStatusBar())) host->HideTitleAndBackground();
  if (model_ != nullptr) {
    if (!SURVEY::IsSurveyStarted()) model_->mapRefreshRequested = true;
    // The centre panel always starts closed.
    model_->alternateLayout = false;
  }
  InitControls(this, controlTemplates);
  inclinometer_.Create(this);
}

void CKP4ActionScreen::OnInitialized() { FocusSurveyManagingControl(); }

bool CKP4ActionScreen::OnKeyDown(int key) {
  Util::Log("eC_Bool CKP4ActionScreen::OnKeyDown( GUIKeyIdentifier_t keyId )", true, Util::LogActionScreen);
  return CKP4BaseScreen::OnKeyDown(key);
}

// The screen's model answers the manager (the bottom line's "Apply") while the screen is shown;
// a screen taken back from the cache names it again.
void CKP4ActionScreen::MakeModelCurrent() {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SetCurrentModel(model_);
}

void CKP4ActionScreen::OnActivate() {
  MakeModelCurrent();
  if (model_ != nullptr) model_->Activate();
  Refresh();
  ShowTitleControl();
  // The tiles stand in free positions rather than a grid: an arrow key that the navigation
  // policy cannot place goes to the nearest tile of this screen, and only while it is shown.
  if (CKP4Window* window = GetMainWindow()) window->SetSpatialNavigation(true);
  camera_->SetFirstShowing(true);
}

void CKP4ActionScreen::OnDeactivate() {
  RemoveTitleControl();
  if (CKP4Window* window = GetMainWindow()) window->SetSpatialNavigation(false);
  camera_->RestoreMainWindowBackground();
  if (model_ != nullptr) model_->Deactivate();
}

void CKP4ActionScreen::ShowTitleControl() {
  CGUICompositeObject* bar = GetStatusBar();
  auto* host = dynamic_cast<IStatusBarExtraControl*>(bar);
  if (host == nullptr) return;
  if (SCREEN_MODEL::IsTitleVisible()) {
    title_ = new CKP4TitleControl(bar, CKP4TitleControl::kX, CKP4TitleControl::kY, controlTemplates);
    title_->SetCommand(Commands::SurveyCommands::MakeSurveyScreenCommand());
    host->SetExtraControl(title_);
    return;
  }
  RemoveTitleControl();
  if (SCREEN_MODEL::IsOffsetSurvey()) {
    // The offset task's name stands in the bar's own title instead.
    host->ShowTitleAndBackground();
    if (auto* titled = dynamic_cast<IScreenStatusBar*>(bar)) titled->SetTitle(eC_String(SCREEN_MODEL::GetOffsetSurveyTitle()));
  }
}

void CKP4ActionScreen::RemoveTitleControl() {
  auto* host = dynamic_cast<IStatusBarExtraControl*>(GetStatusBar());
  if (host != nullptr && title_ != nullptr && host->GetExtraControl() == title_) host->SetExtraControl(nullptr);
  title_ = nullptr;
}

void CKP4ActionScreen::DoAnimate(const eC_Value&) {
  if (IsInvisible()) return;
  const int64_t now = CGUITimer::Instance().NowMs();
  bool due = false;
  if (now - lastRefreshMs_ > kRefreshPeriodMs) {
    due = true;
    lastRefreshMs_ = now;
  }
  if (model_ != nullptr && model_->redrawRequested.exchange(false)) due = true;
  if (due) {
    Util::Log("call void CKP4ActionScreen::DoAnimate. TickCount= " + std::to_string(Util::TickCount()), true,
              Util::LogActionScreen);
    camera_->Update();
    RefreshControls();
    if (title_ != nullptr) title_->Update();
  }
  // The tilt bars follow every step, not only the refreshes.
  inclinometer_.Update();
}

void CKP4ActionScreen::InitControls(CGUICompositeObject* parent, const StylesGen::IControlTemplates& style) {
  registry_.Init(parent, model_, style);
}

void CKP4ActionScreen::RefreshControls() {
  ++refreshes_;
  registry_.Refresh();
}

void CKP4ActionScreen::UpdateControlsLayout() { registry_.UpdateControlsLayout(ReadLayoutInputs(model_)); }

CKP4BaseActionScreenControl* CKP4ActionScreen::FindControl(const std::wstring& name) const {
  const auto& controls = registry_.GetControls();
  const auto found = controls.find(name);
  return found != controls.end() ? found->second : nullptr;
}

void CKP4ActionScreen::DoubleScale() {
  if (model_ == nullptr) return;
  double next = 0;
  if (!model_->ZoomOut(ReadScale(), next)) return;
  WriteScale(next);
  model_->scaleChanged = true;
}

void CKP4ActionScreen::HalveScale() {
  if (model_ == nullptr) return;
  double next = 0;
  if (!model_->ZoomIn(ReadScale(), next)) return;
  WriteScale(next);
  model_->scaleChanged = true;
}

}  // namespace ActionScreen
