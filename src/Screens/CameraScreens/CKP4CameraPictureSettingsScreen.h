#pragma once
// Screen 25 "Video Settings": the front camera's live picture with the brightness, contrast and
// saturation sliders (0 to 100 in steps of 10). The sliders follow their settings through the
// binder; the screen hands every change of the three settings to the camera at once. While the
// screen shows it owns the camera: the sensor, mode and running state it found are put back
// when it goes.

#include "Devices/Camera/WQCamera.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4CameraVideoControl;
class CKP4IconSliderControl;
class CKP4ButtonControl;

class CKP4CameraPictureSettingsScreen : public CKP4BaseScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kSliderStep = 10;
  static constexpr const char* kBrightness = "Stng/Camera/Brightness";
  static constexpr const char* kContrast = "Stng/Camera/Contrast";
  static constexpr const char* kSaturation = "Stng/Camera/Saturation";

  explicit CKP4CameraPictureSettingsScreen(const ScreenCreateArgs& args);
  ~CKP4CameraPictureSettingsScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnChanged(Settings::ISettingObject* object) override;

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4IconSliderControl* GetSlider(int index) const { return index >= 0 && index < 3 ? sliders_[index] : nullptr; }
  CKP4ButtonControl* GetResetButton() const { return reset_; }
 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4IconSliderControl* sliders_[3] = {};
  CKP4ButtonControl* reset_ = nullptr;
  // The camera as the screen found it.
  int savedSensor_ = 0;
  CameraModeRequest savedMode_;
  bool wasRunning_ = false;
  bool ownsCamera_ = false;
};
