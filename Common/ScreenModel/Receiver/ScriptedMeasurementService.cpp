/*
 * Plays GNSS and spectrum jobs from a script, where time passes only through polling: each
 * IsGnssMeasuring or IsSpectrumMeasuring call that finds a running job uses up one scripted poll.
 * The spectrum poll that finds none left ends the job, takes its result and, when that is good,
 * publishes the scripted snapshots. One mutex guards the job state, results and call log, so a
 * model may start, poll and read from different threads.
 */
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"

#include <cstdio>
#include <sstream>

#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {

ScriptedMeasurementService::ScriptedMeasurementService(MeasurementScript script, IReceiverLink* board)
    : script_(std::move(script)), board_(board) {}

// Only the jobs and the progress are cleared; the last result, the published snapshots and the
// count of good runs survive.
void ScriptedMeasurementService::ResetJobs() {
  std::lock_guard<std::mutex> guard(lock_);
  calls_.push_back("reset");
  gnssJob_ = false;
  spectrumJob_ = false;
  gnssRequested_ = gnssPollsLeft_ = spectrumPollsLeft_ = 0;
  progress_ = 0;
}

bool ScriptedMeasurementService::StartGnssMeasurement(int samples, int elevationMask) {
  std::lock_guard<std::mutex> guard(lock_);
  calls_.push_back("gnss " + std::to_string(samples) + " " + std::to_string(elevationMask));
  // The request is already logged at this point, so GetCalls shows refused starts too, and a
  // refusal leaves the state of an earlier job as it was.
  if (!script_.gnssStarts) return false;
  gnssJob_ = true;
  gnssRequested_ = samples;
  gnssPollsLeft_ = script_.gnssPolls;
  return true;
}

bool ScriptedMeasurementService::IsGnssMeasuring() {
  std::lock_guard<std::mutex> guard(lock_);
  // With two scripted polls the answers are true, true, false. The job flag stays set afterwards,
  // so the collected and requested counts remain readable until ResetJobs.
  if (!gnssJob_ || gnssPollsLeft_ <= 0) return false;
  --gnssPollsLeft_;
  return true;
}

int ScriptedMeasurementService::GetGnssCollectedEpochs() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!gnssJob_) return 0;
  // Covers a script without polls, where the division below would be by zero: such a job counts as
  // fully collected at once.
  if (script_.gnssPolls <= 0) return gnssRequested_;
  // Multiplying before dividing keeps the integer steps fine: 20 samples over 3 polls report 0, 6,
  // 13 and then 20.
  return gnssRequested_ * (script_.gnssPolls - gnssPollsLeft_) / script_.gnssPolls;
}

int ScriptedMeasurementService::GetGnssRequestedEpochs() {
  std::lock_guard<std::mutex> guard(lock_);
  return gnssJob_ ? gnssRequested_ : 0;
}

bool ScriptedMeasurementService::StartSpectrumMeasurement(int samples, const std::wstring& cableType,
                                                          double cableLength) {
  // Outside the lock: the board's answer may take its time-out.
  const bool boardTookIt = board_ == nullptr || board_->SetParameter("/par/spectr/n_aver", std::to_string(samples));
  std::lock_guard<std::mutex> guard(lock_);
  char length[32];
  std::snprintf(length, sizeof length, "%g", cableLength);
  calls_.push_back("spectrum " + std::to_string(samples) + " " + Util::WideToUtf8(cableType) + " " + length);
  if (!script_.spectrumStarts || !boardTookIt) return false;
  spectrumJob_ = true;
  spectrumPollsLeft_ = script_.spectrumPolls;
  progress_ = 0;
  // Hides the previous job's result and error text until this job ends; the published snapshots
  // stay available meanwhile.
  haveResult_ = false;
  return true;
}

bool ScriptedMeasurementService::ReadSpectrumSnapshot() {
  std::lock_guard<std::mutex> guard(lock_);
  calls_.push_back("snapshot");
  // A refused snapshot also ends the spectrum job, without taking a result from the script.
  if (!script_.snapshotStarts) spectrumJob_ = false;
  return script_.snapshotStarts;
}

