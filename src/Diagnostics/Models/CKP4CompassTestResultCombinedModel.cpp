#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"

#include "Diagnostics/Models/TestResultsIni.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace Models {

void CKP4CompassTestResultPartialModel::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  TestResultsIni().SetValue(GetTestName(), GetName(), Util::ToWString(azimuth_));
}

int CKP4CompassTestResultPartialModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  azimuth_ = WStringToDouble(TestResultsIni().GetValue(GetTestName(), GetName(), L"-1"));
  return StoredResult();
}

double CKP4CompassTestResultPartialModel::GetAzimuth() const {
  ResultsGuard guard(TestResultsLock());
  return azimuth_;
}

void CKP4CompassTestResultPartialModel::SetAzimuth(double azimuth) {
  ResultsGuard guard(TestResultsLock());
  azimuth_ = azimuth;
}

CKP4CompassTestResultCombinedModel::CKP4CompassTestResultCombinedModel(std::wstring name)
    : CKP4LocalTestCombinedModelWithCalibrationBase(std::move(name)) {
  CreatePartialModels();
}

void CKP4CompassTestResultCombinedModel::CreatePartialModels() {
  for (int id = 1; id <= 4; ++id) {
    AddPartial(std::make_unique<CKP4CompassTestResultPartialModel>(L"Measurement #" + std::to_wstring(id), GetName(),
                                                                    id, nullptr, kMeasurementIcon, kMeasurementIcon));
  }
}

int CKP4CompassTestResultCombinedModel::GetResult() {
  ResultsGuard guard(TestResultsLock());
  std::list<int> results;
  bool first = true;
  double reference = 0.0;
  for (const auto& part : GetPartials()) {
    auto* measurement = static_cast<CKP4CompassTestResultPartialModel*>(part.get());
    const double azimuth = measurement->GetAzimuth();
    int result = Passed;
    if (!first) {
      if (azimuth < 0) {
        result = NotTested;
      } else {
        double turn = reference - azimuth;
        if (turn < 0) turn += 360;
        // A NaN compares false both ways and fails.
        result = turn > 85 && turn < 95 ? Passed : Failed;
      }
    }
    first = false;
    reference = azimuth;
    measurement->SetResult(result);
    results.push_back(result);
  }
  return Combine(results);
}

}  // namespace Models
}  // namespace Diagnostics
