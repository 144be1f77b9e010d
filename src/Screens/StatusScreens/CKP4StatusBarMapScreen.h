#pragma once
// Screen 374 "Current Map": two menu buttons to the map management screen. The bar does not list
// it, so nothing in the program leads here and both arrows lead back to it.

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

class CKP4StatusBarMapScreen : public CKP4StatusBarScreen {
 public:
  static constexpr int kScreenId = 374;
  static constexpr int kManageMapId = 204;

  explicit CKP4StatusBarMapScreen(const ScreenCreateArgs& args);
};
