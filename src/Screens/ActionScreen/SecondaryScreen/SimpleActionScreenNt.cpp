#include "Screens/ActionScreen/SecondaryScreen/SimpleActionScreenNt.h"

#include <cmath>

#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/AngleTexts.h"
#include "Core/Units/MeasurementTexts.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/ActionScreen/SecondaryScreen/SecondaryScreenCommands.h"
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionModelNt.h"
#include "Survey/ISurveyAction.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace ActionScreen {

namespace {

constexpr int kStakeOutType = 7;
constexpr int kStakeType = 9;
constexpr int kVisualView = 2;
constexpr int kPhotoMode = 2;
constexpr int kCaptionFont = 90;
constexpr int kValueFont = 88;
constexpr int kNameFont = 84;
constexpr int kEpochFont = 94;
constexpr int kPlaneKind = 2;

SCREEN_MODEL::SimpleActionModelNt& Model() { return SCREEN_MODEL::SimpleActionModelNt::Instance(); }

CGUICommandPtr Make(Commands::BasicCommand* command) { return CGUICommandPtr(command); }

std::wstring Distance(double metres, const wchar_t* between) {
  if (std::isnan(metres)) return L"--";
  std::wstring number, unit;
  FormatDistance(metres, number, unit);
  return number + between + unit;
}

eC_String AccuracyPair() {
  double horizontal = NAN, vertical = NAN;
  SURVEY::GetCurrentRms(horizontal, vertical);
  return eC_String(Distance(horizontal, L"") + L"\n" + Distance(vertical, L""));
}

eC_String EpochCount() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  const std::shared_ptr<SURVEY::ISurveyAction> action = manager ? manager->GetCurrentAction() : nullptr;
  return eC_String(std::to_wstring(action ? action->GetEpochCount() : 0));
}

eC_String LinkAge() {
  WQRM::DataLinkRecord link;
  if (!SURVEY::GetLastLinkRecord(link)) return eC_String(L"--");
  std::wstring text = Localization::Translate(L"%1% sec", L"Simple Action Screen").DropHint().Text.ToWide();
  const std::size_t at = text.find(L"%1%");
  if (at != std::wstring::npos) text.replace(at, 3, std::to_wstring(link.value1));
  return eC_String(text);
}

// A stake-out or stake survey whose target is chosen; before that the cells stay empty.
bool HasStakeOffset() {
  const int type = SURVEY::GetCurrentSurveyActionType();
  if (type != kStakeOutType && type != kStakeType) return false;
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  const std::shared_ptr<SURVEY::ISurveyAction> action = manager ? manager->GetCurrentAction() : nullptr;
  const auto* stake = dynamic_cast<const SURVEY::CStakePoint*>(action.get());
  return stake != nullptr && stake->HasTarget();
}

// The stake-out offset's component: 0 north, 1 east, 2 up; empty without a stake-out.
eC_String Difference(int component) {
  if (!HasStakeOffset()) return eC_String();
  CoordPoint offset;
  SURVEY::GetCurrentCoordinate(offset, kPlaneKind);
  const double value = component == 0 ? offset.GetNorth() : component == 1 ? offset.GetEast() : offset.GetElevation();
  return eC_String(Distance(value, L" "));
}

eC_String Direction() {
  if (!HasStakeOffset()) return eC_String();
  const double azimuth = SURVEY::GetStakeAzimuth();
  return std::isnan(azimuth) ? eC_String(L"--") : eC_String(FormatAngleDms(azimuth, 2));
}

eC_String TargetDistance() {
  if (!HasStakeOffset()) return eC_String();
  return eC_String(Distance(SURVEY::GetStakeDistance(), L" "));
}

SimpleActionGrid::TextFunction Fixed(const wchar_t* text) {
  const eC_String shown(text);
  return [shown] { return shown; };
}

void SetMainWindowBackground(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

void SetStatusBarShown(bool shown) {
  CKP4Window* window = GetMainWindow();
  if (window != nullptr && window->GetStatusBar() != nullptr) window->GetStatusBar()->SetInvisible(!shown);
}

}  // namespace

SimpleActionScreenNt::SimpleActionScreenNt(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  grid_ = std::make_unique<SimpleActionGrid>(*builder, layout);
  SetupBottomLine();
  focusSink_ = new CGUIObject(this, 1, 1, 1, 1);
  focusSink_->SetFocussable(true);
  RebuildLayout();
  CKP4BaseScreen::Refresh();
  grid_->Refresh();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
  Model().Subscribe(this, [this](int) { OnStakeOutModeChanged(); });
}

