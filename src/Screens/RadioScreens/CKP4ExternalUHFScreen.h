#pragma once
// Screen 275 "External UHF": frequency, output power and link protocol of an external radio.
// While the external radio's frequency-save flag is set (a frequency was chosen for it on the
// list), entering the screen shows the saving notice; the screen's next 10-second tick hides it
// and clears the flag. The tick, not the radio, ends the notice.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CAbstractRadioButtonGroup;

class CKP4ExternalUHFScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 275;
  static constexpr unsigned kTickMs = 10000;

  explicit CKP4ExternalUHFScreen(const ScreenCreateArgs& args);
  // Leaves the kit's timer before the base goes, so no tick reaches a destroyed screen.
  ~CKP4ExternalUHFScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  // Every 10 s from construction to destruction, also while the screen is cached: with the
  // external radio's flag set, hides the window's first message box and clears the flag.
  void OnTick();

 protected:
  // The kit timer's call.
  void DoAnimate(const eC_Value&) override { OnTick(); }

 private:
  CAbstractRadioButtonGroup* spare_ = nullptr;  // the second radio group; stays empty
};
