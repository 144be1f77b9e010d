#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <limits>

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {
namespace Models {
namespace {

double TextToDouble(const std::wstring& text) {
  try {
    return boost::lexical_cast<double>(std::string(text.begin(), text.end()));
  } catch (const boost::bad_lexical_cast&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

std::wstring DoubleToText(double value) {
  try {
    return boost::lexical_cast<std::wstring>(value);
  } catch (const boost::bad_lexical_cast&) {
    return std::wstring();
  }
}

}  // namespace

void CKP4CompassTestResultPartialModel::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  TestResultsIni().SetValue(GetTestName(), GetName(), DoubleToText(azimuth_));
}

void CKP4CompassTestResultPartialModel::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  azimuth_ = TextToDouble(TestResultsIni().GetValue(GetTestName(), GetName(), L"-1"));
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