SimpleActionScreenNt::~SimpleActionScreenNt() {
  if (cameraTaken_) StopVisualCamera();
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  Model().Unsubscribe(this);
  grid_->Clear();
  video_ = nullptr;
}

void SimpleActionScreenNt::SetupBottomLine() {
  SetStatusBarShown(false);
  BottomLineButtons buttons = BottomLineRecords::MakeBackApplyVariant2();
  buttons.left.SetCommand(CGUICommandPtr());
  buttons.left.SetSecondCommand(CGUICommandPtr());
  buttons.right.SetCommand(CGUICommandPtr());
  buttons.right.SetSecondCommand(CGUICommandPtr());
  bottomLine = buttons;
}

bool SimpleActionScreenNt::IsVisualView() const {
  return SURVEY::GetCurrentSurveyActionType() == kStakeOutType && Model().GetStakeOutMode() == kVisualView;
}

void SimpleActionScreenNt::RebuildLayout() {
  builder->GetGrid().Clear();
  // The grid deletes the old layout's controls, the camera view among them.
  grid_->Clear();
  video_ = nullptr;
  BeginLayout();
  switch (SURVEY::GetCurrentSurveyActionType()) {
    case 1:
    case 9:
    case 12:
    case 13:
    case 14:
      BuildDefaultLayout();
      break;
    case kStakeOutType:
      if (IsVisualView())
        BuildVisualStakeOut();
      else if (Model().GetStakeOutMode() == 0 || Model().GetStakeOutMode() == 1)
        BuildStakeOutLayout(Model().GetStakeOutMode());
      break;
    default:
      // Parcel, trajectory, stop-and-go, fixed base and stake line have no layout of their own
      // yet; the polyline and no survey have none at all.
      break;
  }
  builder->GetGrid().Arrange();
}

void SimpleActionScreenNt::BeginLayout() {
  GridLayout& grid = builder->GetGrid();
  grid.area.y1 = 5.0f;
  builder->PushRowHeight(layout.GetButtonHeightDouble() + 26.0f);
  grid.UseZeroGap();
  grid_->BindKeys(CGUICommandPtr(new Commands::EmptyCommand(true)));
}

void SimpleActionScreenNt::BuildDefaultLayout() {
  grid_->AddEmptyCell();
  grid_->AddTextCell([] { return eC_String(SURVEY::GetSurveyDisplayName()); }, kNameFont);
  grid_->AddCommandButton(Make(new Commands::StartSurvey()));
  grid_->AddTextCell(&AccuracyPair, kNameFont);
  grid_->AddTextCell(&EpochCount, kEpochFont);
  grid_->AddCommandButton(Make(new Commands::StopSurvey()));
  grid_->AddEmptyCell();
  grid_->AddTextCell(&LinkAge, kCaptionFont);
  grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand()));
}

void SimpleActionScreenNt::BuildStakeOutLayout(int view) {
  grid_->AddTextCell(Fixed(view == 0 ? L"N" : L"CTT"), kCaptionFont);
  grid_->AddTextCell(view == 0 ? SimpleActionGrid::TextFunction([] { return Difference(0); }) : &Direction, kValueFont);
  grid_->AddCommandButton(Make(new Commands::StartSurvey()));
  grid_->AddTextCell(Fixed(view == 0 ? L"E" : L"DTT"), kCaptionFont);
  grid_->AddTextCell(view == 0 ? SimpleActionGrid::TextFunction([] { return Difference(1); }) : &TargetDistance,
                     kValueFont);
  grid_->AddCommandButton(Make(new Commands::StopSurvey()));
  grid_->AddTextCell(Fixed(L"U"), kCaptionFont);
  grid_->AddTextCell([] { return Difference(2); }, kValueFont);
  grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand()));
  grid_->BindKeys(Make(new Commands::SwitchStakeOutMode()));
}

void SimpleActionScreenNt::BuildVisualStakeOut() {
  if (!cameraTaken_) {
    savedSensor_ = 0;
    savedRunning_ = false;
  }
  // The plot over the picture comes with the camera's stake-out plot; until then the picture alone.
  video_ = new CKP4CameraVideoControl(this, 80, 0, 640, 480, 0, 3);
  video_->SetClickThrough(true);
  grid_->AddControl(video_);
  grid_->BindKeys(Make(new Commands::SwitchStakeOutMode()));
  StartVisualCamera();
}

