#pragma once
// The receiver's environment measurement service for the analyzer: its polls go to the
// receiver's `WQRM::EnvironmentAnalysis` (the GNSS run and the IF spectrum reading, the last
// results kept on the receiver). Install it at start-up with
// `SetEnvironmentMeasurementServiceFactory(EnvironmentMeasurementServiceFactory(receiver))`.

#include <memory>

#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/IEnvironmentMeasurementService.h"
#include "Spectrum/Environment/EnvironmentAnalysis.h"

namespace SCREEN_MODEL {

class EnvironmentMeasurementService : public IEnvironmentMeasurementService {
 public:
  // The receiver outlives the service.
  explicit EnvironmentMeasurementService(WQRM::WQReceiver& receiver);

  void ResetJobs() override {}
  bool StartGnssMeasurement(int samples, int elevationMask) override;
  bool IsGnssMeasuring() override { return analysis_->PollGnssAnalysis(); }
  int GetGnssCollectedEpochs() override { return analysis_->GetGnssEpochCount(); }
  int GetGnssRequestedEpochs() override { return requestedEpochs_; }
  bool StartSpectrumMeasurement(int samples, const std::wstring& cableType, double cableLength) override {
    return analysis_->StartSpectrumAnalysis(samples, cableType, cableLength);
  }
  bool ReadSpectrumSnapshot() override { return analysis_->ReadSpectrumSnapshot(); }
  bool IsSpectrumMeasuring() override { return analysis_->PollSpectrumAnalysis(); }
  double GetSpectrumProgress() override { return analysis_->GetSpectrumProgress(); }
  bool GetSpectrumResultOk() override { return analysis_->IsSpectrumValid(); }
  std::wstring GetSpectrumErrorText() override { return analysis_->GetSpectrumErrorText(); }
  std::wstring BuildSummaryText(const std::wstring& title, const std::wstring& receiverName) override {
    return analysis_->Describe(title, receiverName);
  }
  bool HasSpectrumSnapshot() override { return static_cast<bool>(analysis_->GetLastSpectrumSnapshot()); }
  bool IsSnapshotOnInternalAntenna() override;
  bool GetCalibrationValues(std::vector<double>& values) override;
  // Writes through the receiver's command port, item by item.
  bool WriteSpectrumCalibration(IReceiverLink& receiver, int kind, const std::vector<double>& values) override;

  std::shared_ptr<WQRM::IFSpectrumSnapshot> GetLastSpectrumSnapshot() override {
    return analysis_->GetLastSpectrumSnapshot();
  }
  std::shared_ptr<WQRM::GnssAnalysisSnapshot> GetLastGnssSnapshot() override { return analysis_->GetLastGnssSnapshot(); }
  void ClearResults() override { analysis_->ClearResults(); }

  WQRM::EnvironmentAnalysis& GetAnalysis() { return *analysis_; }

 private:
  WQRM::WQReceiver& receiver_;
  // The receiver's own analysis, so that the spectrum's flags read the radios around the board.
  std::shared_ptr<WQRM::EnvironmentAnalysis> analysis_;
  int requestedEpochs_ = 0;
};

// A factory that gives every analyzer a service over this receiver.
MeasurementServiceFactory EnvironmentMeasurementServiceFactory(WQRM::WQReceiver& receiver);

}  // namespace SCREEN_MODEL
