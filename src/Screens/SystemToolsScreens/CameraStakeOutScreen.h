#pragma once
// Screen 28 "Camera StakeOut": the top camera's large live picture with the visual stake-out
// plot over it; "Add" puts the current position in as a target, "Clear" empties the targets, the
// "Teta", "Fi" and "Psi" buttons trim the camera's three orientation offsets by half a degree and
// "Switch test compass" shows or hides the compass. While shown the screen owns the camera (photo
// mode, top sensor, pose listeners running) and puts it back as it found it when left.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SystemToolsScreens/CameraOwnership.h"

class CKP4CameraVideoControl;
class CKP4CameraStakeOutPlot;

class CameraStakeOutScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 28;

  explicit CameraStakeOutScreen(const ScreenCreateArgs& args);
  ~CameraStakeOutScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;
  // Reports the pass done and draws nothing after the children: the automatic tests' control
  // frames would lie over the live picture.
  bool DoPostDraw() override { return true; }

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraStakeOutPlot* GetPlot() const { return plot_; }

 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraStakeOutPlot* plot_ = nullptr;
  SystemToolsScreens::CameraOwnership ownership_{2};
};
