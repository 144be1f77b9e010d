#pragma once
// What the environment analyzer needs of the receiver's environment measurement service: the
// GNSS and spectrum jobs of one run, their progress and results, the summary text and the
// spectrum calibration. The analyzer only polls; the service does its receiver work on its own
// threads.

#include <memory>
#include <string>
#include <vector>

namespace WQRM {
class IFSpectrumSnapshot;
struct GnssAnalysisSnapshot;
}  // namespace WQRM

namespace SCREEN_MODEL {

class IReceiverLink;

class IEnvironmentMeasurementService {
 public:
  virtual ~IEnvironmentMeasurementService() = default;

  // Drops the jobs of the previous run.
  virtual void ResetJobs() = 0;
  // Starts collecting `samples` epochs above the elevation mask.
  virtual bool StartGnssMeasurement(int samples, int elevationMask) = 0;
  virtual bool IsGnssMeasuring() = 0;
  // Epochs collected and asked for; both 0 without a GNSS job.
  virtual int GetGnssCollectedEpochs() = 0;
  virtual int GetGnssRequestedEpochs() = 0;

  virtual bool StartSpectrumMeasurement(int samples, const std::wstring& cableType, double cableLength) = 0;
  // Starts reading the IF spectrum snapshot.
  virtual bool ReadSpectrumSnapshot() = 0;
  virtual bool IsSpectrumMeasuring() = 0;
  // Percent.
  virtual double GetSpectrumProgress() = 0;
  virtual bool GetSpectrumResultOk() = 0;
  virtual std::wstring GetSpectrumErrorText() = 0;

  virtual std::wstring BuildSummaryText(const std::wstring& title, const std::wstring& receiverName) = 0;

  // The current snapshot's calibration: false without a snapshot or when it has no values.
  virtual bool HasSpectrumSnapshot() = 0;
  virtual bool IsSnapshotOnInternalAntenna() = 0;
  virtual bool GetCalibrationValues(std::vector<double>& values) = 0;
  // Kind 1 writes "/par/spectr/calib", kind 2 "/par/spectr/calibext".
  virtual bool WriteSpectrumCalibration(IReceiverLink& receiver, int kind, const std::vector<double>& values) = 0;

  // The latest results the screens show; either may be empty. A service that keeps none answers
  // empty handles.
  virtual std::shared_ptr<WQRM::IFSpectrumSnapshot> GetLastSpectrumSnapshot() { return {}; }
  virtual std::shared_ptr<WQRM::GnssAnalysisSnapshot> GetLastGnssSnapshot() { return {}; }
  // Forgets both latest results (a new run starts from an empty table).
  virtual void ClearResults() {}
};

}  // namespace SCREEN_MODEL
