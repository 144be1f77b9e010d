/*
 * Builds the power screen in a long or a short form, chosen by the device kind, from the shared
 * power blocks. The model is synchronized first, then the rows are added from top to bottom and
 * arranged once at the end.
 */
#include "Screens/SystemToolsScreens/PowerManagementScreen.h"

#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SystemToolsScreens/PowerControls.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

constexpr const wchar_t* kContext = L"Power Management";

[[maybe_unused]] const bool registered =
    RegisterScreen(PowerManagementScreen::kScreenId, kContext, &CreateScreen<PowerManagementScreen>,
                   ScreenStyles::kSettings, 1);

}  // namespace

PowerManagementScreen::PowerManagementScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  using namespace SystemToolsScreens;
  const int kind = GetSystemFacts().deviceKind();
  // The same flag goes to the model and picks the rows, so the states read match the boxes shown.
  // Kind 3, for example, gets the short form.
  const bool full = kind == 1 || kind == 2;
  // Before any box reads its setting.
  GetModel().SynchronizeState(full);
  bottomLine = BottomLineButtons::MakeCancelApply();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight() * 0.8f);
  builder->GetGrid().UseSmallGap();
  using namespace PowerLines;
  if (full) {
    AddPowerLines(*builder, {kGnss, kUhf, kWinCe, kGsm, kComm, kBtWifi, kBt, kWifi}, kContext, false);
    sliders_ = AddFrontLeds(*builder, kContext);
    backLeds_ = AddBackLeds(*builder, kContext);
  } else {
    // Two lines fill one row. backLeds_ keeps its nulls here, so users of GetBackLeds must test
    // the entries.
    AddPowerLines(*builder, {kWinCe, kBtWifi}, kContext, false);
    sliders_ = AddFrontLeds(*builder, kContext);
  }
  builder->GetGrid().Arrange();
}
