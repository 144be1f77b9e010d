#pragma once
// Screen 224 "Power Management": the supply lines, the back LEDs and the front LED brightness of
// the device. The model first copies the boards' real states into the settings, so the boxes show
// the hardware; OrvanteYQ and OrvanteJX get every line, other kinds the controller board and the
// Bluetooth/Wi-Fi supply only. "Apply" applies the edited settings (the mappers switch the lines).

#include <array>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"

class CKP4CheckBoxControl;
class CKP4IconSliderControl;

class PowerManagementScreen : public BaseScreenWithModel<SCREEN_MODEL::PowerManagementModel> {
 public:
  static constexpr int kScreenId = 224;

  explicit PowerManagementScreen(const ScreenCreateArgs& args);

  // Null on the short set.
  const std::array<CKP4CheckBoxControl*, 4>& GetBackLeds() const { return backLeds_; }
  const std::array<CKP4IconSliderControl*, 2>& GetBrightnessSliders() const { return sliders_; }

 private:
  std::array<CKP4CheckBoxControl*, 4> backLeds_{};
  std::array<CKP4IconSliderControl*, 2> sliders_{};
};
