#pragma once
// A lock box that shows calibration instructions with "Start Calibration" and then runs a timed
// calibration of `calibrationSeconds`. The derived box says what starting and finishing mean; the
// countdown running out (or the derived box ending it early with Unlock) ends the calibration.
// The test's model, a combined model with calibration, is the one the store keeps under the
// parent screen's id.

#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"

namespace Diagnostics {

class CKP4LocalTestCombinedModelWithCalibrationBase;

namespace Controls {

class CKP4CalibrationControlBase : public CKP4ApplicationLockControl {
 public:
  CKP4CalibrationControlBase(CKP4BaseScreen* screen, float width, float height,
                             const StylesGen::StyleGroup* background = nullptr, ObjectHandle_t id = 0);

  virtual void StartCalibration() = 0;
  virtual void FinishCalibration() = 0;

  // Shows the instructions and waits for "Start Calibration"; no countdown runs yet.
  void ShowInstructions();
  void OnStartCalibrationClicked();

  CKP4ButtonControl* GetStartButton() const { return startButton_; }
  int GetCalibrationSeconds() const { return calibrationSeconds_; }

 protected:
  CKP4LocalTestCombinedModelWithCalibrationBase* GetTestModel() const;
  CKP4BaseScreen* GetParentScreen() const { return parentScreen_; }

  eC_String instructions_;
  CKP4ButtonControl* startButton_ = nullptr;
  int calibrationSeconds_ = 3;

 private:
  CKP4BaseScreen* parentScreen_;
};

}  // namespace Controls
}  // namespace Diagnostics
