#pragma once
// Screen 320, the correction radio's settings. The layout follows the radio type when the screen
// is built: UHF (internal modem and external radio), FQ915 (regions) or L-band. The title follows
// the type and, for an external radio, its model. Leaving the screen with an external radio
// sends it back to data mode, on the GUI thread during the switch.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4UHFScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 320;

  explicit CKP4UHFScreen(const ScreenCreateArgs& args);

  eC_String GetTitle() const override;
  void OnDeactivate() override;
  // The output-power button of the UHF layout; null in the FQ915 and L-band layouts. An external
  // radio's has no automation id: its caption has no source text.
  CKP4ValueButtonControl* GetPowerButton() const { return power_; }

 private:
  void BuildUhf(int type);
  void BuildFq915();
  void BuildLBand();

  CKP4ValueButtonControl* power_ = nullptr;
};
