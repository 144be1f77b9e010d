#pragma once
// Screen 230 "Receiver Connection": the internal GNSS board or an external receiver, and for the
// external receiver whether it is linked now and the ways to link it (Bluetooth, Internet, the
// serial port on RodellYQ, or none). RodellYQ has no internal receiver, so no mode row.

#include "Screens/SystemToolsScreens/ExternalDeviceConnectionScreen.h"

class ReceiverConnectionScreen : public ExternalDeviceConnectionScreen {
 public:
  static constexpr int kScreenId = 230;
  static constexpr int kBluetoothScreenId = 264;
  static constexpr int kInternetScreenId = 346;

  explicit ReceiverConnectionScreen(const ScreenCreateArgs& args);

  // Null but on RodellYQ.
  CGUIObject* GetSerialButton() const { return serial_; }

 private:
  bool IsBluetoothFree() const override;
  void UpdateExtraControls() override;

  CGUIObject* serial_ = nullptr;
};
