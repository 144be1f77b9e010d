#pragma once
// The inclinometer calibration of the levels test: three seconds on a flat level surface with
// the board's IMU calibration on, the seconds left shown on the start button.

#include "Screens/Diagnostics/Controls/CKP4CalibrationControlBase.h"

namespace Diagnostics {
namespace Screens {

class CKP4LevelsCalibrationControl : public Controls::CKP4CalibrationControlBase {
 public:
  CKP4LevelsCalibrationControl(CKP4BaseScreen* screen, float width, float height,
                               const StylesGen::StyleGroup* background = nullptr, ObjectHandle_t id = 0);

  void OnCountdownStep(int remainingSeconds) override;
  void StartCalibration() override;
  void FinishCalibration() override;

 private:
  void Fail(const eC_String& message);
};

}  // namespace Screens
}  // namespace Diagnostics
