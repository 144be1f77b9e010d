#pragma once
// A stand-in for the environment measurement service that plays a script instead of measuring:
// every GNSS job collects its epochs over a fixed number of polls, every spectrum job finishes
// after a fixed number of polls with the next result of the script (the last one repeats). Used
// by the tests and by `yq-tool models analyzer` while the receiver's own service is not there.
// Its calibration values are written to the receiver as a real service writes them. Given a
// board, every spectrum job first sets the board's averaging ("/par/spectr/n_aver") to its sample
// count, and a refusal fails the job's start.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ScreenModel/Receiver/IEnvironmentMeasurementService.h"

namespace SCREEN_MODEL {

struct MeasurementScript {
  bool gnssStarts = true;
  int gnssPolls = 2;  // polls of IsGnssMeasuring that report a running job
  bool spectrumStarts = true;
  bool snapshotStarts = true;
  int spectrumPolls = 2;
  // One entry per spectrum job: empty text is a good result, any other text the job's error.
  std::deque<std::wstring> spectrumResults{L""};
  bool internalAntenna = true;
  std::vector<double> calibration{0.5, -1.2, 0.0, 2.1, 1.0, -0.4};
  // Published as the latest results by every good spectrum job (either may stay empty).
  std::shared_ptr<WQRM::IFSpectrumSnapshot> spectrumSnapshot;
  std::shared_ptr<WQRM::GnssAnalysisSnapshot> gnssSnapshot;
};

class ScriptedMeasurementService : public IEnvironmentMeasurementService {
 public:
  explicit ScriptedMeasurementService(MeasurementScript script = {}, IReceiverLink* board = nullptr);

  void ResetJobs() override;
  bool StartGnssMeasurement(int samples, int elevationMask) override;
  bool IsGnssMeasuring() override;
  int GetGnssCollectedEpochs() override;
  int GetGnssRequestedEpochs() override;
  bool StartSpectrumMeasurement(int samples, const std::wstring& cableType, double cableLength) override;
  bool ReadSpectrumSnapshot() override;
  bool IsSpectrumMeasuring() override;
  double GetSpectrumProgress() override;
  bool GetSpectrumResultOk() override;
  std::wstring GetSpectrumErrorText() override;
  std::wstring BuildSummaryText(const std::wstring& title, const std::wstring& receiverName) override;
  bool HasSpectrumSnapshot() override;
  bool IsSnapshotOnInternalAntenna() override;
  bool GetCalibrationValues(std::vector<double>& values) override;
  bool WriteSpectrumCalibration(IReceiverLink& receiver, int kind, const std::vector<double>& values) override;

  // What the model asked for, in order ("gnss 20 10", "spectrum 10 RG174/U 0", "snapshot", "reset").
  std::shared_ptr<WQRM::IFSpectrumSnapshot> GetLastSpectrumSnapshot() override;
  std::shared_ptr<WQRM::GnssAnalysisSnapshot> GetLastGnssSnapshot() override;
  void ClearResults() override;

  std::vector<std::string> GetCalls();
  void SetSpectrumProgress(double percent);

 private:
  std::mutex lock_;
  MeasurementScript script_;
  IReceiverLink* board_;
  std::vector<std::string> calls_;
  bool gnssJob_ = false;
  int gnssRequested_ = 0, gnssPollsLeft_ = 0;
  bool spectrumJob_ = false;
  int spectrumPollsLeft_ = 0;
  double progress_ = 0;
  bool haveResult_ = false;
  std::wstring resultError_;
  bool haveSnapshot_ = false;
  int goodRuns_ = 0;
  std::shared_ptr<WQRM::IFSpectrumSnapshot> lastSpectrum_;
  std::shared_ptr<WQRM::GnssAnalysisSnapshot> lastGnss_;
};

}  // namespace SCREEN_MODEL
