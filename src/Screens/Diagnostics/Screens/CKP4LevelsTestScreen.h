#pragma once
// Screen 77 "Levels Test": the inclinometer calibration, then the five areas measured one after
// the other ("Start") or one at a time (an area's icon button). Every prompt names the area its
// "Start Test Measure" measures: a prompt shown while the box is open replaces the button's
// command with the new area's.

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

namespace Diagnostics {

namespace Models {
class CKP4LevelAreaTestPartialModel;
}

namespace Screens {

class CKP4LevelsCalibrationControl;

class CKP4LevelsTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 77;

  explicit CKP4LevelsTestScreen(const ScreenCreateArgs& args);
  ~CKP4LevelsTestScreen() override;

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;
  void HideApplicationLock() override;
  virtual void ShowMeasurePrompt(const eC_String& text, const CGUICommandPtr& command);
  void ShowCalibration();
  // The area's icon button shows its verdict.
  void ShowAreaResult(Models::CKP4LevelAreaTestPartialModel& area);

  // "Please place the device into Area #3 and press measure button."
  static eC_String PromptText(const Models::CKP4LevelAreaTestPartialModel& area);

  CKP4LevelsCalibrationControl* GetCalibrationBox() const { return calibrationBox_; }
  CKP4ButtonControl* GetMeasureButton() const { return measureButton_; }

 private:
  CKP4LevelsCalibrationControl* calibrationBox_ = nullptr;
  CKP4ButtonControl* measureButton_ = nullptr;
};

}  // namespace Screens
}  // namespace Diagnostics
