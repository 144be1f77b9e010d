#pragma once
// Screen 370 "Display/Audio": the brightness and volume sliders (0 to 100 in steps of 25), the
// dark-background theme, the display time-out, audio guidance and the five tone buttons that
// open the tones screen for their tone setting. The controls follow their settings through the
// binder; the screen itself selects the theme index for the screens built after a change.

#include "Screens/StatusScreens/CKP4StatusBarScreen.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4IconSliderControl;
class CKP4ValueButtonControl;

class CKP4StatusBarDisplayAudioScreen : public CKP4StatusBarScreen, public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 370;
  static constexpr int kTonesScreenId = 410;
  static constexpr int kSliderStep = 25;
  static constexpr const char* kDarkBackgrounds = "Stng/Common/DisplayAudio/DarkBackgrounds";

  explicit CKP4StatusBarDisplayAudioScreen(const ScreenCreateArgs& args);
  ~CKP4StatusBarDisplayAudioScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnChanged(Settings::ISettingObject* object) override;

  CKP4IconSliderControl* GetBrightnessSlider() const { return brightness_; }
  CKP4IconSliderControl* GetVolumeSlider() const { return volume_; }
  CKP4ValueButtonControl* GetToneButton(int i) const { return i >= 0 && i < 5 ? tones_[i] : nullptr; }

 private:
  CKP4ValueButtonControl* AddToneButton(const wchar_t* caption, const char* settingId);

  CKP4IconSliderControl* brightness_ = nullptr;
  CKP4IconSliderControl* volume_ = nullptr;
  CKP4ValueButtonControl* tones_[5] = {};
};
