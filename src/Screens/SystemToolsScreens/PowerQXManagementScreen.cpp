/*
 * Shows the supply lines and back LEDs as check boxes and greys out those that cannot be changed
 * here. The boxes are collected in one list whose positions decide which of them stay editable.
 */
#include "Screens/SystemToolsScreens/PowerQXManagementScreen.h"

#include <string>

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SystemToolsScreens/PowerControls.h"

namespace {

constexpr const wchar_t* kContext = L"PowerQX Manager";

[[maybe_unused]] const bool registered =
    RegisterScreen(PowerQXManagementScreen::kScreenId, kContext, &CreateScreen<PowerQXManagementScreen>,
                   ScreenStyles::kSettings, 1);

}  // namespace

PowerQXManagementScreen::PowerQXManagementScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  using namespace SystemToolsScreens;
  using namespace PowerLines;
  // Comes before the boxes are made, so that they start from the synchronized settings.
  GetModel().SynchronizeState();
  bottomLine = BottomLineButtons::MakeCancelApply();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight() * 0.8f);
  builder->GetGrid().UseSmallGap();
  const std::vector<PowerLine> lines = {kGnss, kUhf, kWinCe, kGsm, kComm, kBtWifi, kBt, kWifi};
  boxes_ = AddPowerLines(*builder, lines, kContext, false);
  // The LEDs go after the lines: positions 0 to 7 are lines, 8 to 11 LEDs. The test below relies
  // on this order.
  for (CKP4CheckBoxControl* led : AddBackLeds(*builder, kContext)) boxes_.push_back(led);
  AddRows(*builder, {ArrowButton(L"Tuning MCU", kTuningMcuScreenId).Break()}, kContext);
  // This board switches only the two radios; the rest is shown as it stands.
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // Positions 1 and 3 pass. At 8, the first LED, the index test fails first and lines[8] is
    // never read. The strings make this a comparison of characters, not of pointers.
    const bool editable = i < lines.size() && (std::string(lines[i].setting) == kUhf.setting ||
                                               std::string(lines[i].setting) == kGsm.setting);
    if (boxes_[i] && !editable) boxes_[i]->SetGrayedOut(true);
  }
  builder->GetGrid().Arrange();
}
