#pragma once
// The base of the pop-ups that are browsed one after the other under the status bar: the bottom
// line's two arrows lead to the previous and the next pop-up of the bar (cyclically), the bar's
// button of the shown pop-up takes the focus, and a pending overheat notice is shown once, with
// its warning tone, on the first such pop-up that becomes current.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4StatusBar;

class CKP4StatusBarScreen : public CKP4BaseScreen {
 public:
  static constexpr const char* kOverheatSetting = "Stng/Common/System/Thresholds/OverheatMessage";

  explicit CKP4StatusBarScreen(const ScreenCreateArgs& args);

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  // The bar's button of this screen, when the bar has one: the base's focus restoration asks
  // here after DoInitialize, so the button keeps the focus unless a saved control takes it.
  bool FocusFirst() override;

  // The main window's bar; null without one.
  static CKP4StatusBar* GetBar();
  // "Sounds/toneNN.wav" in the program folder.
  static std::wstring TonePath(int tone);
};
