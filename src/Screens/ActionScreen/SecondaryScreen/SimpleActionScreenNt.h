#pragma once
// Screen 354 "Secondary Action Screen": the survey's few values that matter in very large type
// and up to three command buttons, each also on a hardware key, laid out by survey type. During
// a stake-out the keys 4, 5, 3 and 2 cycle three views: the N, E, U differences (0), the
// direction and distance to the target (1) and the camera's live picture (2), the camera's live picture with the visual stake-out plot over it. The camera's mode,
// sensor and running state are kept when view 2 starts and restored when it ends. The status
// bar is hidden while the screen is shown; its "Back" and "Apply" do nothing.

#include <functional>
#include <memory>

#include "Devices/Camera/WQCamera.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionGrid.h"

class CKP4CameraVideoControl;
class CKP4CameraStakeOutPlot;
class DummyControl;

namespace ActionScreen {

class SimpleActionScreenNt : public BaseScreenWithModel<SCREEN_MODEL::SimpleActionModelNt> {
 public:
  static constexpr int kScreenId = 354;
  static constexpr unsigned kRefreshPeriodMs = 500;

  explicit SimpleActionScreenNt(const ScreenCreateArgs& args);
  ~SimpleActionScreenNt() override;

  bool DoDraw() override;
  void DoAnimate(const eC_Value& step) override;
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  bool OnKeyDown(int key) override;
  // The buttons' look and then the cells' texts: a command run from this screen shows its outcome
  // at once, not at the next tick.
  void Refresh() override;

  bool IsVisualView() const;
  // The layout of the survey type and view of the moment, built again and filled at once (the
  // gallery's pictures).
  void Rebuild();
  SimpleActionGrid& GetGrid() { return *grid_; }
  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraStakeOutPlot* GetPlot() const { return plot_; }
  DummyControl* GetFocusSink() const { return focusSink_; }

 private:
  void SetupBottomLine();
  void RebuildLayout();
  void BeginLayout();
  void BuildSurveyLayout(const std::function<void()>& cell0, const std::function<void()>& cell3,
                         const std::function<void()>& cell6, int linkFont, const std::function<void()>& cell8);
  void BuildDefaultLayout();
  void BuildStakeOutLayout(int view);
  void BuildParcelLayout();
  void BuildTrajectoryLayout();
  void BuildStopAndGoLayout();
  void BuildFixedBaseLayout();
  void BuildStakeLineLayout();
  void BuildVisualStakeOut();
  void StartVisualCamera();
  void StopVisualCamera();
  void OnStakeOutModeChanged();

  std::unique_ptr<SimpleActionGrid> grid_;
  DummyControl* focusSink_ = nullptr;
  CameraModeRequest savedMode_;
  int savedSensor_ = 0;
  bool savedRunning_ = false;
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraStakeOutPlot* plot_ = nullptr;
};

bool SecondaryScreenRegistered();

}  // namespace ActionScreen
