/*
 * Advances a repeated measurement as a small state machine over a measurement service that does
 * the receiver work. `StartMeasurement` prepares the parameter cycle, `BeginRun` chooses the first
 * phase, and `Step` moves at most one phase per call: GNSS start, GNSS wait, spectrum start,
 * spectrum wait. The cycle object holds the run and pass counts shared by stepping, scheduling and
 * completion. The service is created on first use from the installed factory. However a
 * measurement ends, it goes through `EndMeasurement`, which restores the receiver's values before
 * the measuring flag drops.
 */
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"

#include <cmath>
#include <mutex>

#include <boost/format.hpp>

#include "Core/Controllers/GnssControllers.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenModel/Receiver/BoolSetting.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "Utils/Time/Clock.h"

namespace SCREEN_MODEL {

namespace {

const char* const kHowMany = "Stng/Gnss/Spectrum/SpectrumHowMany";
// Minutes from the start of one run to the start of the next; `GetTimeToNextRun` multiplies it by
// 60000.
const char* const kHowOften = "Stng/Gnss/Spectrum/SpectrumHowOften";
const char* const kSamples = "Stng/Gnss/Spectrum/SamplesNumber";
const char* const kElevationMask = "Stng/Gnss/elevation_mask";
const char* const kHoldSatellites = "Stng/Temporary/Gnss/HoldSatellites";
const char* const kCableType = "Stng/Antenna/CableType";
const char* const kCableLength = "Stng/Antenna/CableLength";
const char* const kIntExtAnt = "Stng/Gnss/Spectrum/Combinations/IntExtAnt";
const char* const kIbir = "Stng/Gnss/Spectrum/Combinations/IBIR";
// This and `kBlocking` are receiver parameter names, not setting ids: they go into the cycle's
// sets and saved values and are not passed to the settings accessors.
const char* const kAntennaInput = "/par/ant/inp";
const char* const kBlocking = "ajm/mode";
constexpr std::uint32_t kInsidePassMs = 10000;
// Takes the place of the samples setting when only the spectrum is measured.
constexpr int kSpectrumOnlySamples = 10;

// One mutex guards both installed slots. It is not recursive, so no function may call another one
// that locks it while holding it. Function-local statics are built on first use, whatever the
// order of static initialisation.
std::mutex& FactoryLock() {
  static std::mutex lock;
  return lock;
}
MeasurementServiceFactory& InstalledFactory() {
  static MeasurementServiceFactory factory;
  return factory;
}
std::shared_ptr<IReceiverLink>& InstalledReceiver() {
  static std::shared_ptr<IReceiverLink> receiver;
  return receiver;
}

// The device manager's receiver, as the program installed it.
std::shared_ptr<IReceiverLink> Receiver() {
  {
    std::lock_guard<std::mutex> guard(FactoryLock());
    // The handle is copied while the lock is held; the fallback below runs after the lock is
    // released.
    if (InstalledReceiver()) return InstalledReceiver();
  }
  return DeviceManagerReceiverLink();
}

void WriteBool(const char* id, bool value) { WriteBoolSetting(id, value); }

}  // namespace

// Affects only services made later: a model that already has its service keeps it.
void SetEnvironmentMeasurementServiceFactory(MeasurementServiceFactory factory) {
  std::lock_guard<std::mutex> guard(FactoryLock());
  InstalledFactory() = std::move(factory);
}

// An empty handle brings back the device manager's receiver. A model with a service still holds
// the receiver in `serviceReceiver_`, while calibration writes look the receiver up anew.
void SetEnvironmentAnalyzerReceiver(std::shared_ptr<IReceiverLink> receiver) {
  std::lock_guard<std::mutex> guard(FactoryLock());
  InstalledReceiver() = std::move(receiver);
}

EnvironmentAnalyzerModel::EnvironmentAnalyzerModel() {
  parameterCycle_ = std::make_unique<SpectrumRunParameterCycle>();
}

EnvironmentAnalyzerModel::~EnvironmentAnalyzerModel() = default;

IEnvironmentMeasurementService* EnvironmentAnalyzerModel::GetMeasurementService() {
  if (!measurementService_) {
    MeasurementServiceFactory factory;
    {
      // The inner scope must close before `Receiver()`, which locks the same mutex. Copying the
      // factory also lets it run without the lock.
      std::lock_guard<std::mutex> guard(FactoryLock());
      factory = InstalledFactory();
    }
    // The service keeps the receiver it was made for.
    serviceReceiver_ = Receiver();
    // The factory gets a plain reference, so `serviceReceiver_` keeps the receiver alive. It is
    // declared before `measurementService_`, and members are destroyed in reverse order, so this
    // model's handle to the service goes first.
    if (factory) measurementService_ = factory(*serviceReceiver_);
  }
  return measurementService_.get();
}

void EnvironmentAnalyzerModel::Configure(bool spectrumOnly) {
  SpectrumRunParameterCycle& cycle = *parameterCycle_;
  cycle.lastRunOk = false;
  cycle.runStartMs = 0;
  cycle.completedPasses = 0;
  cycle.running = false;
  cycle.cycling = false;
  cycle.currentSet = 0;
  cycle.spectrumOnly = spectrumOnly;
  cycle.parameterSets.clear();
  // A measurement that saves no receiver values must not put back those of an earlier one: the
  // user may have changed them on the receiver since.
  cycle.savedParameters.clear();
  // A spectrum-only measurement leaves both the sets and the saved values empty, so it has no
  // combinations to switch through.
  if (spectrumOnly) return;
  cycle.RecordTest();
  const bool antenna = Settings::GetValueBoolById(kIntExtAnt);
  const bool blocking = Settings::GetValueBoolById(kIbir);
  if (!antenna && !blocking) return;
  // Saved only when combinations will be used, and before any set exists, so the values are those
  // from before the first switch.
  SaveAntennaParameters();
  // Both options give four sets in the order int/on, int/off, ext/on, ext/off: the antenna is the
  // outer loop and changes once per pass. One option alone gives two sets.
  if (antenna && blocking) {
    for (const char* input : {"int", "ext"})
      for (const char* mode : {"on", "off"}) cycle.parameterSets.push_back({{kAntennaInput, input}, {kBlocking, mode}});
  } else if (antenna) {
    for (const char* input : {"int", "ext"}) cycle.parameterSets.push_back({{kAntennaInput, input}});
  } else {
    for (const char* mode : {"on", "off"}) cycle.parameterSets.push_back({{kBlocking, mode}});
  }
}

void EnvironmentAnalyzerModel::SaveAntennaParameters() {
  parameterCycle_->savedParameters.clear();
  parameterCycle_->SaveParameter(kBlocking);
  parameterCycle_->SaveParameter(kAntennaInput);
}

// Begins no run; the caller does that with `BeginRun`. The flag is raised last, so a thread that
// sees `IsMeasuring` true also sees the configured cycle.
void EnvironmentAnalyzerModel::StartMeasurement(bool spectrumOnly) {
  Configure(spectrumOnly);
  measuring_.exchange(1);
}

void EnvironmentAnalyzerModel::EndMeasurement() {
  // Runs while `IsMeasuring` still answers true, so the measurement does not look finished before
  // the restore has returned.
  parameterCycle_->RestoreParameters();
  // The satellite hold set by a GNSS measurement stays until the user releases it on the
  // satellite screens, so the list the measurement saw can still be read after it.
  measuring_.exchange(0);
}

void EnvironmentAnalyzerModel::StopMeasurement() { EndMeasurement(); }

// Needs `Configure` first, since `spectrumOnly` decides whether the GNSS phases are skipped. The
// attempt count starts at zero for each run, so retries do not carry over.
bool EnvironmentAnalyzerModel::BeginRun() {
  GetMeasurementService()->ResetJobs();
  parameterCycle_->StartRun();
  phase_ = parameterCycle_->spectrumOnly ? kStartSpectrum : kStartGnss;
  spectrumAttempts_ = 0;
  return true;
}

// The setting is read at each call, so a change during a measurement counts at once. With 3 passes
// asked for, 2 completed answers true and 3 answers false.
bool EnvironmentAnalyzerModel::HasMoreRuns() const {
  return parameterCycle_->completedPasses < Settings::GetValue<int>(kHowMany);
}

std::uint32_t EnvironmentAnalyzerModel::GetTimeToNextRun() const {
  if (parameterCycle_->cycling) return kInsidePassMs;
  const std::int64_t minutes = Settings::GetValue<int>(kHowOften);
  // The millisecond counter wraps every 49.7 days: the difference is taken in 32 bits and read
  // as signed, so a run due just after the wrap is not 49 days away.
  const std::uint32_t due =
      static_cast<std::uint32_t>(parameterCycle_->runStartMs + static_cast<std::uint64_t>(minutes * 60000));
  // With `due` at 0x00000100 and the clock at 0xFFFFFF00, the 32-bit difference is 0x200, so 512
  // ms are left. A run already overdue gives a negative value and is answered as 0.
  const std::int32_t left = static_cast<std::int32_t>(due - static_cast<std::uint32_t>(Util::GetTimeMs()));
  return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

bool EnvironmentAnalyzerModel::IsGnssMeasuring() { return GetMeasurementService()->IsGnssMeasuring(); }

bool EnvironmentAnalyzerModel::IsSpectrumMeasuring() { return GetMeasurementService()->IsSpectrumMeasuring(); }

bool EnvironmentAnalyzerModel::GetSpectrumResultOk() { return GetMeasurementService()->GetSpectrumResultOk(); }

std::wstring EnvironmentAnalyzerModel::GetSpectrumErrorText() {
  return GetMeasurementService()->GetSpectrumErrorText();
}

// Spectrum-only measurements use the fixed sample count and a cable length of 0, the others the
// settings. The snapshot read is requested only after the start succeeded, and both must succeed.
bool EnvironmentAnalyzerModel::StartSpectrum() {
  IEnvironmentMeasurementService* service = GetMeasurementService();
  const std::wstring cableType = Settings::GetValueTextById(kCableType);
  bool started = false;
  if (parameterCycle_->spectrumOnly)
    started = service->StartSpectrumMeasurement(kSpectrumOnlySamples, cableType, 0.0);
  else
    started = service->StartSpectrumMeasurement(Settings::GetValue<int>(kSamples), cableType,
                                                Settings::GetValue<double>(kCableLength));
  return started && service->ReadSpectrumSnapshot();
}

// The opposite test to `HasMoreRuns`. `Step` calls it after `FinishRun`, so that the count
// includes the run just ended.
void EnvironmentAnalyzerModel::CheckMeasurementComplete() {
  if (parameterCycle_->completedPasses >= Settings::GetValue<int>(kHowMany)) EndMeasurement();
}

// Does not wait for a job to end: a running job is polled once and the call returns. `phase_` is
// not reset when a run finishes; `BeginRun` sets it for the next one.
void EnvironmentAnalyzerModel::Step() {
  switch (phase_) {
    case kStartGnss: {
      if (!GetMeasurementService()->StartGnssMeasurement(Settings::GetValue<int>(kSamples),
                                                         Settings::GetValue<int>(kElevationMask))) {
        parameterCycle_->FinishRun(false);
        return;
      }
      // The satellites are held only once the GNSS job has really started.
      WriteBool(kHoldSatellites, true);
      phase_ = kGnssRunning;
      return;
    }
    case kGnssRunning:
      // The end of the job alone moves the run on; the spectrum is started by the next call.
      if (!IsGnssMeasuring()) phase_ = kStartSpectrum;
      return;
    case kStartSpectrum:
      ++spectrumAttempts_;
      // A refused start ends the run without a retry. Retries are for measurements that ran and
      // gave a bad result.
      if (!StartSpectrum()) {
        parameterCycle_->FinishRun(false);
        return;
      }
      phase_ = kSpectrumRunning;
      return;
    case kSpectrumRunning:
      if (IsSpectrumMeasuring()) return;
      if (GetSpectrumResultOk()) {
        errorText_.clear();
        parameterCycle_->FinishRun(true);
        CheckMeasurementComplete();
        return;
      }
      // Kept through the retries so that the progress text can show it; the next good spectrum
      // clears it.
      errorText_ = GetSpectrumErrorText();
      // The count went up at the start, so bad results at counts 1 and 2 lead to another start and
      // the third fails the run.
      if (spectrumAttempts_ < kSpectrumAttempts) {
        phase_ = kStartSpectrum;
        return;
      }
      parameterCycle_->FinishRun(false);
      CheckMeasurementComplete();
      return;
    // Reached with the initial phase 0, when `Step` is called before any `BeginRun`: the whole
    // measurement is ended, not just the run.
    default:
      parameterCycle_->FinishRun(false);
      EndMeasurement();
      return;
  }
}

std::wstring EnvironmentAnalyzerModel::GetProgressText() {
  std::wstring text;
  IEnvironmentMeasurementService* service = GetMeasurementService();
  switch (phase_) {
    case kStartGnss: text = L"Preparing GNSS measurement..."; break;
    case kGnssRunning:
      text = (boost::wformat(L"GNSS Measurement %1%/%2%") % service->GetGnssCollectedEpochs() %
              service->GetGnssRequestedEpochs())
                 .str();
      break;
    case kStartSpectrum: text = L"Preparing Spectrum measurement..."; break;
    case kSpectrumRunning: {
      const double progress = service->GetSpectrumProgress();
      // Rounds halves up, so 41.5 shows as 42 and 41.4 as 41. In the format, `%1%` is the value
      // and the following `%%` prints one percent sign.
      text = (boost::wformat(L"Spectrum Measurement %1%%%") % static_cast<long long>(std::floor(progress + 0.5))).str();
      break;
    }
    default: break;
  }
  if (!errorText_.empty()) text += L" (err: " + errorText_ + L")";
  return text;
}

std::wstring EnvironmentAnalyzerModel::GetResultSummary() {
  return GetMeasurementService()->BuildSummaryText(Settings::GetValueTextById("Stng/Gnss/Spectrum/Title"),
                                                   Settings::GetValueTextById("Stng/Gnss/ReceiverName"));
}

std::shared_ptr<WQRM::IFSpectrumSnapshot> EnvironmentAnalyzerModel::GetLastSpectrumSnapshot() {
  return GetMeasurementService()->GetLastSpectrumSnapshot();
}

std::shared_ptr<WQRM::GnssAnalysisSnapshot> EnvironmentAnalyzerModel::GetLastGnssSnapshot() {
  return GetMeasurementService()->GetLastGnssSnapshot();
}

void EnvironmentAnalyzerModel::BeginScreenRun() {
  GetMeasurementService()->ClearResults();
  BeginRun();
}

bool EnvironmentAnalyzerModel::ApplySpectrumCalibration() {
  IEnvironmentMeasurementService* service = GetMeasurementService();
  if (!service->HasSpectrumSnapshot()) return false;
  std::vector<double> values;
  if (!service->GetCalibrationValues(values)) return false;
  const int kind = service->IsSnapshotOnInternalAntenna() ? 1 : 2;
  // The receiver is written first, so a failed write leaves the settings as they were. Kind 1 is
  // the internal antenna, 2 the external.
  if (!service->WriteSpectrumCalibration(*Receiver(), kind, values)) return false;
  // The receiver holds the values already; the settings' own mappers would send them again.
  WriteAntennaCalibrationSettings(kind, values, Settings::kStoreWithoutMapping);
  return true;
}

}  // namespace SCREEN_MODEL
