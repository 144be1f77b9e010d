/*
 * Shows the current survey on a screen of nine large cells or, in a stake-out's third view, as a
 * camera picture with a plot over it. The survey type and the view mode in the shared model choose
 * the layout when it is built; the timer afterwards only rechecks Start's flags and re-reads the
 * texts. A change of the view mode rebuilds the layout through the model's subscription, while a
 * survey type changed under a standing screen needs a call to Rebuild. The camera view borrows the
 * shared camera: its state is saved on entry and restored when the mode returns to 0 or the screen
 * is destroyed in that view.
 */
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionScreenNt.h"

#include <cmath>
#include <functional>

#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/AngleTexts.h"
#include "Core/Units/MeasurementTexts.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/LayerSystemCheck.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "Screens/ActionScreen/SecondaryScreen/SecondaryScreenCommands.h"
#include "Screens/ActionScreen/SecondaryScreen/SecondaryShootStates.h"
#include "Screens/ActionScreen/SecondaryScreen/VisualStakeOutTarget.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Survey/AveragingActions.h"
#include "Survey/ISurveyAction.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Survey/TrackActions.h"

namespace ActionScreen {

namespace {

constexpr int kStakeOutType = 7;
constexpr int kStakeType = 9;
constexpr int kStakeLineType = 8;
constexpr int kResultFont = 82;
constexpr int kNarrowResultFont = 80;
// The view mode, kPhotoMode and kPlaneKind are all 2 but belong to different calls: the screen
// model, the camera and the coordinate query.
constexpr int kVisualView = 2;
constexpr int kPhotoMode = 2;
constexpr int kCaptionFont = 90;
constexpr int kValueFont = 88;
constexpr int kNameFont = 84;
constexpr int kEpochFont = 94;
constexpr int kPlaneKind = 2;

// The same pooled model that SwitchStakeOutMode writes to, which is how a key press reaches this
// screen.
SCREEN_MODEL::SimpleActionModelNt& Model() {
  return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::SimpleActionModelNt>(GetScreenModelPool());
}

// The returned pointer owns the command; callers pass a fresh `new` and never delete it.
CGUICommandPtr Make(Commands::BasicCommand* command) { return CGUICommandPtr(command); }

// FormatDistance's number and unit; a value not known yet reads as FormatDistance writes it.
std::wstring Measured(double metres) {
  std::wstring number, unit;
  FormatDistance(metres, number, unit);
  return number + L" " + unit;
}

// The accuracy figures: "--" while unknown, else number and unit written together.
std::wstring Accuracy(double metres) {
  if (std::isnan(metres)) return L"--";
  std::wstring number, unit;
  FormatDistance(metres, number, unit);
  return number + unit;
}

eC_String AccuracyPair() {
  // Starting from NAN, a figure the query leaves unset reads "--".
  double horizontal = NAN, vertical = NAN;
  SURVEY::GetCurrentRms(horizontal, vertical);
  return eC_String(Accuracy(horizontal) + L"\n" + Accuracy(vertical));
}

eC_String EpochCount() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  SURVEY::ISurveyAction* action = manager ? manager->GetCurrentAction() : nullptr;
  return eC_String(std::to_wstring(action ? action->GetEpochCount() : 0));
}

eC_String LinkAge() {
  WQRM::DataLinkRecord link;
  if (!SURVEY::GetLastLinkRecord(link)) return eC_String(L"--");
  std::wstring text = Localization::Translate(L"%1% sec", L"Simple Action Screen").DropHint().Text.ToWide();
  const std::size_t at = text.find(L"%1%");
  // Replaces the three characters of the placeholder: "%1% sec" with 2 becomes "2 sec". A
  // translation without the placeholder is shown as it stands.
  if (at != std::wstring::npos) text.replace(at, 3, std::to_wstring(link.value1));
  return eC_String(text);
}

// A stake-out or stake survey whose target is chosen; before that the cells stay empty.
bool HasStakeOffset() {
  // The type is tested as well as the class, so a CStakePoint belonging to any other survey type
  // does not fill the cells.
  const int type = SURVEY::GetCurrentSurveyActionType();
  if (type != kStakeOutType && type != kStakeType) return false;
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  SURVEY::ISurveyAction* action = manager ? manager->GetCurrentAction() : nullptr;
  const auto* stake = dynamic_cast<const SURVEY::CStakePoint*>(action);
  return stake != nullptr && stake->HasTarget();
}

// The stake-out offset's component: 0 north, 1 east, 2 up; empty without a stake-out.
eC_String Difference(int component) {
  if (!HasStakeOffset()) return eC_String();
  CoordPoint offset;
  // Asked for in the plane kind, so the north, east and elevation read below are lengths that
  // Measured can format.
  SURVEY::GetCurrentCoordinate(offset, kPlaneKind);
  const double value = component == 0 ? offset.GetNorth() : component == 1 ? offset.GetEast() : offset.GetElevation();
  return eC_String(Measured(value));
}

// Empty before a target is chosen: the offset to the unset target reads as standing on it
// ("0.000 m", "0°00'00").
eC_String Direction() {
  if (!HasStakeOffset()) return eC_String();
  return eC_String(FormatAngleDms(SURVEY::GetStakeAzimuth(), 2));
}

eC_String TargetDistance() {
  if (!HasStakeOffset()) return eC_String();
  return eC_String(Measured(SURVEY::GetStakeDistance()));
}

SURVEY::ISurveyAction* CurrentAction() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  return manager ? manager->GetCurrentAction() : nullptr;
}

