#pragma once
// "Microphone": while a voice note is recorded, the seconds so far and the maximum, the
// microphone level and the used share of the maximum time.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CGUIProgressBar;
class CKP4Image;

namespace ActionScreen {

struct MicrophoneFigures {
  int elapsedSeconds = 0;
  int maximumSeconds = 0;
  int volumeBar = 0;
  int timeBar = 0;
};
// From the recorder's milliseconds and the mixer's volume (-1 unknown), both bars within
// 0..100: a maximum under one second gives an empty time bar.
MicrophoneFigures MicrophoneFiguresOf(int elapsedMs, int maximumMs, int volume, bool recording);

class CKP4MicrophoneControl : public CKP4BaseActionScreenControl {
 public:
  CKP4MicrophoneControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  CGUIProgressBar* GetVolumeBar() const { return volume_; }
  CGUIProgressBar* GetTimeBar() const { return time_; }

 private:
  CKP4LabelControl* elapsed_;
  CKP4LabelControl* maximum_;
  CGUIProgressBar* volume_;
  CGUIProgressBar* time_;
};

}  // namespace ActionScreen
