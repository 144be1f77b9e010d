#pragma once
// The box of the compass test's four measurements: each "Measure" stores the receiver's heading
// into the model's current measurement and moves on; after the fourth the box hides and the
// compass screen shows the results. Its texts are not translated.

#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"

namespace Diagnostics {

namespace Models {
class CKP4CompassTestResultCombinedModel;
}

namespace Controls {

class CKP4CompassMeasurementControl : public CKP4ApplicationLockControl {
 public:
  static constexpr const char* kPlacePrompt =
      "Please place the device in the any position and click the \"Measure\" button.";
  static constexpr const char* kRotatePrompt = "Please rotate the device by 90 degrees and click the \"Measure\" button.";

  CKP4CompassMeasurementControl(CKP4BaseScreen* screen, Models::CKP4CompassTestResultCombinedModel* model, float width,
                                float height, const StylesGen::StyleGroup* background = nullptr, ObjectHandle_t id = 0);

  virtual void StartMeasurements();
  void OnMeasure();

  CKP4ButtonControl* GetMeasureButton() const { return measureButton_; }

 private:
  CKP4BaseScreen* parentScreen_;
  Models::CKP4CompassTestResultCombinedModel* model_;
  CKP4ButtonControl* measureButton_ = nullptr;
};

}  // namespace Controls
}  // namespace Diagnostics
