#pragma once
// A test with parts that also records whether a calibration ran and how it ended, under the key
// "Calibration" of its section: "-2" never run, "1" run and passed, "-1" run and failed.

#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"

namespace Diagnostics {

class CKP4LocalTestCombinedModelWithCalibrationBase : public CKP4LocalTestCombinedModelBase {
 public:
  using CKP4LocalTestCombinedModelBase::CKP4LocalTestCombinedModelBase;

  void Save(bool toFile) override;
  int Load(bool fromFile) override;

  bool IsCalibrated() const { return calibrated_; }
  void SetCalibrated(bool on) { calibrated_ = on; }
  bool IsCalibrationFailed() const { return calibrationFailed_; }
  void SetCalibrationFailed(bool on) { calibrationFailed_ = on; }

 private:
  std::atomic<bool> calibrated_{false};
  std::atomic<bool> calibrationFailed_{false};
};

}  // namespace Diagnostics
