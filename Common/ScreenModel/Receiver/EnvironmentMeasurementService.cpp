/*
 * Forwards the analyzer's calls to the receiver's own environment analysis, adding only the
 * requested epoch count and the calibration checks.
 */
#include "ScreenModel/Receiver/EnvironmentMeasurementService.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Environment/EnvironmentAnalysisCreation.h"
#include "SpectrumModel/SpectrumCalibration.h"

namespace SCREEN_MODEL {

EnvironmentMeasurementService::EnvironmentMeasurementService(WQRM::WQReceiver& receiver)
    : receiver_(receiver), analysis_(receiver.CreateEnvironmentAnalysis()) {}

bool EnvironmentMeasurementService::StartGnssMeasurement(int samples, int elevationMask) {
  requestedEpochs_ = samples;
  return analysis_->StartGnssAnalysis(samples, elevationMask);
}

bool EnvironmentMeasurementService::IsSnapshotOnInternalAntenna() {
  // The local handle keeps this snapshot alive during the test. Without one the answer is false,
  // the same as for an external antenna, so callers check `HasSpectrumSnapshot` first.
  const auto snapshot = analysis_->GetLastSpectrumSnapshot();
  return snapshot && snapshot->IsInternalAntenna();
}

bool EnvironmentMeasurementService::GetCalibrationValues(std::vector<double>& values) {
  const auto snapshot = analysis_->GetLastSpectrumSnapshot();
  return snapshot && WQRM::BuildCalibrationVector(*snapshot, values);
}

bool EnvironmentMeasurementService::WriteSpectrumCalibration(IReceiverLink&, int kind,
                                                             const std::vector<double>& values) {
  // Other kinds are refused before the receiver is touched.
  if (kind != 1 && kind != 2) return false;
  return WQRM::WriteSpectrumCalibration(receiver_.GetReceiverModel(WQRM::Command), kind, values);
}

MeasurementServiceFactory EnvironmentMeasurementServiceFactory(WQRM::WQReceiver& receiver) {
  // Captures the receiver by reference: it must outlive the factory as well as the services. The
  // link argument is not used.
  return [&receiver](IReceiverLink&) { return std::make_shared<EnvironmentMeasurementService>(receiver); };
}

}  // namespace SCREEN_MODEL
