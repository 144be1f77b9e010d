#pragma once
// Screen 229 "Radio Connection": the internal UHF modem or an external radio, and for the
// external radio whether it is linked now and the ways to link it (Bluetooth, or none).
// Whether it is linked is asked of the radio ("INFO") while the screen is built; a silent radio
// answers only at the modem's time-out, and the screen is shown after that.

#include "Screens/SystemToolsScreens/ExternalDeviceConnectionScreen.h"

class RadioConnectionScreen : public ExternalDeviceConnectionScreen {
 public:
  static constexpr int kScreenId = 229;
  static constexpr int kBluetoothScreenId = 264;

  explicit RadioConnectionScreen(const ScreenCreateArgs& args);

 private:
  bool IsBluetoothFree() const override;
};
