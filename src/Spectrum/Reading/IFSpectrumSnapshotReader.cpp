/*
 * Takes one spectrum from the board in three stages. PrepareReading sets the averaging, subscribes
 * a new listener and turns the message output on; ReadSpectrumSnapshot fills a new snapshot with
 * the board's settings and starts the data; IsReading is then polled until the listener reports
 * the last sample or a stall. That last poll finishes the reading: it takes the samples from the
 * listener, which the message thread was filling, and adds axes, gains and mean values to the
 * snapshot.
 */
#include "Spectrum/Reading/IFSpectrumSnapshotReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "Core/Time/TimeSource.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "SpectrumModel/ReceiverParameterList.h"
#include "SpectrumModel/SpectrumCalibration.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Logging/Log.h"

namespace WQRM {
namespace {

constexpr int kBoardFormat = 2;
constexpr int kReplyOk = 1;
constexpr int kReplyFalse = 0;

MessageList SpectrumMessage() {
  MessageList list;
  list.Add(kBoardFormat, "sP", 0.1);
  return list;
}

// A reply that is not a decimal integer is the board's "no number".
int IntegerReply(const std::string& text) {
  // The whole text has to convert: "24" gives 24, while "24.5" or an empty reply gives 2147483647.
  int value = 0;
  if (!boost::conversion::try_lexical_convert(text, value)) return std::numeric_limits<int>::max();
  return value;
}

void LogStep(const char* text) {
  if (Util::IsLoggingEnabled()) Util::Log(text, true, Util::LogGnssReceiver);
}

}  // namespace

IFSpectrumSnapshotReader::IFSpectrumSnapshotReader(ReceiverModelPtr model,
                                                   std::shared_ptr<ISpectrumRadioStates> radios,
                                                   IFSpectrumListener::ClockMs clock)
    : model_(std::move(model)), radios_(std::move(radios)), clock_(std::move(clock)) {}

IFSpectrumSnapshotReader::~IFSpectrumSnapshotReader() { StopListening(); }

bool IFSpectrumSnapshotReader::Connected() const { return model_ && model_->IsConnected(); }

bool IFSpectrumSnapshotReader::PrepareReading() {
  if (!Connected()) return false;
  const std::string averages = std::to_string(averagesNumber_);
  if (model_->SetParameter("/par/spectr/n_aver", averages.c_str(), kTimeoutMs, nullptr) != kReplyOk) return false;
  // Data stays off until ReadSpectrumSnapshot has read the settings and started the listener's
  // count.
  model_->SetParameter("/par/spectr/data", "n", kTimeoutMs, nullptr);
  StartListening();
  SetSpectrumOutput(true);
  errorText_.clear();
  return true;
}

void IFSpectrumSnapshotReader::StartListening() {
  StopListening();
  // A new listener is inactive and ignores messages until StartSpectrumDataReading calls its
  // Start, so the output may be turned on before that.
  listener_ = std::make_shared<IFSpectrumListener>(clock_);
  if (model_) model_->Subscribe(listener_.get(), "BWX", "sP");
}

void IFSpectrumSnapshotReader::StopListening() {
  if (!listener_) return;
  // The model was given a raw pointer, so it has to let go of the listener before the reset can
  // free it. The destructor comes through here for the same reason.
  if (model_) model_->Unsubscribe(listener_.get());
  listener_.reset();
}

void IFSpectrumSnapshotReader::SetSpectrumOutput(bool on) {
  if (model_) MessageOutputCommand::Send(on, *model_, SpectrumMessage(), "");
}

// Needs the listener made by PrepareReading. The antenna input is read first because the
// calibration is chosen by it, and the ASIC frequency before the start because the expected sample
// count comes from it. Anti-jamming mode, time, radio states and calibration may be unavailable
// without ending the reading; a failure of the other steps ends it.
bool IFSpectrumSnapshotReader::ReadSpectrumSnapshot() {
  LogStep("IFSpectrumSnapshotReader::ReadSpectrumSnapshot");
  if (!listener_ || !Connected()) return false;
  snapshot_ = std::make_shared<IFSpectrumSnapshot>();
  snapshot_->SetCableType(cableType_);
  snapshot_->SetCableLength(cableLength_);
  if (!ReadAntennaInput() || !ReadAgcPercents()) return false;
  ReadAntiJammingMode();
  if (!ReadAsicFrequency()) return false;
  StorePosition();
  ReadRadioStates();
  UpdateInputCalibration();
  if (!ReadReceiverAverages()) return false;
  return StartSpectrumDataReading();
}

bool IFSpectrumSnapshotReader::ReadAntennaInput() {
  std::string value;
  if (!model_ || model_->GetParameter("/par/ant/curinp", &value, kTimeoutMs) != kReplyOk) return false;
  // Every value other than "int" counts as the external antenna, which also decides the
  // calibration and gains used later.
  snapshot_->SetInternalAntenna(value == "int");
  return true;
}

bool IFSpectrumSnapshotReader::ReadAgcPercents() {
  std::string value;
  if (!model_ || model_->GetParameter("/par/agc/percents", &value, kTimeoutMs) != kReplyOk) return false;
  snapshot_->SetAgcPercent(IntegerReply(value));
  return true;
}

bool IFSpectrumSnapshotReader::ReadAntiJammingMode() {
  std::string value;
  const bool read = model_ && model_->GetParameter("ajm/mode", &value, kTimeoutMs) == kReplyOk;
  // A failed read clears the flag, as "off" and "n" do; any other mode sets it.
  snapshot_->SetFlag(IFSpectrumSnapshot::AntiJamming, read && value != "off" && value != "n");
  return read;
}

bool IFSpectrumSnapshotReader::ReadAsicFrequency() {
  double frequency = 0;
  if (!model_ || !ReceiverParameters::GetAsicFrequency(model_, &frequency)) return false;
  // A frequency that is no number gives no sample count: the reading could never complete.
  if (std::isnan(frequency)) return false;
  snapshot_->SetAsicFrequency(frequency);
  return true;
}

void IFSpectrumSnapshotReader::StorePosition() {
  // Despite its name this is a date and time, the receiver's last one. It is stored even when
  // invalid; only the measurement time depends on the check.
  SYSTEMTIME position{};
  GetLastReceiverPosition(position);
  snapshot_->SetPosition(position);
  // Without a receiver epoch the time is unknown: no date rather than the invalid year's digits.
  if (!IsValidTime(position)) return;
  snapshot_->SetMeasurementTime(position.wYear, position.wMonth, position.wDay, position.wHour, position.wMinute);
}

void IFSpectrumSnapshotReader::ReadRadioStates() {
  const bool powered = radios_ && radios_->IsCommunicationBoardPowered();
  snapshot_->SetFlag(IFSpectrumSnapshot::PoweredDevice2, powered);
  // Null radio states count as unpowered. The module flags then stay as the new snapshot has them.
  if (!powered) return;
  std::string states;
  const bool board = radios_->ReadModuleStates(states);
  // If the module states cannot be read, every module counts as off.
  auto on = [&](int module) { return board && radios_->IsModuleOn(states, module); };
  const bool wireless = on(2);
  snapshot_->SetFlag(IFSpectrumSnapshot::Module2, wireless);
  snapshot_->SetFlag(IFSpectrumSnapshot::Module2Again, wireless);
  snapshot_->SetFlag(IFSpectrumSnapshot::Module0, on(0));
  snapshot_->SetFlag(IFSpectrumSnapshot::Module1, on(1));
}

bool IFSpectrumSnapshotReader::UpdateInputCalibration() {
  std::vector<double> values;
  const bool internal = snapshot_->IsInternalAntenna();
  // Set 1 belongs to the internal antenna, set 2 to the external one. After a failed read the gain
  // tables keep their values, and ReadAgcMean works with those.
  if (!ReadSpectrumCalibration(model_, internal ? 1 : 2, values)) return false;
  return gainTables_.UpdateInputGains(internal, values);
}

bool IFSpectrumSnapshotReader::ReadReceiverAverages() {
  std::string value;
  if (!model_ || model_->GetParameter("/par/spectr/n_aver", &value, kTimeoutMs) != kReplyOk) return false;
  // Takes the count the board reports, not the one requested, since the scan range is computed
  // from it.
  snapshot_->SetAveragesCount(IntegerReply(value));
  return true;
}

bool IFSpectrumSnapshotReader::StartSpectrumDataReading() {
  LogStep("IFSpectrumSnapshotReader::StartSpectrumDataReading");
  // Start must precede the "y" below: it makes the collection and begins accepting messages, and
  // samples arriving earlier would be dropped.
  listener_->Start(ExpectedSampleCount(snapshot_->GetAsicFrequency()));
  collecting_ = true;
  // Only a result of 0 is a failure. After any other result the reading goes on, and the
  // listener's stall time-out ends it if no samples follow.
  return model_->SetParameter("/par/spectr/data", "y", kTimeoutMs, nullptr) != kReplyFalse;
}

bool IFSpectrumSnapshotReader::IsReading() {
  // Once finished, a further poll answers from the finished snapshot: finishing again would find
  // the listener cleared and throw the snapshot away.
  if (!listener_ || !collecting_) return false;
  // False means either complete or stalled; ProcessSpectrumData tells them apart by checking the
  // collection.
  if (listener_->CheckProgress()) return true;
  FinishReading();
  return false;
}

double IFSpectrumSnapshotReader::GetProgress() const {
  if (!listener_) return 0.0;
  const int expected = listener_->GetExpectedCount();
  if (expected <= 0) return 0.0;
  // The received count is the last sample index plus one, so messages lost on the way do not hold
  // it back: index 99 of 400 expected samples gives 25. After the end the cleared listener gives
  // 0.
  return listener_->GetReceivedCount() * 100.0 / expected;
}

void IFSpectrumSnapshotReader::FinishReading() {
  collecting_ = false;
  SetSpectrumOutput(false);
  if (!ProcessSpectrumData()) {
    // Without a snapshot the finished reading cannot pass as valid.
    snapshot_.reset();
    return;
  }
  // Each read runs only if the one before it succeeded. A failure here keeps the snapshot, just
  // without the remaining values.
  if (ReadAgcMean() && ReadAgcRms()) ReadSpectrumMean();
}

bool IFSpectrumSnapshotReader::ProcessSpectrumData() {
  if (!listener_ || !snapshot_) return false;
  listener_->Deactivate();
  const SpectrumCollectionPtr collection = listener_->GetCollection();
  const int messages = listener_->GetMessageCount();
  // Clear waits for a message still being stored, and later ones find no collection, so the
  // samples taken above no longer change. The message count had to be read first because Clear
  // zeroes it.
  listener_->Clear();
  if (!collection) return false;
  const double asic = snapshot_->GetAsicFrequency();
  if (!IsCollectionComplete(collection, asic)) {
    errorText_ = L"data loss";
    return false;
  }
  SetFrequencyAxes(CountSamples(collection));
  for (auto& entry : *collection) {
    BandSpectrumResult::Range range;
    if (!snapshot_->GetFrequencyRange(entry.first, range) || !(range.first > range.second)) continue;
    // Measured high to low: the screens draw ascending frequency.
    entry.second.Reverse();
    // With a range of 1600 to 1550 the samples are reversed and the range becomes 1550 to 1600.
    // The scan range is swapped as well, 0 to 4 becoming 4 to 0, so that each sample keeps its
    // scan value.
    snapshot_->SetFrequencyRange(entry.first, {range.second, range.first});
    BandSpectrumResult::Range scan;
    if (snapshot_->GetScanRange(entry.first, scan)) snapshot_->SetScanRange(entry.first, {scan.second, scan.first});
  }
  snapshot_->SetSpectrumCollection(collection);
  const int expected = ExpectedSampleCount(asic);
  // Counts messages, not the last index, so losses show: 390 messages of 400 expected give 97.5.
  snapshot_->SetReceivedPercentage(expected > 0 ? messages * 100.0 / expected : 0.0);
  return true;
}

bool IFSpectrumSnapshotReader::SetFrequencyAxes(int points) {
  std::string stepText, resamplingText;
  std::vector<std::string> starts;
  if (model_->GetParameter("/par/spectr/frq_step", &stepText, kTimeoutMs) != kReplyOk) return false;
  if (model_->GetParameter("/par/spectr/resampl", &resamplingText, kTimeoutMs) != kReplyOk) return false;
  if (!ReadParameterList(model_, "/par/spectr/frq0", &starts)) return false;
  const double step = IntegerReply(stepText);
  const double resampling = IntegerReply(resamplingText);
  // Step and resampling are held as double, so large replies cannot overflow the product. Step
  // 1000, resampling 50 and 1000 points give a span of 50.
  const double span = step * resampling * points * 0.000001;
  // A long averaging (or the 2147483647 of a reply that is no number) takes the product beyond int.
  const float samplesAveraged = static_cast<float>(static_cast<double>(points) * snapshot_->GetAveragesCount());
  // 1000 points with 4 averages make 4000 averaged samples and a scan end of 4.
  const auto scanEnd = static_cast<float>(samplesAveraged * 0.001);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    // Entry k belongs to band k + 1, the numbering the listener gives its traces, so ranges and
    // samples meet under the same key.
    const auto band = static_cast<EFrequencyBand>(k + 1);
    const double start = StringToDouble(starts[k]);
    // A start may be negative: -1600 with a span of 50 gives 1600 to 1550, a falling range that
    // ProcessSpectrumData turns round. A start of 1600 gives 1600 to 1650 and stays as it is.
    snapshot_->SetFrequencyRange(band, {static_cast<float>(std::fabs(start)), static_cast<float>(std::fabs(start + span))});
    snapshot_->SetScanRange(band, {0.0f, scanEnd});
  }
  return true;
}

