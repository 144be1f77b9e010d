#pragma once
// Screen 310 "Receive Data": the five sources a rover takes corrections from, each a format value
// button. Each showing locks the sources so that one is chosen and none clashes with the transmit
// side or the device (CorrectionLocks); the screen writes no value itself and shows no message.

#include <array>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ReceiverSettingsScreens/CorrectionLocks.h"
#include "Settings/Interfaces/ISettingObject.h"

class CKP4ValueButtonControl;

class CKP4ReceiveDataScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 310;
  static constexpr int kRtnApnScreen = 334;

  explicit CKP4ReceiveDataScreen(const ScreenCreateArgs& args);
  ~CKP4ReceiveDataScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;

  CKP4ValueButtonControl* GetSourceButton(ReceiverSettings::ReceiveSource source) const { return buttons_[source]; }

 private:
  // The enabled states computed from the current settings and device, written through the
  // screen's five handles.
  void ApplyLocks();

  std::array<Settings::SettingObjectPtr, ReceiverSettings::kReceiveSourceCount> sources_;
  std::array<CKP4ValueButtonControl*, ReceiverSettings::kReceiveSourceCount> buttons_{};
};
