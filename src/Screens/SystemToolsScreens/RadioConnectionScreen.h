#pragma once
// Screen 229 "Radio Connection": the internal UHF modem or an external radio, and for the
// external radio whether it is linked now and the ways to link it (Bluetooth, or none).
// Whether it is linked is asked of the radio ("INFO"), which a silent radio answers only at the
// modem's time-out: the question runs off the GUI thread while the screen is built, and the
// message stays blank until the answer comes (the screen is busy for the automation meanwhile).

#include <memory>

#include "ScreenFramework/Work/GuiBoundWork.h"
#include "Screens/SystemToolsScreens/ExternalDeviceConnectionScreen.h"

class RadioConnectionScreen : public ExternalDeviceConnectionScreen {
 public:
  static constexpr int kScreenId = 229;
  static constexpr int kBluetoothScreenId = 264;

  explicit RadioConnectionScreen(const ScreenCreateArgs& args);
  ~RadioConnectionScreen() override;

  // True until the radio's answer is shown.
  bool IsAskingTheRadio() const { return work_.IsBusy(); }

 private:
  bool IsBluetoothFree() const override;
  void AskTheRadio();
  void ShowLinkMessage(bool linked);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ScreenWork::GuiBoundWork work_;
};
