#pragma once
// Screen 127 "Hydro Guidance": the vessel's field view between two columns of eight buttons,
// zoom on the bottom line. Kept in the screen cache; the receiver listeners live only while it
// is the current screen, and the command environment only while it exists.

#include <memory>

#include "Commands/HydroCommands/ViewCommands.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/HydroGuidanceScreens/HydroSimulatorKeys.h"

namespace HydroGuidance {
class ReceiverListeners;
}
class CKP4HGControlPanel;
class CKP4HGControlPanelLeft;
class CKP4HGFieldControl;

class CKP4HGActionScreen : public CKP4BaseScreen, public HydroGuidanceCommands::IViewModeOwner {
 public:
  static constexpr int kScreenId = 127;
  static constexpr int kSlowerKey = 2, kFasterKey = 3, kLeftKey = 4, kRightKey = 5;
  static constexpr int kEventKey = 21, kZoomOutKey = 22, kZoomInKey = 23, kResetKey = 26;

  explicit CKP4HGActionScreen(const ScreenCreateArgs& args);
  ~CKP4HGActionScreen() override;

  bool DoClick(eC_Value absX, eC_Value absY) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool OnKeyDown(int key) override;
  eC_String GetTitle() const override;
  void OnActivate() override;
  void OnDeactivate() override;
  // The base screen's properties and "Solution", the view's solution text without its blinking.
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  // Top view to driver's view, any other mode to the top view; the left column shows the new mode.
  void SwitchViewMode() override;
  bool ListenersActive() const { return listeners_ != nullptr; }
  CKP4HGFieldControl& GetFieldControl() { return *field_; }
  CKP4HGControlPanel& GetControlPanel() { return *right_; }
  CKP4HGControlPanelLeft& GetControlPanelLeft() { return *left_; }

 private:
  bool HandlesKeys() const;
  HydroGuidanceScreens::SimulatedVessel TakeVessel() const;
  void PutVessel(const HydroGuidanceScreens::SimulatedVessel& vessel);

  std::unique_ptr<CKP4HGControlPanel> right_;
  std::unique_ptr<CKP4HGControlPanelLeft> left_;
  std::unique_ptr<HydroGuidance::ReceiverListeners> listeners_;
  CKP4HGFieldControl* field_ = nullptr;
};
