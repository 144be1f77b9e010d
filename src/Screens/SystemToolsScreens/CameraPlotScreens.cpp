// The two experimental camera screens: the sky plot (26) and the visual stake-out (28).

#include <memory>
#include <string>

#include "Devices/Camera/WQCamera.h"
#include "Commands/CameraCommands/CameraCommands.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/Bases/CameraPlots/CKP4CameraFlatSatPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraSkyPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Screens/SystemToolsScreens/CameraSkyPlotScreen.h"
#include "Screens/SystemToolsScreens/CameraStakeOutScreen.h"

using namespace SystemToolsScreens;

namespace {

constexpr const wchar_t* kSkyContext = L"Camera Sky Plot";
constexpr const wchar_t* kStakeOutContext = L"Camera StakeOut";
// The button column starts right of both screens' large pictures: the sky chart ends at 52 + 420 =
// 472 and the stake-out video at 5 + 512 = 517. With its width of 275 it reaches 795.
constexpr float kGridLeft = 520;
constexpr float kGridTop = 60;
constexpr float kColumnWidth = 275;
constexpr float kRowHeight = 33;

// Registration happens as a side effect of initialising these two constants.
[[maybe_unused]] const bool skyRegistered =
    RegisterScreen(CameraSkyPlotScreen::kScreenId, kSkyContext, &CreateScreen<CameraSkyPlotScreen>,
                   ScreenStyles::kSettings, 1);
[[maybe_unused]] const bool stakeOutRegistered =
    RegisterScreen(CameraStakeOutScreen::kScreenId, kStakeOutContext, &CreateScreen<CameraStakeOutScreen>,
                   ScreenStyles::kSettings, 1);

void SetFrameOpaque(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

// Opens the button column that both screens share. The column width and row height pushed here
// stay in force until EndGrid pops them, so the two calls must be paired.
void BeginGrid(ScreenBuilder& builder) {
  GridLayout& grid = builder.GetGrid();
  grid.area.x1 = kGridLeft;
  grid.area.y1 = kGridTop;
  builder.PushColumnWidth(kColumnWidth);
  builder.PushRowHeight(kRowHeight);
  grid.NextRow();
}

// Closes what BeginGrid opened, popping in reverse order. Arrange comes after the pops, and every
// button and spacer must have been added by then.
void EndGrid(ScreenBuilder& builder) {
  builder.PopRowHeight();
  builder.PopColumnWidth();
  builder.GetGrid().Arrange();
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  // The calibration is asked for while the screen is being built, before OnActivate starts the
  // pose listeners.
  if (WQCamera* camera = CameraViews::GetCamera()) camera->Calibrator().EnsureLoaded();
}

// The width of 200 stays below the column's 275, so the calls differ in height alone.
void Spacer(ScreenBuilder& builder, float height) {
  builder.GetGrid().AddSpacer(200, height);
  builder.GetGrid().NextRow();
}

// Ends its row, so successive calls stack the buttons one below another.
void Button(ScreenBuilder& builder, const wchar_t* caption, const wchar_t* context, CGUICommandPtr command) {
  builder.AddCommandButton(ScreenBases::Text(caption, context), command);
  builder.GetGrid().NextRow();
}

// The screen's address names the holder, so StopPose must be given the same pointer.
void StartPose(const void* screen) {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->PoseListeners().Hold(screen);
}

void StopPose(const void* screen) {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->PoseListeners().Release(screen);
}

}  // namespace

// The plots are created before the buttons because the shot, clear and accept commands take the
// sky_ pointer. They get a null parent and are added by AddObject at the end. The flat plot has
// the video's rectangle, 256 by 192 at 516, 240, and so lies exactly over the picture.
CameraSkyPlotScreen::CameraSkyPlotScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  video_ = new CKP4CameraVideoControl(this, 516, 240, 256, 192, 0, 3);
  // The plots join the screen once its grid stands: after the buttons in the child list.
  flat_ = new CKP4CameraFlatSatPlot(nullptr, 516, 240, 256, 192);
  // The chart is drawn at its picture's own size, one screen pixel per sky-image pixel.
  sky_ = new CKP4CameraSkyPlot(nullptr, 52, 56, 420, 420, 420);
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  // No hint line under the buttons: the picture and the plots take the bottom of the display.
  bottomLine.SetSecondOption(false);
  BeginGrid(*builder);
  Button(*builder, L"Take shot", kSkyContext, CGUICommandPtr(new Commands::CamSkyPlotTakeShot(sky_)));
  Button(*builder, L"Clear", kSkyContext, CGUICommandPtr(new Commands::CamSkyPlotClear(sky_)));
  Spacer(*builder, 25);
  Button(*builder, L"Accept", kSkyContext, CGUICommandPtr(new Commands::CamSkyPlotAccept(sky_)));
  Spacer(*builder, 5);
  builder->AddButton(ScreenBases::Text(L"Camera ZoomControl", kSkyContext), kZoomControlId);
  builder->GetGrid().NextRow();
  EndGrid(*builder);
  AddObject(flat_);
  AddObject(sky_);
}

