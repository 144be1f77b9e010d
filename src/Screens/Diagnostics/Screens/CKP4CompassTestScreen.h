#pragma once
// Screen 70 "Compass Test": calibration first (two slow turns), then four measurements a quarter
// turn apart; shows the four azimuths and the verdict. "Re-calibrate" replaces the calibration
// box at any time.

#include <memory>

#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

class CKP4LabelControl;

namespace Diagnostics {

namespace Controls {
class CKP4CompassCalibrationControl;
class CKP4CompassMeasurementControl;
}  // namespace Controls

namespace Screens {

class CKP4CompassTestScreen : public CKP4LocalTestScreenBase {
 public:
  static constexpr int kScreenId = 70;
  static constexpr float kBoxWidth = 700;
  static constexpr float kBoxHeight = 230;

  explicit CKP4CompassTestScreen(const ScreenCreateArgs& args);
  ~CKP4CompassTestScreen() override;

  void CreateContent(CKP4BaseScreenDtoPtr dto) override;
  // The base's objects, then the buttons of the box shown ("Start Calibration", "Measure").
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  void ShowCalibration();
  void ShowMeasurement();
  // Shown when the content is built and after the fourth measurement.
  void UpdateResults();

  // "(271°) (181°) (92°) (1°)": each azimuth without its fraction; "(NaN°)" for one never read.
  static eC_String AzimuthsCaption(const std::vector<double>& azimuths);

  Controls::CKP4CompassCalibrationControl* GetCalibrationBox() const { return calibrationBox_; }
  Controls::CKP4CompassMeasurementControl* GetMeasurementBox() const { return measurementBox_; }
  CKP4ButtonControl* GetResultsButton() const { return resultsButton_; }
  CKP4LabelControl* GetResultLabel() const { return resultLabel_; }

 private:
  template <class Box>
  void Discard(Box*& box);

  Controls::CKP4CompassCalibrationControl* calibrationBox_ = nullptr;
  Controls::CKP4CompassMeasurementControl* measurementBox_ = nullptr;
  CKP4ButtonControl* resultsButton_ = nullptr;
  CKP4LabelControl* resultLabel_ = nullptr;
};

}  // namespace Screens
}  // namespace Diagnostics