int StoredPoints() {
  SURVEY::ISurveyAction* const action = CurrentAction();
  return action ? action->GetStoredCount() : 0;
}

// The number of the point to be measured next: with three stored it shows 4, where PointCount
// shows 3.
eC_String PointNumber() { return eC_String(std::to_wstring(StoredPoints() + 1)); }
eC_String PointCount() { return eC_String(std::to_wstring(StoredPoints())); }

std::wstring Translated(const wchar_t* text) {
  return Localization::Translate(text, L"Simple Action Screen").DropHint().Text.ToWide();
}

// Puts the values in for %1%, %2% and so on: "%1% %2%" with "12.5" and "m" gives "12.5 m".
// Numbered marks let a translation change the order. Only the first occurrence of each mark is
// replaced, and a mark that is absent is passed over.
std::wstring Filled(std::wstring text, std::initializer_list<std::wstring> values) {
  int index = 1;
  for (const std::wstring& value : values) {
    const std::wstring mark = L"%" + std::to_wstring(index++) + L"%";
    const std::size_t at = text.find(mark);
    if (at != std::wstring::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

// While a parcel is being measured the accuracy; once its object is closed its area and perimeter
// (the perimeter from two points, the area from three).
eC_String ParcelResult() {
  SURVEY::ISurveyAction* const action = CurrentAction();
  // Without an action the code goes on past this line, the cast below gives null, and no figures
  // are filled in.
  if (action && !action->IsObjectClosed()) return AccuracyPair();
  std::wstring perimeter[2], area[2];
  if (auto* parcel = dynamic_cast<SURVEY::CSurveyParcel*>(action)) {
    // Two stored points give a perimeter only; from three on the area is shown as well.
    if (parcel->GetStoredCount() > 1) FormatDistanceWithPrecision(parcel->GetLength(), perimeter[0], perimeter[1], 1);
    if (parcel->GetStoredCount() > 2) FormatArea(parcel->GetArea(), area[0], area[1]);
  }
  const std::wstring length = Filled(Translated(L"%1% %2%"), {perimeter[0], perimeter[1]});
  if (area[0].empty()) return eC_String(length);
  // The finished perimeter goes in as %3%, so the area stands on the first line and the perimeter
  // on the second.
  return eC_String(Filled(Translated(L"%1% %2%\n%3%"), {area[0], area[1], length}));
}

// The travelled distance and the speed of a trajectory survey, each "--" while unknown.
eC_String TrajectoryValues() {
  const auto* trajectory = dynamic_cast<const SURVEY::CSurveyTrajectory*>(CurrentAction());
  // Covers both no action and an action of another class, since the cast gives null for each.
  if (trajectory == nullptr) return eC_String(L"--");
  std::wstring distance = L"--", speed = L"--";
  const double length = trajectory->GetLength();
  if (!std::isnan(length)) {
    std::wstring number, unit;
    FormatDistanceWithPrecision(length, number, unit, 1);
    distance = number + L" " + unit;
  }
  // Tested apart from the distance, so a known distance can stand above a speed of "--".
  if (!std::isnan(trajectory->GetSpeed())) FormatSpeedWithUnit(trajectory->GetSpeed(), speed);
  return eC_String(distance + L"\n" + speed);
}

// The whole seconds left of a delayed start; empty while none is pending.
eC_String StartDelay() {
  const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  // One snapshot supplies mode, delay and elapsed time, so the seconds left are worked out from
  // values that belong together.
  const SURVEY::SurveyDelay::Snapshot state = delay->Read();
  const long long left = SURVEY::SurveyDelay::SecondsLeft(state.delay, state.elapsed);
  // The cell goes blank as soon as no whole second is left, even if the timer is not idle yet.
  if (state.mode == SURVEY::SurveyDelay::kIdle || left == 0) return eC_String();
  return eC_String(std::to_wstring(left));
}

// 0 the signed offset from the line, 1 the distance along it; empty until the line's stake point
// is known (the action screen's map and stake-line tile compute it, this screen only reads it).
eC_String LineOffset(int which) {
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(CurrentAction());
  // Validity is checked before the offsets are read, so figures from a stake point not yet
  // computed never show.
  if (line == nullptr || SURVEY::GetCurrentSurveyActionType() != kStakeLineType || !line->IsProjectionValid())
    return eC_String();
  double station = NAN, offset = NAN;
  // Fills the station first and the offset second, the reverse of the order `which` counts in.
  line->GetLineOffsets(station, offset);
  return eC_String(Measured(which == 0 ? offset : station));
}

SimpleActionGrid::TextFunction Fixed(const wchar_t* text) {
  // The string is made once and captured by value, so each refresh returns the same text without
  // building it again.
  const eC_String shown(text);
  return [shown] { return shown; };
}

void SetMainWindowBackground(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

void HideStatusBar() {
  CKP4Window* window = GetMainWindow();
  if (window != nullptr && window->GetStatusBar() != nullptr) window->GetStatusBar()->SetInvisible(true);
}

// Start's rule reads the layer system's flags of the action screen's model, which only the action
// screen itself brings up to date: opened without it (the first screen after the start, or after
// the survey layer changed elsewhere), this screen would grey Start, or offer it, on what the
// action screen saw last. They are checked afresh before every refresh of the buttons.
void RefreshStartCheck() {
  // Without a model storage the flags stay as they are.
  if (ModelStorage* models = GetModelStorage())
    SCREEN_MODEL::UpdateLayerSystemFlags(*SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::CActionScreenModel>(*models));
}

}  // namespace

SimpleActionScreenNt::SimpleActionScreenNt(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  // Made before RebuildLayout, which adds its cells through this grid.
  grid_ = std::make_unique<SimpleActionGrid>(*builder, layout);
  SetupBottomLine();
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  ObjectIdGenerator* ids = manager ? manager->GetIdGenerator() : nullptr;
  // A tiny control that exists to hold the focus, since the grid's buttons refuse it. It is not
  // handed to grid_, so it outlives every rebuild of the layout.
  focusSink_ = new DummyControl(this, 1, 1, 1, 1, ids ? ids->GetOrCreate(0) : NO_HANDLE);
  // Checked before the first Refresh, so Start does not appear for a moment in a state taken from
  // old flags.
  RefreshStartCheck();
  RebuildLayout();
  Refresh();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
  // Subscribed once the first layout stands. The handler ignores the value passed and reads the
  // mode from the model; the lambda holds `this`, so the destructor has to unsubscribe.
  Model().Subscribe(this, [this](int) { OnStakeOutModeChanged(); });
}

SimpleActionScreenNt::~SimpleActionScreenNt() {
  // Decided while the model still holds the mode; in any other view the camera was already given
  // back or never taken.
  if (IsVisualView()) StopVisualCamera();
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  Model().Unsubscribe(this);
  grid_->Clear();
  // Both controls belonged to grid_ and were deleted by Clear, so the pointers are only dropped
  // here.
  video_ = nullptr;
  plot_ = nullptr;
}

void SimpleActionScreenNt::SetupBottomLine() {
  HideStatusBar();
  // Starts from the standard pair of buttons and takes both commands off each, so the bottom line
  // triggers nothing on this screen.
  BottomLineButtons buttons = BottomLineButtons::MakeBackApplyVariant2();
  buttons.left.SetCommand(CGUICommandPtr());
  buttons.left.SetSecondCommand(CGUICommandPtr());
  buttons.right.SetCommand(CGUICommandPtr());
  buttons.right.SetSecondCommand(CGUICommandPtr());
  bottomLine = buttons;
}

bool SimpleActionScreenNt::IsVisualView() const {
  // The device manager makes its camera on first use, whichever asks first.
  CameraViews::GetCamera();
  // Both values are shared and can change while the screen stands, so the answer describes the
  // present survey and mode and not necessarily the layout on show.
  return SURVEY::GetCurrentSurveyActionType() == kStakeOutType && Model().GetStakeOutMode() == kVisualView;
}

void SimpleActionScreenNt::RebuildLayout() {
  builder->GetGrid().Clear();
  // The grid deletes the old layout's controls, the camera view among them.
  grid_->Clear();
  // Reset at once, because most layouts never set them again and they would point at deleted
  // controls.
  video_ = nullptr;
  plot_ = nullptr;
  // Has to follow the grid's Clear, which would otherwise forget the key bindings made here.
  BeginLayout();
  switch (SURVEY::GetCurrentSurveyActionType()) {
    case 1:
    case 9:
    case 12:
    case 13:
    case 14:
      BuildDefaultLayout();
      break;
    case 2:
    case 11:
      BuildParcelLayout();
      break;
    case 4:
      BuildTrajectoryLayout();
      break;
    case 5:
    case 6:
      BuildStopAndGoLayout();
      break;
    case 10:
      BuildFixedBaseLayout();
      break;
    case kStakeLineType:
      BuildStakeLineLayout();
      break;
    case kStakeOutType:
      // Views 0 and 1 are tables of cells and view 2 is the camera; any other mode leaves the
      // screen without cells.
      if (IsVisualView())
        BuildVisualStakeOut();
      else if (Model().GetStakeOutMode() == 0 || Model().GetStakeOutMode() == 1)
        BuildStakeOutLayout(Model().GetStakeOutMode());
      break;
    default:
      // The polyline survey and no survey have no layout.
      break;
  }
  // Arranged once, after all the cells of the layout have been added.
  builder->GetGrid().Arrange();
}

void SimpleActionScreenNt::BeginLayout() {
  GridLayout& grid = builder->GetGrid();
  grid.area.y1 = 5.0f;
  builder->PushRowHeight(layout.GetButtonHeightDouble() + 26.0f);
  grid.UseNormalGap();
  // Bound before any cell is added, so the keys 4, 5, 3 and 2 are consumed here and do not reach
  // the base screen. The stake-out layouts bind them again to the view switch.
  grid_->BindKeys(CGUICommandPtr(new Commands::EmptyCommand(true)));
}

// The survey layouts share the middle column (object name, epoch count, link age) and the Start
// and Stop buttons; the first column and the last button differ.
void SimpleActionScreenNt::BuildSurveyLayout(const std::function<void()>& cell0, const std::function<void()>& cell3,
                                             const std::function<void()>& cell6, int linkFont,
                                             const std::function<void()>& cell8) {
  // The calls run in cell order, and each callback must add exactly one cell: one more or less
  // would shift every later cell, its width and its key. As it stands Start is cell 2 on key 1,
  // Stop is cell 5 on key 12, and cell8 gets key 23.
  cell0();
  grid_->AddTextCell([] { return eC_String(SURVEY::GetSurveyDisplayName()); }, kNameFont);
  grid_->AddCommandButton(Make(new Commands::StartSurvey()));
  cell3();
  grid_->AddTextCell(&EpochCount, kEpochFont);
  grid_->AddCommandButton(Make(new Commands::StopSurvey()));
  cell6();
  grid_->AddTextCell(&LinkAge, linkFont);
  cell8();
}

void SimpleActionScreenNt::BuildDefaultLayout() {
  const auto empty = [this] { grid_->AddEmptyCell(); };
  // Only the accuracy fills the first column; the cells above and below it are blank labels that
  // keep the count at nine.
  BuildSurveyLayout(empty, [this] { grid_->AddTextCell(&AccuracyPair, kNameFont); }, empty, kCaptionFont,
                    [this] { grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand())); });
}

void SimpleActionScreenNt::BuildParcelLayout() {
  // End takes the last cell and its key 23 here, so Clear moves to cell 6 and answers to key 22.
  BuildSurveyLayout([this] { grid_->AddTextCell(&PointNumber, kCaptionFont); },
                    [this] { grid_->AddTextCell(&ParcelResult, kResultFont); },
                    [this] { grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand())); }, kCaptionFont,
                    [this] { grid_->AddCommandButton(Make(new Commands::EndSurvey())); });
}