bool ScriptedMeasurementService::IsSpectrumMeasuring() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!spectrumJob_) return false;
  if (spectrumPollsLeft_ > 0) {
    --spectrumPollsLeft_;
    // The poll is counted before the percentage is taken, so two scripted polls give 50 and then
    // 100, both while the job still reports running; the third call returns false.
    progress_ = script_.spectrumPolls > 0 ? 100.0 * (script_.spectrumPolls - spectrumPollsLeft_) / script_.spectrumPolls
                                          : 100.0;
    return true;
  }
  // The job ends: it takes the next result of the script (the last one stays for later jobs).
  spectrumJob_ = false;
  haveResult_ = true;
  // An empty result queue counts as a good result, the same as an entry with empty text.
  resultError_ = script_.spectrumResults.empty() ? std::wstring() : script_.spectrumResults.front();
  if (script_.spectrumResults.size() > 1) script_.spectrumResults.pop_front();
  // A job that ends in an error leaves the earlier snapshots and the run count untouched.
  if (resultError_.empty()) {
    haveSnapshot_ = true;
    ++goodRuns_;
    lastSpectrum_ = script_.spectrumSnapshot;
    lastGnss_ = script_.gnssSnapshot;
  }
  return false;
}

std::shared_ptr<WQRM::IFSpectrumSnapshot> ScriptedMeasurementService::GetLastSpectrumSnapshot() {
  std::lock_guard<std::mutex> guard(lock_);
  return lastSpectrum_;
}

std::shared_ptr<WQRM::GnssAnalysisSnapshot> ScriptedMeasurementService::GetLastGnssSnapshot() {
  std::lock_guard<std::mutex> guard(lock_);
  return lastGnss_;
}

void ScriptedMeasurementService::ClearResults() {
  std::lock_guard<std::mutex> guard(lock_);
  lastSpectrum_.reset();
  lastGnss_.reset();
}

double ScriptedMeasurementService::GetSpectrumProgress() {
  std::lock_guard<std::mutex> guard(lock_);
  return progress_;
}

void ScriptedMeasurementService::SetSpectrumProgress(double percent) {
  std::lock_guard<std::mutex> guard(lock_);
  progress_ = percent;
}

bool ScriptedMeasurementService::GetSpectrumResultOk() {
  std::lock_guard<std::mutex> guard(lock_);
  return haveResult_ && resultError_.empty();
}

std::wstring ScriptedMeasurementService::GetSpectrumErrorText() {
  std::lock_guard<std::mutex> guard(lock_);
  return haveResult_ ? resultError_ : std::wstring();
}

std::wstring ScriptedMeasurementService::BuildSummaryText(const std::wstring& title, const std::wstring& receiverName) {
  std::lock_guard<std::mutex> guard(lock_);
  if (goodRuns_ == 0) return title + L" " + receiverName + L": No data";
  return title + L" " + receiverName + L": " + (script_.internalAntenna ? L"Int, " : L"Ext, ") +
         std::to_wstring(goodRuns_) + L" spectrum run(s)";
}

bool ScriptedMeasurementService::HasSpectrumSnapshot() {
  std::lock_guard<std::mutex> guard(lock_);
  return haveSnapshot_;
}

bool ScriptedMeasurementService::IsSnapshotOnInternalAntenna() {
  std::lock_guard<std::mutex> guard(lock_);
  return script_.internalAntenna;
}

bool ScriptedMeasurementService::GetCalibrationValues(std::vector<double>& values) {
  std::lock_guard<std::mutex> guard(lock_);
  // On false the caller's vector keeps its contents.
  if (!haveSnapshot_ || script_.calibration.empty()) return false;
  values = script_.calibration;
  return true;
}

bool ScriptedMeasurementService::WriteSpectrumCalibration(IReceiverLink& receiver, int kind,
                                                          const std::vector<double>& values) {
  // Any other kind is refused before anything is sent. The lock is not taken because only the
  // arguments are used, so a slow board does not hold up polling threads.
  if (kind != 1 && kind != 2) return false;
  std::ostringstream text;
  text << '{';
  // The default calibration becomes {0.5,-1.2,0,2.1,1,-0.4}; an empty vector becomes {}.
  for (std::size_t i = 0; i < values.size(); ++i) text << (i ? "," : "") << values[i];
  text << '}';
  return receiver.SetParameter(kind == 1 ? "/par/spectr/calib" : "/par/spectr/calibext", text.str());
}

std::vector<std::string> ScriptedMeasurementService::GetCalls() {
  std::lock_guard<std::mutex> guard(lock_);
  return calls_;
}

}  // namespace SCREEN_MODEL
