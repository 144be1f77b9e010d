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

// The eight screens, one class each (the screen id in the comment).
class CKP4ModulationKelvoProtocolScreen : public RadioScreens::ModulationScreen {  // 321
 public:
  explicit CKP4ModulationKelvoProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4ModulationPacificCrestProtocolScreen : public RadioScreens::ModulationScreen {  // 322
 public:
  explicit CKP4ModulationPacificCrestProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4ModulationSatelProtocolScreen : public RadioScreens::ModulationScreen {  // 323
 public:
  explicit CKP4ModulationSatelProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4ModulationTrimbleProtocolScreen : public RadioScreens::ModulationScreen {  // 324
 public:
  explicit CKP4ModulationTrimbleProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4PacificCrestProtocolScreen : public RadioScreens::ProtocolScreen {  // 325
 public:
  explicit CKP4PacificCrestProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4SatelProtocolScreen : public RadioScreens::ProtocolScreen {  // 327
 public:
  explicit CKP4SatelProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4KelvoProtocolScreen : public RadioScreens::ProtocolScreen {  // 328
 public:
  explicit CKP4KelvoProtocolScreen(const ScreenCreateArgs& args);
};
class CKP4TrimbleProtocolScreen : public RadioScreens::ProtocolScreen {  // 329
 public:
  explicit CKP4TrimbleProtocolScreen(const ScreenCreateArgs& args);
};
