#pragma once
// Screen 2, the main measurement screen: small tiles around the survey's Start / Stop column,
// chosen anew on every refresh by the control registry from the settings and the survey state,
// the position line at the bottom and the two scale buttons of the bottom line. It owns no
// survey logic: the tiles' commands set the model's flags and post survey commands, and the
// screen keeps the model's flags in step with the survey manager's events.
//
// Kept in the screen cache: later visits initialise and activate the same instance. Its 100 ms
// kit animation step refreshes the tiles when more than a second has passed since the last
// refresh, or at once when the model asks for it.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/ActionScreen/Controls/CKP4InclinometerControls.h"
#include "Screens/ActionScreen/Registry/ControlRegistry.h"

namespace SCREEN_MODEL {
class CActionScreenModel;
}

namespace ActionScreen {

class CKP4AS_CameraControl;
class CKP4TitleControl;

class CKP4ActionScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 2;
  static constexpr unsigned kAnimationPeriodMs = 100;
  static constexpr int64_t kRefreshPeriodMs = 1000;
  static constexpr const char* kScaleSetting = "Stng/ActionScreen/ScaleValue";

  explicit CKP4ActionScreen(const ScreenCreateArgs& args);
  ~CKP4ActionScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnInitialized() override;
  bool OnKeyDown(int key) override;
  void OnDeactivate() override;
  void OnActivate() override;

  // The bottom line's left and right buttons: the scale doubled below the model's maximum, or
  // halved above its minimum.
  void DoubleScale();
  void HalveScale();

  void OnSurveyReset();
  void OnParcelEvent();

  // The registry's steps on this screen's tiles: the first set and its commands, the refresh
  // (layout, focus request, commands, updates in this order), each step alone, the tile of a
  // name (null when it is not shown) and the focus on Start or Stop.
  void InitControls(CGUICompositeObject* parent, const StylesGen::IControlTemplates& style);
  void RefreshControls();
  void UpdateControlsLayout();
  void ApplyFocusRequest() { registry_.ApplyFocusRequest(); }
  void AssignControlCommands() { registry_.AssignControlCommands(); }
  void UpdateAllControls() { registry_.UpdateAllControls(); }
  CKP4BaseActionScreenControl* FindControl(const std::wstring& name) const;
  void FocusSurveyManagingControl() { registry_.FocusSurveyManagingControl(); }

  ControlRegistry& GetRegistry() { return registry_; }
  InclinometerBars& GetInclinometerBars() { return inclinometer_; }
  // The title in the status bar while the screen is active; null otherwise.
  CKP4TitleControl* GetTitleControl() const { return title_; }
  CKP4AS_CameraControl* GetCameraControl() const { return camera_; }
  // How many refreshes ran (the tests and the benchmark count them).
  int GetRefreshCount() const { return refreshes_; }

 private:
  void MakeModelCurrent();
  void SubscribeSurveyEvents();
  void ShowTitleControl();
  void RemoveTitleControl();

  SCREEN_MODEL::CActionScreenModel* model_;
  ControlRegistry registry_;
  // Owned by the status bar once handed over.
  CKP4TitleControl* title_ = nullptr;
  // A kit child of the screen: the kit tree deletes it with the screen.
  CKP4AS_CameraControl* camera_ = nullptr;
  InclinometerBars inclinometer_;
  int64_t lastRefreshMs_ = 0;
  int refreshes_ = 0;
};

}  // namespace ActionScreen