void SimpleActionScreenNt::BuildTrajectoryLayout() {
  const auto empty = [this] { grid_->AddEmptyCell(); };
  // The only layout that passes a smaller font, as a distance or speed can outgrow its
  // quarter-width cell.
  BuildSurveyLayout(
      empty, [this] { grid_->AddTextCell(&TrajectoryValues, kResultFont, kNarrowResultFont); }, empty,
      kCaptionFont, [this] { grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand())); });
}

void SimpleActionScreenNt::BuildStopAndGoLayout() {
  // Moving sits in cell 6 on key 22 and Stationary in cell 8 on key 23, which leaves this layout
  // without a Clear button.
  BuildSurveyLayout([this] { grid_->AddTextCell(&PointCount, kCaptionFont); },
                    [this] { grid_->AddTextCell(&AccuracyPair, kNameFont); },
                    [this] { grid_->AddIconCommandButton(Make(new Commands::MovingCommand())); }, kNameFont,
                    [this] { grid_->AddIconCommandButton(Make(new Commands::StationaryCommand())); });
}

void SimpleActionScreenNt::BuildFixedBaseLayout() {
  // The first cell counts down a delayed start and is blank when none is pending.
  BuildSurveyLayout([this] { grid_->AddTextCell(&StartDelay, kCaptionFont); },
                    [this] { grid_->AddTextCell(&AccuracyPair, kNameFont); }, [this] { grid_->AddEmptyCell(); },
                    kCaptionFont, [this] { grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand())); });
}