bool IFSpectrumSnapshotReader::ReadAgcMean() {
  std::vector<std::string> items;
  if (!ReadParameterList(model_, "/par/spectr/agc/mean", &items)) return false;
  const bool internal = snapshot_->IsInternalAntenna();
  for (std::size_t k = 0; k < items.size(); ++k) {
    const int bandNumber = static_cast<int>(k + 1);
    const auto band = static_cast<EFrequencyBand>(bandNumber);
    const double gain = gainTables_.GetInputGain(internal, bandNumber);
    const double loss = gainTables_.GetCableLoss(internal, bandNumber, cableType_, cableLength_);
    // The board's mean is halved here, so "40" counts as 20.
    const double agc = StringToDouble(items[k]) * 0.5;
    snapshot_->SetAntennaCorrection(band, gain);
    snapshot_->SetCableLoss(band, loss);
    snapshot_->SetAgcMean(band, agc);
    // What the cable lost and the input gain are added, the AGC mean is taken off: loss 2, gain 30
    // and AGC 20 give 12.
    snapshot_->SetInterferenceMagnitude(band, loss + gain - agc);
  }
  return true;
}

bool IFSpectrumSnapshotReader::ReadAgcRms() {
  std::vector<std::string> items;
  if (!ReadParameterList(model_, "/par/spectr/agc/rms", &items)) return false;
  // Unlike the AGC mean, these values are stored without halving.
  for (std::size_t k = 0; k < items.size(); ++k)
    snapshot_->SetAgcRms(static_cast<EFrequencyBand>(k + 1), StringToDouble(items[k]));
  return true;
}

bool IFSpectrumSnapshotReader::ReadSpectrumMean() {
  std::vector<std::string> items;
  if (!ReadParameterList(model_, "/par/spectr/mean", &items)) return false;
  // One value per band in band order; a shorter list leaves the remaining bands untouched.
  for (std::size_t k = 0; k < items.size(); ++k)
    snapshot_->SetSpectrumMean(static_cast<EFrequencyBand>(k + 1), StringToDouble(items[k]));
  return true;
}

}  // namespace WQRM
