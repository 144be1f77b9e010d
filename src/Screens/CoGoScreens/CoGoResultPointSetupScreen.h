#pragma once
// Screen 49 "CoGo Result Setup", opened from the result row of every CoGo task: the name, layer,
// comment, code, symbol and code attributes that the next stored result point takes, with the
// point survey's rows and settings and the five favourite-code buttons.

#include "Screens/Bases/BaseShapeParamsScreen.h"

class CoGoResultPointSetupScreen : public BaseShapeParamsScreen {
 public:
  static constexpr int kScreenId = 49;
  explicit CoGoResultPointSetupScreen(const ScreenCreateArgs& args);
};
