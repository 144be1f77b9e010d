#pragma once
// The link-protocol screens (325 Pacific Crest, 327 Satel, 328 Kelvo, 329 Trimble) and their
// modulation and channel-spacing screens (321-324). Each protocol keeps its own settings below
// "Stng/Communication/UHFModem/<Protocol>"; the link rate shown is read once, when the screen
// is built.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;
class CKP4ValueButtonControl;

namespace RadioScreens {

struct ProtocolDescription;

class ProtocolScreen : public CKP4BaseScreen {
 public:
  ProtocolScreen(const ScreenCreateArgs& args, const ProtocolDescription& protocol);

  CKP4ValueButtonControl* GetModulationButton() const { return modulation_; }
  CKP4LabelControl* GetLinkRateLabel() const { return linkRate_; }

 private:
  CKP4ValueButtonControl* modulation_ = nullptr;
  CKP4LabelControl* linkRate_ = nullptr;
};

class ModulationScreen : public CKP4BaseScreen {
 public:
  ModulationScreen(const ScreenCreateArgs& args, const ProtocolDescription& protocol);
};

}  // namespace RadioScreens
