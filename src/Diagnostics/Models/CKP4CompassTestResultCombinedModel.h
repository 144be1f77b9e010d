#pragma once
// The compass test: four azimuth measurements and the calibration state. A measurement stores
// its azimuth (a missing one reads as -1, never measured); the results come from the turns
// between consecutive measurements, each of which must lower the azimuth by more than 85 and
// less than 95 degrees (modulo 360).

#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"

namespace Diagnostics {
namespace Models {

class CKP4CompassTestResultPartialModel : public CKP4LocalTestPartialModelBase {
 public:
  using CKP4LocalTestPartialModelBase::CKP4LocalTestPartialModelBase;

  void Save(bool toFile) override;
  int Load(bool fromFile) override;

  double GetAzimuth() const;
  void SetAzimuth(double azimuth);

 private:
  double azimuth_ = -1.0;  // never measured until loaded or measured
};

class CKP4CompassTestResultCombinedModel : public CKP4LocalTestCombinedModelWithCalibrationBase {
 public:
  static constexpr int kMeasurementIcon = 423;

  explicit CKP4CompassTestResultCombinedModel(std::wstring name);

  // Evaluates the measurements, stores each one's result and combines them.
  int GetResult() override;
  void CreatePartialModels() override;
};

}  // namespace Models
}  // namespace Diagnostics
