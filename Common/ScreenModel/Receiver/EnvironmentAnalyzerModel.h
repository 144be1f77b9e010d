#pragma once
// The environment analyzer: a measurement of repeated runs, each an optional GNSS measurement
// followed by an IF-spectrum measurement, with the receiver switched through the parameter
// combinations of the run cycle between runs. The screens own the timers and call `Step` once a
// second; the model keeps the state between ticks and builds the texts. The measurement work is
// the environment measurement service's; the model only polls it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Receiver/IEnvironmentMeasurementService.h"
#include "ScreenModel/Receiver/SpectrumRunParameterCycle.h"

namespace SCREEN_MODEL {

class IReceiverLink;

using MeasurementServiceFactory = std::function<std::shared_ptr<IEnvironmentMeasurementService>(IReceiverLink&)>;
// The service the models create on first use, for the device manager's receiver. The program
// installs both once the device manager has made the receiver, before any screen can ask for the
// analyzer, and removes them only after the model storage is gone; a model is never asked
// without the factory. Without an installed receiver the device manager's is asked at each call.
void SetEnvironmentMeasurementServiceFactory(MeasurementServiceFactory factory);
void SetEnvironmentAnalyzerReceiver(std::shared_ptr<IReceiverLink> receiver);

class EnvironmentAnalyzerModel : public BaseScreenModel {
 public:
  enum Phase : int { kStartGnss = 1, kGnssRunning = 2, kStartSpectrum = 3, kSpectrumRunning = 4 };
  static constexpr int kSpectrumAttempts = 3;

  EnvironmentAnalyzerModel();
  ~EnvironmentAnalyzerModel() override;

  IEnvironmentMeasurementService* GetMeasurementService();
  // The service of the program-wide model is made once; the screen tests give it theirs.
  void ReplaceMeasurementService(std::shared_ptr<IEnvironmentMeasurementService> service) {
    measurementService_ = std::move(service);
  }

  void StartMeasurement(bool spectrumOnly);
  void StopMeasurement();
  bool BeginRun();
  void Step();
  bool IsRunActive() const { return parameterCycle_->running; }
  bool GetLastRunOk() const { return parameterCycle_->lastRunOk; }
  bool HasMoreRuns() const;
  // Milliseconds until the next run should begin; 10000 inside a pass over the parameter sets.
  std::uint32_t GetTimeToNextRun() const;
  bool IsMeasuring() const { return measuring_.load() != 0; }

  bool IsGnssMeasuring();
  bool IsSpectrumMeasuring();
  bool GetSpectrumResultOk();
  std::wstring GetSpectrumErrorText();

  std::wstring GetProgressText();
  std::wstring GetResultSummary();
  // The status line of an idle analyzer: the one-line description of the latest results.
  std::wstring GetIdleText() { return GetResultSummary(); }
  // The latest results of the service; empty without a result.
  std::shared_ptr<WQRM::IFSpectrumSnapshot> GetLastSpectrumSnapshot();
  std::shared_ptr<WQRM::GnssAnalysisSnapshot> GetLastGnssSnapshot();
  // A run the screen begins after its countdown: the latest results are dropped first so that
  // the table shows only what this run measures.
  void BeginScreenRun();
  bool ApplySpectrumCalibration();

  void Configure(bool spectrumOnly);
  void SaveAntennaParameters();

  int GetPhase() const { return phase_; }
  int GetSpectrumAttempts() const { return spectrumAttempts_; }
  const std::wstring& GetErrorText() const { return errorText_; }
  SpectrumRunParameterCycle& GetParameterCycle() { return *parameterCycle_; }

  // Set by the survey stop that switches to the analyzer screen; that screen clears it.
  bool startOnOpen = false;

 private:
  bool StartSpectrum();
  void CheckMeasurementComplete();
  // Puts the receiver's values back and ends the measurement.
  void EndMeasurement();

  std::shared_ptr<IReceiverLink> serviceReceiver_;
  std::shared_ptr<IEnvironmentMeasurementService> measurementService_;
  std::atomic<int> measuring_{0};
  int phase_ = 0;
  std::unique_ptr<SpectrumRunParameterCycle> parameterCycle_;
  int spectrumAttempts_ = 0;
  std::wstring errorText_;
};

}  // namespace SCREEN_MODEL
