#pragma once
// The 24-second compass calibration: two slow full turns with the device held level. The start
// button becomes the rotation guide (30, 60, ... 360, then again), a sound marks every quarter
// turn, and the receiver's compass calibration is on for the whole count.

#include "Screens/Diagnostics/Controls/CKP4CalibrationControlBase.h"

namespace Diagnostics {
namespace Controls {

class CKP4CompassCalibrationControl : public CKP4CalibrationControlBase {
 public:
  static constexpr int kSeconds = 24;
  static constexpr int kStepDegrees = 30;
  static constexpr const wchar_t* kGuideSound = L"gprs_status.wav";

  CKP4CompassCalibrationControl(CKP4BaseScreen* screen, float width, float height,
                                const StylesGen::StyleGroup* background = nullptr, ObjectHandle_t id = 0);

  void OnCountdownStep(int remainingSeconds) override;
  void StartCalibration() override;
  void FinishCalibration() override;

  int GetRotationAngle() const { return rotationAngle_; }

 private:
  void Fail(const eC_String& message);

  int rotationAngle_ = 0;
};

}  // namespace Controls
}  // namespace Diagnostics
