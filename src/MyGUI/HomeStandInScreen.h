#pragma once
// Stand-in for the Home screen (168) until the Home screen itself is in the program: an empty
// tile menu on the Home style, with its caption, so the start-up, the switch to Home, the key
// handling and the first frame work end to end.

#include "ScreenFramework/Manager/BaseIconsScreen.h"

class HomeStandInScreen : public BaseIconsScreen {
 public:
  static constexpr int kScreenId = 168;
  // The Home screen's style ("si_HomeScreen_Grey").
  static constexpr int kStyleNumber = 6;

  // Home is where "back" leads: neither bottom-line button is shown.
  explicit HomeStandInScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override { return eC_String("Home"); }
  // The first Home that is shown tells the waiting launcher that the program has started.
  void OnInitialized() override;

  static CKP4BaseScreen* Create(ScreenCreateArgs& args) { return new HomeStandInScreen(args); }
};

// False when another screen holds 168 already (the real Home screen wins).
bool RegisterHomeStandInScreen();