void SimpleActionScreenNt::BuildStakeLineLayout() {
  // Does not use BuildSurveyLayout, because the middle column holds the values here: DTL shows the
  // signed offset from the line and DAL the distance along it. Start, Stop and Clear keep the
  // cells and keys they have in the default layout.
  grid_->AddTextCell(Fixed(L"DTL"), kCaptionFont);
  grid_->AddTextCell([] { return LineOffset(0); }, kValueFont);
  grid_->AddCommandButton(Make(new Commands::StartSurvey()));
  grid_->AddTextCell(Fixed(L"DAL"), kCaptionFont);
  grid_->AddTextCell([] { return LineOffset(1); }, kValueFont);
  grid_->AddCommandButton(Make(new Commands::StopSurvey()));
  grid_->AddTextCell(Fixed(L"U"), kCaptionFont);
  const eC_String empty(Translated(L""));
  grid_->AddTextCell([empty] { return empty; }, kValueFont);
  grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand()));
}

void SimpleActionScreenNt::BuildStakeOutLayout(int view) {
  // View 0 shows the offset as north and east, view 1 the same offset as direction and distance;
  // the height row is common to both.
  grid_->AddTextCell(Fixed(view == 0 ? L"N" : L"CTT"), kCaptionFont);
  // The lambda is wrapped in TextFunction because the two branches of the conditional would
  // otherwise have no common type.
  grid_->AddTextCell(view == 0 ? SimpleActionGrid::TextFunction([] { return Difference(0); }) : &Direction, kValueFont);
  grid_->AddCommandButton(Make(new Commands::StartSurvey()));
  grid_->AddTextCell(Fixed(view == 0 ? L"E" : L"DTT"), kCaptionFont);
  grid_->AddTextCell(view == 0 ? SimpleActionGrid::TextFunction([] { return Difference(1); }) : &TargetDistance,
                     kValueFont);
  grid_->AddCommandButton(Make(new Commands::StopSurvey()));
  grid_->AddTextCell(Fixed(L"U"), kCaptionFont);
  grid_->AddTextCell([] { return Difference(2); }, kValueFont);
  grid_->AddCommandButton(Make(new Commands::ClearSurveyCommand()));
  // Replaces the empty command from BeginLayout, so these keys step through the views.
  grid_->BindKeys(Make(new Commands::SwitchStakeOutMode()));
}

