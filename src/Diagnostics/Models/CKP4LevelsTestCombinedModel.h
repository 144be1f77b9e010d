#pragma once
// The levels test: five inclinometer areas, each with the orientation the device is held in for
// it, and the calibration state. The results document holds each area's result.

#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"

namespace Diagnostics {
namespace Models {

struct ExpectedOrientation {
  double tilt1 = 0;
  double tilt2 = 0;
  double rotation = 0;
};

class CKP4LevelAreaTestPartialModel : public CKP4LocalTestPartialModelBase {
 public:
  CKP4LevelAreaTestPartialModel(std::wstring partName, std::wstring testName, int id, double expectedTilt1,
                                double expectedTilt2, double expectedRotation, CGUIObject* control, int iconId,
                                int focusedIconId)
      : CKP4LocalTestPartialModelBase(std::move(partName), std::move(testName), id, control, iconId, focusedIconId),
        expected_{expectedTilt1, expectedTilt2, expectedRotation} {}

  const ExpectedOrientation& GetExpected() const { return expected_; }

 private:
  ExpectedOrientation expected_;
};

class CKP4LevelsTestCombinedModel : public CKP4LocalTestCombinedModelWithCalibrationBase {
 public:
  explicit CKP4LevelsTestCombinedModel(std::wstring name);
  void CreatePartialModels() override;
};

}  // namespace Models
}  // namespace Diagnostics
