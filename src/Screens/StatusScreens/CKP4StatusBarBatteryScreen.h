#pragma once
// Screen 368 "LEDs": Home, Exit (after a confirmation the program ends as the exit command ends
// it), the red and green front-LED sliders (levels 0 to 10) and the four back LEDs, which the
// screen reads from the device when it opens and writes back when it closes; and the way to the
// power statistics. It keeps the ordinary bottom line.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4CheckBoxControl;
class CKP4IconSliderControl;

class CKP4StatusBarBatteryScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 368;
  static constexpr int kLevels = 10;

  explicit CKP4StatusBarBatteryScreen(const ScreenCreateArgs& args);
  ~CKP4StatusBarBatteryScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4IconSliderControl* GetRedSlider() const { return red_; }
  CKP4IconSliderControl* GetGreenSlider() const { return green_; }
  // Green 1, red 1, green 2, red 2.
  CKP4CheckBoxControl* GetBackLed(int i) const { return i >= 0 && i < 4 ? backLeds_[i] : nullptr; }
  CKP4ButtonControl* GetExitButton() const { return exit_; }
  CKP4ButtonControl* GetPowerStatisticsButton() const { return powerStatistics_; }

 private:
  CKP4IconSliderControl* red_ = nullptr;
  CKP4IconSliderControl* green_ = nullptr;
  CKP4CheckBoxControl* backLeds_[4] = {};
  CKP4ButtonControl* exit_ = nullptr;
  CKP4ButtonControl* powerStatistics_ = nullptr;
};