void SimpleActionScreenNt::BuildVisualStakeOut() {
  // Values to restore when the camera has never been initialized: StartVisualCamera then leaves
  // savedSensor_ alone, so sensor 0 stays.
  savedSensor_ = 0;
  savedRunning_ = false;
  savedMode_.zoom = true;
  // Picture and plot cover the same rectangle, so what the plot draws falls on the matching part
  // of the picture.
  video_ = new CKP4CameraVideoControl(this, 80, 0, 640, 480, 0, 3);
  // Made after the picture, so drawn over it.
  plot_ = new CKP4CameraStakeOutPlot(this, 80, 0, 640, 480);
  double x = 0, y = 0, z = 0;
  // Without a target the plot gets no mark, but the picture still shows.
  if (CurrentStakeOutTargetEcef(x, y, z)) plot_->AddTargetEcef(x, y, z);
  CameraViews::GetCamera()->Calibrator().EnsureLoaded();
  // From here the grid owns both controls and deletes them at the next rebuild.
  grid_->AddControls(video_, plot_);
  grid_->BindKeys(Make(new Commands::SwitchStakeOutMode()));
  // Comes last, as it refreshes the preview of video_, which must exist by then.
  StartVisualCamera();
}

void SimpleActionScreenNt::StartVisualCamera() {
  WQCamera* camera = CameraViews::GetCamera();
  // The plot follows the board's attitude and position only while the listeners are held.
  camera->PoseListeners().Hold(this);
  SetMainWindowBackground(false);
  // Read before Start below, or the camera would always seem to have been running and would never
  // be stopped again.
  savedRunning_ = camera->IsRunning();
  // A camera used for the first time has no earlier state, so the photo mode it is reset to
  // becomes the one to restore. One already in use has its sensor and mode saved before either is
  // changed.
  if (!camera->IsInitialized()) {
    camera->Initialize(0);
    camera->ResetToPhotoMode();
    savedMode_ = camera->GetMode();
  } else {
    savedSensor_ = camera->GetSensorIndex();
    savedMode_ = camera->GetMode();
    camera->SetMode(CameraModeRequest{kPhotoMode, false});
  }
  camera->Start();
  // The view works with sensor 0; the previous index is already in savedSensor_ if there was one.
  camera->SelectSensor(0);
  if (video_) video_->RefreshPreview();
}

