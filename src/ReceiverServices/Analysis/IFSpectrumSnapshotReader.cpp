/*
 * Fills one snapshot with the conditions of a measurement, asking the receiver for parameters one
 * at a time, then brackets the data reading with a subscribed listener and the message output. A
 * parameter read counts as successful only when the model answers 1. Without a model the reads
 * fail and the listening steps skip the receiver.
 */
#include "ReceiverServices/Analysis/IFSpectrumSnapshotReader.h"

#include <boost/lexical_cast.hpp>

#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverParameters.h"

namespace WQRM {
namespace {

constexpr int kBoardFormat = 2;

MessageList SpectrumMessage() {
  MessageList list;
  list.Add(kBoardFormat, "sP", 0.1);
  return list;
}

}  // namespace

IFSpectrumSnapshotReader::IFSpectrumSnapshotReader(ReceiverModelPtr model, SpectrumDeviceState devices)
    : model_(std::move(model)), devices_(std::move(devices)) {}

// The model was handed a raw listener pointer, so the subscription must end before the listener
// goes.
IFSpectrumSnapshotReader::~IFSpectrumSnapshotReader() { StopListening(); }

void IFSpectrumSnapshotReader::SetCalibration(CalibrationReader reader, CalibrationApplier applier) {
  readCalibration_ = std::move(reader);
  applyCalibration_ = std::move(applier);
}

bool IFSpectrumSnapshotReader::ReadSnapshotConditions() {
  snapshot_.name = GetName();
  snapshot_.frequency = frequency_;
  if (!ReadAntennaInput()) return false;
  // The result is ignored on purpose of flow: a failed read clears the flag and the measurement
  // goes on, whereas a failed antenna or frequency read ends it.
  ReadAntiJammingMode();
  if (!ReadAsicFrequency()) return false;
  ReadBoardFlags();
  // Must follow the antenna read, which decides the calibration kind. Its failure does not stop
  // the measurement either.
  ApplyCalibration();
  return ReadAveraging();
}

bool IFSpectrumSnapshotReader::ReadAntennaInput() {
  std::string value;
  if (!model_ || model_->GetParameter("/par/ant/curinp", &value, kTimeoutMs) != 1) return false;
  // Any reply other than "int" counts as external.
  snapshot_.internalAntenna = value == "int";
  return true;
}

bool IFSpectrumSnapshotReader::ReadAntiJammingMode() {
  std::string value;
  if (!model_ || model_->GetParameter("ajm/mode", &value, kTimeoutMs) != 1) {
    snapshot_.SetFlag(IFSpectrumSnapshot::AntiJamming, false);
    return false;
  }
  // Both "off" and "n" mean disabled; any other reply, even an empty one, sets the flag.
  snapshot_.SetFlag(IFSpectrumSnapshot::AntiJamming, value != "off" && value != "n");
  return true;
}

bool IFSpectrumSnapshotReader::ReadAsicFrequency() {
  return model_ && ReceiverParameters::GetAsicFrequency(model_, &snapshot_.asicFrequency);
}

void IFSpectrumSnapshotReader::ReadBoardFlags() {
  // An empty function would throw when called, so it is tested first and reads as "off".
  const bool powered = devices_.isPowered && devices_.isPowered(2);
  snapshot_.SetFlag(IFSpectrumSnapshot::PoweredDevice2, powered);
  if (!powered) return;
  auto module = [this](int number) { return devices_.hasModule && devices_.hasModule(number); };
  snapshot_.SetFlag(IFSpectrumSnapshot::Module2, module(2));
  snapshot_.SetFlag(IFSpectrumSnapshot::Module2Again, module(2));
  snapshot_.SetFlag(IFSpectrumSnapshot::Module1, module(1));
  snapshot_.SetFlag(IFSpectrumSnapshot::Module0, module(0));
}

bool IFSpectrumSnapshotReader::ApplyCalibration() {
  std::vector<double> values;
  const int kind = snapshot_.internalAntenna ? 1 : 2;
  if (!model_ || !readCalibration_ || !readCalibration_(*model_, kind, values)) return false;
  return applyCalibration_ && applyCalibration_(values, snapshot_.internalAntenna);
}

bool IFSpectrumSnapshotReader::ReadAveraging() {
  std::string value;
  if (!model_ || model_->GetParameter("/par/spectr/n_aver", &value, kTimeoutMs) != 1) return false;
  // A reply that is not a whole number is no count.
  int count = 0;
  // The whole reply must convert: "16" gives 16, while "16 " or "abc" fails and leaves the earlier
  // count in place.
  if (!boost::conversion::try_lexical_convert(value, count)) return false;
  snapshot_.averagingCount = count;
  return true;
}

void IFSpectrumSnapshotReader::StartDataReading() {
  if (model_) model_->SetParameter("/par/spectr/data", "n", kTimeoutMs, nullptr);
  // Listening starts before the output is switched on, so the first messages find a subscriber;
  // StopDataReading undoes the two in reverse order.
  StartListening();
  SwitchSpectrumOutput(true);
}

void IFSpectrumSnapshotReader::StopDataReading() {
  SwitchSpectrumOutput(false);
  StopListening();
}

void IFSpectrumSnapshotReader::StartListening() {
  // Drops an earlier subscription first, so a repeated start leaves one listener with its counts
  // at zero.
  StopListening();
  listener_ = std::make_shared<IFSpectrumListener>();
  if (model_) model_->Subscribe(listener_.get(), "BWX", "sP");
}

void IFSpectrumSnapshotReader::StopListening() {
  if (!listener_) return;
  if (model_) model_->Unsubscribe(listener_.get());
  listener_.reset();
}

bool IFSpectrumSnapshotReader::SwitchSpectrumOutput(bool on) {
  return model_ && MessageOutputCommand::Send(on, *model_, SpectrumMessage(), "") == 1;
}

double IFSpectrumSnapshotReader::GetProgress() {
  if (!listener_) return 0.0;
  const int expected = listener_->GetExpectedCount();
  if (expected <= 0) return 0.0;
  // 25 of 200 gives 12.5. There is no upper limit: more messages than expected give over 100.
  return listener_->GetReceivedCount() * 100.0 / expected;
}

}  // namespace WQRM
