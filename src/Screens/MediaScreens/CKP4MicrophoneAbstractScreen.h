#pragma once
// The voice recording screens: one large start/stop button, the seconds recorded under it, a
// microphone picture and a column of level segments. "Record Voice" (233, from Home's
// "Voice Rec") and "Append Voice" (8, from the point data screen) are the same screen under two
// registrations. A recording goes on when the screen is left; it ends at the ten-minute limit or
// with Stop on a voice screen. Without a chosen storage the button is grey and says so.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4Image;
class CKP4LabelControl;

class CKP4MicrophoneAbstractScreen : public CKP4BaseScreen {
 public:
  static constexpr unsigned kAnimationPeriodMs = 1000;
  static constexpr int kLevelSegments = 24;
  static constexpr int kLitSegments = 11;
  static constexpr eC_Value kButtonWidth = 250;
  static constexpr eC_Value kButtonHeight = 70;

  explicit CKP4MicrophoneAbstractScreen(const ScreenCreateArgs& args);
  ~CKP4MicrophoneAbstractScreen() override;

  bool DoDraw() override;
  // The seconds recorded and the button's caption.
  void DoAnimate(const eC_Value& tickFactor) override;

  // Reads the storage choice: without one the button is grey and says so, else it starts and
  // stops recordings.
  void ApplyStorageChoice();

  bool IsStorageAvailable() const { return storageAvailable_; }
  CKP4ButtonControl* GetButton() const { return button_; }
  CKP4LabelControl* GetDurationLabel() const { return duration_; }
  CKP4Image* GetMicrophone() const { return microphone_; }

 private:
  CKP4Image* microphone_ = nullptr;
  bool storageAvailable_ = false;
  CKP4ButtonControl* button_ = nullptr;
  CKP4LabelControl* duration_ = nullptr;
};

class CKP4RecordVoiceScreen : public CKP4MicrophoneAbstractScreen {
 public:
  static constexpr int kScreenId = 233;
  using CKP4MicrophoneAbstractScreen::CKP4MicrophoneAbstractScreen;
};

class CKP4AppendVoiceScreen : public CKP4MicrophoneAbstractScreen {
 public:
  static constexpr int kScreenId = 8;
  using CKP4MicrophoneAbstractScreen::CKP4MicrophoneAbstractScreen;
};
