#pragma once
// Screen 24 "Camera Manager": the top camera's live picture in a small preview and three sliders
// for its brightness, contrast and saturation, bound to the camera settings; a change of a
// setting (from the slider or from elsewhere) reaches the camera at once. While shown the screen
// owns the camera and puts it back as it found it when left.

#include <array>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/SystemToolsScreens/CameraOwnership.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4CameraVideoControl;
class CKP4IconSliderControl;

class CameraManagerScreen : public CKP4BaseScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 24;
  static constexpr int kCalibrationManagerId = 23;
  static constexpr int kSkyPlotId = 26;
  static constexpr std::array<const char*, 3> kSettings = {"Stng/Camera/Brightness", "Stng/Camera/Contrast",
                                                           "Stng/Camera/Saturation"};

  explicit CameraManagerScreen(const ScreenCreateArgs& args);
  ~CameraManagerScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnChanged(Settings::ISettingObject* object) override;

  // 0 brightness, 1 contrast, 2 saturation.
  CKP4IconSliderControl* GetSlider(int index) const { return sliders_[static_cast<std::size_t>(index)]; }
  CKP4CameraVideoControl* GetVideo() const { return video_; }

 private:
  CKP4CameraVideoControl* video_ = nullptr;
  std::array<CKP4IconSliderControl*, 3> sliders_{};
  SystemToolsScreens::CameraOwnership ownership_{0};
};
