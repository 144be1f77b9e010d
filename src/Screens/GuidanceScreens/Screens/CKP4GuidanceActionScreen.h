#pragma once
// Screen 113 "Guidance": the tractor panel beside the field view, and the light bar over the
// bottom line's centre label. Reached by its id (the remote-control switch, the gallery, tests);
// every other tractor guidance screen is reached from its panel. Kept in the screen cache, so the
// view, the panel's toggles and the view mode survive visits to the other screens.

#include <memory>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4GuidanceControlPanel;
class CKP4GuidanceFieldControl;
class CKP4GuidanceLightBarControl;

class CKP4GuidanceActionScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 113;
  // Simulator keys: speed -/+ 0.5 m/s, steering +/- 3 degrees; zoom out, zoom in, reset.
  static constexpr int kSlowerKey = 2, kFasterKey = 3, kLeftKey = 4, kRightKey = 5;
  static constexpr int kZoomOutKey = 22, kZoomInKey = 23, kResetKey = 26;

  explicit CKP4GuidanceActionScreen(const ScreenCreateArgs& args);
  ~CKP4GuidanceActionScreen() override;

  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool OnKeyDown(int key) override;
  // The open field's name.
  eC_String GetTitle() const override;
  // Besides the screen's own: what the view shows and keeps ("Deviation", "Message",
  // "BoundaryPoints", "HasBoundary", "HasABLine", "Rows", "Tracking", "CoverQuads" (what a save
  // writes to "cover"), "LitGreen", "LitLeds" (green|yellow|red LED numbers), "Position", "Speed", "Heading" in degrees). The
  // light bar answers for the colour of each LED itself.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  // Top view and driver's view in turn.
  void ToggleViewMode();
  void ApplySimulatorMode(bool simulatorOn);

  CKP4GuidanceControlPanel& GetControlPanel() { return *panel_; }
  CKP4GuidanceFieldControl& GetFieldControl() { return *field_; }
  CKP4GuidanceLightBarControl* GetLightBar() const { return lightBar_; }

 private:
  bool HandlesKeys() const;

  std::unique_ptr<CKP4GuidanceControlPanel> panel_;
  CKP4GuidanceFieldControl* field_ = nullptr;
  CKP4GuidanceLightBarControl* lightBar_ = nullptr;
};
