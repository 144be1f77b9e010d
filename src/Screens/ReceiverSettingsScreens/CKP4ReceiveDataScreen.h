#pragma once
// Screen 310 "Receive Data": the five sources a rover takes corrections from, each a format value
// button. Each showing locks the sources so that one is chosen and none clashes with the transmit
// side or the device (CorrectionLocks); the TCP server's "Command Mode" is refused while the
// server has no password, since it would hand receiver commands to any TCP client.

#include <array>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ReceiverSettingsScreens/CorrectionLocks.h"
#include "Settings/Interfaces/ISettingObject.h"

class CKP4ValueButtonControl;

class CKP4ReceiveDataScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 310;
  static constexpr int kRtnApnScreen = 334;
  static constexpr const char* kTcpServerPasswordId = "Stng/Communication/NetworkServices/tcp_server/settings/Password";

  explicit CKP4ReceiveDataScreen(const ScreenCreateArgs& args);
  ~CKP4ReceiveDataScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;

  CKP4ValueButtonControl* GetSourceButton(ReceiverSettings::ReceiveSource source) const { return buttons_[source]; }

  // Sets the TCP server's "Command Mode" back to "None" while the server has no password; true
  // when it did (the caller tells the user).
  static bool RefuseUnprotectedCommandMode();
  // The enabled states computed from the current settings and device, written into the model.
  static void ApplyLocks();

 private:
  std::array<Settings::SettingObjectPtr, ReceiverSettings::kReceiveSourceCount> sources_;
  std::array<CKP4ValueButtonControl*, ReceiverSettings::kReceiveSourceCount> buttons_{};
  bool commandModeRefused_ = false;
};
