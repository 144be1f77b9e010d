#pragma once
// Screen 26 "Camera Sky Plot": a small live picture of the top camera with the satellites over
// it, and the sky chart built from camera shots ("Take shot", "Clear", "Accept" saving it on the
// storage card), with a way on to the zoom tool. Every 100 ms both plots get the camera's pose.
// While shown the screen owns the camera (preview mode, top sensor, pose listeners running) and
// puts it back as it found it when left.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SystemToolsScreens/CameraOwnership.h"

class CKP4CameraVideoControl;
class CKP4CameraFlatSatPlot;
class CKP4CameraSkyPlot;

class CameraSkyPlotScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 26;
  static constexpr int kZoomControlId = 27;
  static constexpr unsigned kRefreshMs = 100;

  explicit CameraSkyPlotScreen(const ScreenCreateArgs& args);
  ~CameraSkyPlotScreen() override;

  void OnActivate() override;
  void OnDeactivate() override;
  void DoAnimate(const eC_Value& step) override;
  // Reports the pass done and draws nothing after the children: the automatic tests' control
  // frames would lie over the live picture.
  bool DoPostDraw() override { return true; }

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraFlatSatPlot* GetFlatPlot() const { return flat_; }
  CKP4CameraSkyPlot* GetSkyPlot() const { return sky_; }
  bool IsRefreshing() const { return refreshing_; }

 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraFlatSatPlot* flat_ = nullptr;
  CKP4CameraSkyPlot* sky_ = nullptr;
  SystemToolsScreens::CameraOwnership ownership_{0};
  bool refreshing_ = false;
};