void SimpleActionScreenNt::StopVisualCamera() {
  WQCamera* camera = CameraViews::GetCamera();
  // Pairs with the Hold in StartVisualCamera, under the same owner pointer.
  camera->PoseListeners().Release(this);
  if (camera->GetSensorIndex() != savedSensor_) camera->SelectSensor(savedSensor_);
  SetMainWindowBackground(true);
  camera->SetMode(savedMode_);
  // A camera that was already running when the view opened is left running for whoever started it.
  if (!savedRunning_) camera->Stop();
}

void SimpleActionScreenNt::OnStakeOutModeChanged() {
  CameraViews::GetCamera();
  // The cycle reaches 0 only from the camera view, so this is where the camera is given back,
  // before the rebuild deletes the picture. The step from 0 to 1 touches no camera, and the step
  // from 1 to 2 starts it inside the rebuild.
  if (Model().GetStakeOutMode() == 0) StopVisualCamera();
  // The new cells show their texts from the next refresh on.
  RebuildLayout();
}

void SimpleActionScreenNt::Rebuild() {
  // For callers that changed the survey itself. Unlike a change of view, the texts are read at
  // once and a redraw is requested, so the new cells do not stay blank until the next timer tick.
  RebuildLayout();
  grid_->Refresh();
  InvalidateArea();
}

void SimpleActionScreenNt::DoInitialize(CKP4BaseScreenDtoPtr) {
  // With the focus on the sink, key presses arrive at this screen's OnKeyDown and not at a button.
  if (focusSink_) focusSink_->RequestFocus();
}

void SimpleActionScreenNt::Refresh() {
  CKP4BaseScreen::Refresh();
  // The base refreshes its own part first; the grid then re-reads every text cell.
  grid_->Refresh();
}

void SimpleActionScreenNt::DoAnimate(const eC_Value&) {
  RefreshStartCheck();
  Refresh();
}

bool SimpleActionScreenNt::DoDraw() {
  CKP4BaseScreen::DoDraw();
  // Each draw of the camera view asks for the next one, which keeps the live picture moving. The
  // cell layouts draw their lines after the base has drawn the controls, so the lines lie on top.
  if (IsVisualView())
    InvalidateArea();
  else
    grid_->DrawSeparators();
  return true;
}

bool SimpleActionScreenNt::OnKeyDown(int key) {
  // In the cell layouts these keys belong to the right column's buttons. The camera view has no
  // such buttons, so they are consumed here and not passed to the base screen.
  if (IsVisualView() && (key == 1 || key == 12 || key == 23)) return true;
  if (grid_->HandleKey(key)) return true;
  return CKP4BaseScreen::OnKeyDown(key);
}

namespace {

constexpr int kSecondaryStyle = 2;
// Registered during static initialization, before any screen can be asked for by its id.
const bool registered =
    RegisterScreen(SimpleActionScreenNt::kScreenId, L"Secondary Action Screen", &CreateScreen<SimpleActionScreenNt>, kSecondaryStyle, 0);

}  // namespace

// True only if both the screen and its gallery states were registered; calling it also ties this
// file and the states' file into a program linked from static libraries.
bool SecondaryScreenRegistered() { return registered && SecondaryShootStatesRegistered(); }

}  // namespace ActionScreen
