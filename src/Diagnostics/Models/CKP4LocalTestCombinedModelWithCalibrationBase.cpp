/*
 * Adds the calibration outcome to a combined test's section as one text, written and read ahead of
 * the parts, all under the results lock.
 */
#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {

void CKP4LocalTestCombinedModelWithCalibrationBase::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  // The never-run case is tested first, so a failure flag without a calibration still saves "-2".
  const wchar_t* calibration = !calibrated_ ? L"-2" : calibrationFailed_ ? L"-1" : L"1";
  TestResultsIni().SetValue(GetName(), L"Calibration", calibration);
  SaveCombined();
}

int CKP4LocalTestCombinedModelWithCalibrationBase::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  const std::wstring calibration = TestResultsIni().GetValue(GetName(), L"Calibration", L"-2");
  calibrated_ = calibration != L"-2";
  calibrationFailed_ = calibration != L"1";
  LoadCombined();
  return StoredResult();
}

}  // namespace Diagnostics
