#pragma once
// The receiver's side of an environment measurement: a GNSS run (signal levels against the
// expected ones) and an IF spectrum reading, started and polled by the analyzer, with the two
// latest results kept on the receiver so that every screen reads the same ones.

#include <memory>
#include <string>

#include "ReceiverServices/Analysis/GnssAnalysis.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "Spectrum/Reading/IFSpectrum.h"

namespace WQRM {

class WQReceiver;

class EnvironmentAnalysis {
 public:
  // The receiver outlives the analysis. Radio states for the spectrum's flags are optional.
  explicit EnvironmentAnalysis(WQReceiver& receiver, std::shared_ptr<ISpectrumRadioStates> radios = {});

  bool StartGnssAnalysis(int epochs, int elevationMask);
  // True while the run goes on; publishes its snapshot (partial too), none after a missed target.
  bool PollGnssAnalysis();
  int GetGnssEpochCount() const;

  bool StartSpectrumAnalysis(int samplesCount, const std::wstring& cableType, double cableLength);
  bool ReadSpectrumSnapshot();
  // True while the reading goes on; then publishes the snapshot when it is valid.
  bool PollSpectrumAnalysis();
  double GetSpectrumProgress() const;
  bool IsSpectrumValid();
  std::wstring GetSpectrumErrorText() const;

  std::shared_ptr<IFSpectrumSnapshot> GetLastSpectrumSnapshot() const;
  std::shared_ptr<GnssAnalysisSnapshot> GetLastGnssSnapshot() const;
  void ClearResults();
  // "Int, 10, 10°, 35%, 24, I- U- C+ B- W- G-, 2012-03-05 09:07, "Roof" (Base 1)"; "No data"
  // without results.
  std::wstring Describe(const std::wstring& title, const std::wstring& receiverName) const;

  // The spectrum driver's clock and poll sleeper (tests).
  void SetSpectrumClock(IFSpectrumListener::ClockMs clock) { clock_ = std::move(clock); }
  std::shared_ptr<IFSpectrum> GetSpectrum() const { return spectrum_; }

 private:
  void SetLastSpectrumSnapshot(std::shared_ptr<IFSpectrumSnapshot> snapshot);
  void SetLastGnssSnapshot(std::shared_ptr<GnssAnalysisSnapshot> snapshot);

  std::shared_ptr<GnssAnalysis> gnss_;
  std::shared_ptr<IFSpectrum> spectrum_;
  WQReceiver& receiver_;
  std::shared_ptr<ISpectrumRadioStates> radios_;
  IFSpectrumListener::ClockMs clock_;
};

}  // namespace WQRM