void SimpleActionScreenNt::StartVisualCamera() {
  SetMainWindowBackground(false);
  // Already taken (the layout built again): what was saved stays, the new view only shows.
  if (cameraTaken_) {
    if (video_) video_->RefreshPreview();
    return;
  }
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  savedRunning_ = camera->IsRunning();
  if (!camera->IsInitialized()) {
    camera->Initialize(0);
    camera->ResetToPhotoMode();
    savedMode_ = camera->GetMode();
    savedSensor_ = camera->GetSensorIndex();
  } else {
    savedSensor_ = camera->GetSensorIndex();
    savedMode_ = camera->GetMode();
    camera->SetMode(CameraModeRequest{kPhotoMode, false});
  }
  camera->Start();
  camera->SelectSensor(0);
  cameraTaken_ = true;
  if (video_) video_->RefreshPreview();
}

void SimpleActionScreenNt::StopVisualCamera() {
  cameraTaken_ = false;
  SetMainWindowBackground(true);
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  camera->SetMode(savedMode_);
  if (!savedRunning_) camera->Stop();
}

void SimpleActionScreenNt::OnStakeOutModeChanged() {
  if (Model().GetStakeOutMode() == 0 && cameraTaken_) StopVisualCamera();
  Rebuild();
}

void SimpleActionScreenNt::Rebuild() {
  // Out of the camera view by any way (a survey type changed meanwhile): the camera goes back.
  if (cameraTaken_ && !IsVisualView()) StopVisualCamera();
  RebuildLayout();
  grid_->Refresh();
  InvalidateArea();
}

void SimpleActionScreenNt::DoInitialize(CKP4BaseScreenDtoPtr) {
  if (focusSink_) focusSink_->SetFocussable(true);
}

void SimpleActionScreenNt::DoAnimate(const eC_Value&) {
  CKP4BaseScreen::Refresh();
  grid_->Refresh();
}

bool SimpleActionScreenNt::DoDraw() {
  CKP4BaseScreen::DoDraw();
  if (IsVisualView())
    InvalidateArea();
  else
    grid_->DrawSeparators();
  return true;
}

AutoTests::PropertyMap SimpleActionScreenNt::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties["StakeOutView"] = std::to_string(Model().GetStakeOutMode());
  if (WQCamera* camera = CameraViews::GetCamera()) {
    properties["CameraMode"] = std::to_string(camera->GetMode().mode) + (camera->GetMode().zoom ? "z" : "");
    properties["CameraSensor"] = std::to_string(camera->GetSensorIndex());
    properties["CameraRunning"] = camera->IsRunning() ? "1" : "0";
  }
  return properties;
}

bool SimpleActionScreenNt::OnKeyDown(int key) {
  if (IsVisualView() && (key == 1 || key == 12 || key == 23)) return true;
  if (grid_->HandleKey(key)) return true;
  return CKP4BaseScreen::OnKeyDown(key);
}

void SimpleActionScreenNt::OnActivate() { SetStatusBarShown(false); }

void SimpleActionScreenNt::OnDeactivate() { SetStatusBarShown(true); }

namespace {

CKP4BaseScreen* Create(ScreenCreateArgs& args) { return new SimpleActionScreenNt(args); }
constexpr int kSecondaryStyle = 2;
const bool registered =
    RegisterScreen(SimpleActionScreenNt::kScreenId, L"Secondary Action Screen", &Create, kSecondaryStyle, 0);

}  // namespace

namespace {

// Gallery states: the survey type's layout and, for the stake-out, each of its views.
void ShowLayout(CKP4BaseScreen& screen, int type, int view) {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) manager->CreateSurveyAction(type);
  auto& secondary = dynamic_cast<SimpleActionScreenNt&>(screen);
  SCREEN_MODEL::SimpleActionModelNt::Instance().SetStakeOutMode(view);
  secondary.Rebuild();
  secondary.DoAnimate(1);
}

const bool states = ShootStates::Register(354, "point", [](CKP4BaseScreen& s) { ShowLayout(s, 1, 0); }) &&
                    ShootStates::Register(354, "stakeout-view-0", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 0); }) &&
                    ShootStates::Register(354, "stakeout-view-1", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 1); }) &&
                    ShootStates::Register(354, "stakeout-view-2", [](CKP4BaseScreen& s) { ShowLayout(s, 7, 2); });

}  // namespace

bool SecondaryScreenRegistered() { return registered && states; }

}  // namespace ActionScreen
