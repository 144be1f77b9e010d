#pragma once
// Screen 399 "3D Surface Settings": marker, measurement, blade size, simulated receiver and the
// RTK-fixed filter. The controls edit the settings; only Apply carries them into the engine
// (refusing blade sizes out of range, with the screen left open), only Cancel takes them back.
#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Surface/SurfaceEngine.h"

class CKP4ButtonControl;

// The engine's values back into the settings, then back one screen.
class CancelSurfaceSettingsCommand : public CGUICommand {
 public:
  explicit CancelSurfaceSettingsCommand(SurfaceEngine& engine = GetSurfaceEngine()) : engine_(engine) {}
  void Do() override;

 private:
  SurfaceEngine& engine_;
};

// The settings into the engine and back one screen; a refused blade size keeps the screen.
class ApplySurfaceSettingsCommand : public CGUICommand {
 public:
  explicit ApplySurfaceSettingsCommand(SurfaceEngine& engine = GetSurfaceEngine()) : engine_(engine) {}
  void Do() override;

 private:
  SurfaceEngine& engine_;
};

class CKP4SurfaceSettingsScreen : public CKP4BaseScreen {
 public:
  explicit CKP4SurfaceSettingsScreen(const ScreenCreateArgs& args);
  // "Set highlighted surface as target": usable only with exactly one object selected.
  CKP4ButtonControl* GetTargetButton() const { return target_; }

 private:
  CKP4ButtonControl* target_ = nullptr;
};
