#pragma once
// Screen 286 "Calibrating Compass": the board calibrates its compass while the user makes two
// full turns in 24 s; the rotation guide counts 30 degrees a second (30..360 twice) and beeps at
// every quarter turn.

#include <string>

#include "Screens/SystemToolsScreens/CalibrationScreen.h"

class CalibrateCompassScreen : public CalibrationScreen {
 public:
  static constexpr int kScreenId = 286;
  static constexpr int kStepDegrees = 30;
  static constexpr int kRunDegrees = 720;

  explicit CalibrateCompassScreen(const ScreenCreateArgs& args);

  // The program folder's "Sounds/gprs_status.wav".
  static std::wstring BeepSoundPath();

 protected:
  void AddDisplayRow() override;
  int BeginRun() override {
    angle_ = 0;
    return 0;
  }
  bool Advance(int& value) override;

 private:
  int angle_ = 0;
};