// Covers a screen destroyed without OnDeactivate: the timer must not call into a dead object.
CameraSkyPlotScreen::~CameraSkyPlotScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CameraSkyPlotScreen::OnActivate() {
  StartPose(this);
  SetFrameOpaque(false);
  ownership_.Take(CameraViews::GetCamera());
  if (video_) video_->RefreshPreview();
  // Started last, so that the first DoAnimate finds the pose held and the camera taken.
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  refreshing_ = true;
}

void CameraSkyPlotScreen::OnDeactivate() {
  // The timer goes first, so that no refresh runs while the pose listeners and the camera are
  // being given back.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  refreshing_ = false;
  StopPose(this);
  if (video_) video_->clearOpacity = 1.0f;
  ownership_.Restore(CameraViews::GetCamera());
  SetFrameOpaque(true);
  CKP4BaseScreen::OnDeactivate();
}

// The pose is read once per tick and handed to both plots, so the flat view and the chart show the
// same moment. Without a camera they get a default record instead of keeping the last pose. The
// step is not used.
void CameraSkyPlotScreen::DoAnimate(const eC_Value&) {
  WQCamera* camera = CameraViews::GetCamera();
  const CameraPoseRecord pose = camera ? camera->PoseListeners().Pose() : CameraPoseRecord{};
  if (flat_) flat_->Update(pose);
  if (sky_) sky_->Update(pose);
  InvalidateArea();
}

// The video must exist before SetVideo, and the plot before the commands that take its pointer.
// The plot shares the video's rectangle, 512 by 384 at 5, 48, which is twice the sky plot screen's
// picture in each direction.
CameraStakeOutScreen::CameraStakeOutScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  video_ = new CKP4CameraVideoControl(this, 5, 48, 512, 384, 0, 3);
  // The plot joins the screen once its grid stands: after the buttons in the child list.
  plot_ = new CKP4CameraStakeOutPlot(nullptr, 5, 48, 512, 384);
  plot_->SetVideo(video_);
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  // No hint line under the buttons: the picture and the plots take the bottom of the display.
  bottomLine.SetSecondOption(false);
  BeginGrid(*builder);
  const wchar_t* c = kStakeOutContext;
  Button(*builder, L"Add", c, CGUICommandPtr(new Commands::CamStakeOutAddPoint(plot_)));
  Spacer(*builder, 20);
  Button(*builder, L"Clear", c, CGUICommandPtr(new Commands::CamStakeOutClear(plot_)));
  Spacer(*builder, 20);
  // The six angle commands take no plot pointer, unlike the add, clear and compass commands: what
  // they change is not held by this screen.
  Button(*builder, L"Teta +", c, CGUICommandPtr(new Commands::CamStakeOutAngle1Up()));
  Button(*builder, L"Teta -", c, CGUICommandPtr(new Commands::CamStakeOutAngle1Down()));
  Spacer(*builder, 5);
  Button(*builder, L"Fi +", c, CGUICommandPtr(new Commands::CamStakeOutAngle2Up()));
  Button(*builder, L"Fi -", c, CGUICommandPtr(new Commands::CamStakeOutAngle2Down()));
  Spacer(*builder, 5);
  Button(*builder, L"Psi +", c, CGUICommandPtr(new Commands::CamStakeOutAngle3Up()));
  Button(*builder, L"Psi -", c, CGUICommandPtr(new Commands::CamStakeOutAngle3Down()));
  Spacer(*builder, 33);
  Button(*builder, L"Switch test compass", c, CGUICommandPtr(new Commands::CamStakeOutSwitchTestCompass(plot_)));
  EndGrid(*builder);
  AddObject(plot_);
}

// This screen registers no timer callback, so there is none to remove here.
CameraStakeOutScreen::~CameraStakeOutScreen() = default;

void CameraStakeOutScreen::OnActivate() {
  StartPose(this);
  SetFrameOpaque(false);
  // ownership_ is built with mode 2 here, so Take brings the camera up in photo mode, where the
  // sky plot screen uses the preview mode, 0.
  ownership_.Take(CameraViews::GetCamera());
  if (video_) video_->RefreshPreview();
}

// Releases the pose listeners before the camera goes back, as the sky plot screen does, and leaves
// the base class for last.
void CameraStakeOutScreen::OnDeactivate() {
  StopPose(this);
  if (video_) video_->clearOpacity = 1.0f;
  ownership_.Restore(CameraViews::GetCamera());
  SetFrameOpaque(true);
  CKP4BaseScreen::OnDeactivate();
}
