/*
 * Lays out two settings pages and registers them during static initialisation, each by its id
 * together with a pointer to the function that creates it. The constructors fill the builder's
 * grid row by row and then call Arrange; values pass between controls and settings through the
 * "Stng/..." paths, with no handler here. The stake-out page also has a timer call it until its
 * own counter ends the calls, and its destructor cancels whatever registration is left.
 */
#include "Screens/ActionScreen/ViewScreens/CKP4AntennaAndActionsScreen.h"

#include "Devices/Camera/WQCamera.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace ActionScreen {

namespace {

constexpr int kPageStyle = 8;
constexpr int kVideoSettingsScreenId = 25;

const Localization::ContextTexts Antenna(L"Antenna & Action");
const Localization::ContextTexts Stakeout(L"Visual Stakeout Setup");

// Opens the camera's video settings, unless the camera runs at its maximum resolution (or the
// video settings are not part of this program yet).
class SwitchToAdjustmentsScreenCommand : public CGUICommand {
 public:
  // The checks run when the command runs, not when the page is built, so the outcome follows the
  // camera's state at that moment. With no camera the first test does not stop the command and the
  // screen can still open. An unregistered id ends the command silently, before the switch is
  // tried.
  void Do() override {
    WQCamera* camera = CameraViews::GetCamera();
    if (camera != nullptr && camera->UsesMaxResolution()) return;
    if (!KP4ScreensFactory::Instance()->IsRegistered(kVideoSettingsScreenId)) return;
    Commands::SwitchToScreen(kVideoSettingsScreenId, nullptr, Commands::kForward).Do();
  }
};

}  // namespace

CKP4AntennaAndActionsScreen::CKP4AntennaAndActionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  CKP4ValueButtonControl* type = builder->AddValueButton(Antenna(L"Internal"), "Stng/Antenna/Type", 0);
  type->SetDisabled(true);
  type->SetGrayedOut(true);
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddValueButton(Antenna(L"Measured Height"), "Stng/Antenna/measured_height", 0);
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  builder->BeginRadioGroup();
  builder->AddRadioButton(Antenna(L"Slant"), "Stng/Antenna/Orientation/Slant");
  builder->AddRadioButton(Antenna(L"Vertical"), "Stng/Antenna/Orientation/Vertical");
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  grid.SetRowAlignment(2);
  grid.SetRowGapNormal();
  grid.NextRow();
  builder->AddMenuButton(Antenna(L"Actions"), kActionsScreenId);
  grid.Arrange();
}

CKP4VisualStakeoutSettingsScreen::CKP4VisualStakeoutSettingsScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  grid.SetRowGapSmall();
  // The caption's trailing blank is the device's text.
  builder->AddBoundCheckBox(Stakeout(L"Do not use height "), "Stng/Camera/VisualStakeout/DoNotUseHeight");
  grid.SetRowAlignment(0);
  grid.NextRow();
  builder->AddBoundCheckBox(Stakeout(L"Shift flag to meas. height when not using height"),
                            "Stng/Camera/VisualStakeout/DoUseMeasuredHeight");
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->AddIconCommandButton(Stakeout(L"Adjust video settings"), IMG_SMALLICONS_SYSTEM_RESOURCES,
                                IMG_SMALLICONS_SYSTEM_RESOURCES,
                                CGUICommandPtr(new SwitchToAdjustmentsScreenCommand()), nullptr);
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRedrawPeriodMs);
}

CKP4VisualStakeoutSettingsScreen::~CKP4VisualStakeoutSettingsScreen() {
  // The page can close before its twelfth step, while the callback is still registered; without
  // this the timer would go on calling a destroyed object.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

void CKP4VisualStakeoutSettingsScreen::DoAnimate(const eC_Value&) {
  InvalidateArea();
  // The count is tested before it is raised: the first eleven calls see 0 to 10 and stay
  // registered, the twelfth sees 11, removes the callback and leaves the count at 12. The area is
  // invalidated before the test, so the last step redraws too.
  if (redraws_ > kLastRedrawStep) CGUITimer::Instance().RemoveAnimationCallback(this);
  ++redraws_;
}

namespace {

const bool antenna = RegisterScreen(CKP4AntennaAndActionsScreen::kScreenId, L"Antenna & Action",
                                    &CreateScreen<CKP4AntennaAndActionsScreen>, kPageStyle, 0);
const bool stakeout = RegisterScreen(CKP4VisualStakeoutSettingsScreen::kScreenId, L"Visual Stakeout Setup",
                                     &CreateScreen<CKP4VisualStakeoutSettingsScreen>, kPageStyle, 0);

}  // namespace

// The flags are false until this file's static initialisation has run, so an earlier call returns
// false even if both registrations later succeed.
bool AntennaAndStakeoutPagesRegistered() { return antenna && stakeout; }

}  // namespace ActionScreen
