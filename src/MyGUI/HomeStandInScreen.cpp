/*
 * Builds a Home screen with both bottom-line buttons hidden, registers its factory under the Home
 * id and signals the end of the start-up.
 */
#include "MyGUI/HomeStandInScreen.h"

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Tasks/StartupSignal.h"

HomeStandInScreen::HomeStandInScreen(const ScreenCreateArgs& args) : BaseIconsScreen(args) {
  bottomLine.left = BottomLineButton{};
  bottomLine.left.shown = false;
  bottomLine.right = BottomLineButton{};
  bottomLine.right.shown = false;
}

bool RegisterHomeStandInScreen() {
  return RegisterScreen(HomeStandInScreen::kScreenId, eC_String("Home"), &HomeStandInScreen::Create,
                        HomeStandInScreen::kStyleNumber, 0);
}

void HomeStandInScreen::OnInitialized() {
  // Shared by all instances, so a Home built again later does not signal a second time.
  static bool signalled = false;
  if (signalled) return;
  signalled = true;
  SignalStartupComplete();
}
