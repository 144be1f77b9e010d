#pragma once
// Screen 287 "Calibrating Levels": the board calibrates its inclinometer for three seconds while
// the device lies flat; the display counts 3, 2, 1, 0.

#include "Screens/SystemToolsScreens/CalibrationScreen.h"

class CalibrateLevelsScreen : public CalibrationScreen {
 public:
  static constexpr int kScreenId = 287;
  static constexpr int kSeconds = 3;

  explicit CalibrateLevelsScreen(const ScreenCreateArgs& args);

 protected:
  int BeginRun() override { return kSeconds; }
  bool Advance(int& value) override;
};
