#include "ReceiverServices/Recording/DataRecorder.h"

#include "GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Recording/GnssDataRecorderDisk.h"
#include "ReceiverServices/Recording/GnssDataRecorderMem.h"

namespace WQRM {

DataRecorder::DataRecorder(ModelSource models, RtkMultiEngine* engines, std::function<std::int64_t()> nowMs)
    : models_(std::move(models)), engines_(engines), nowMs_(std::move(nowMs)) {}

DataRecorder::DataRecorder(WQReceiver& receiver)
    : DataRecorder([&receiver](int port) { return receiver.GetReceiverModel(port); }, &receiver.GetRtkMultiEngine()) {}

DataRecorder::~DataRecorder() = default;

std::shared_ptr<GnssDataRecorderBase> DataRecorder::GetRecorder(int kind) {
  const auto found = recorders_.find(kind);
  if (found != recorders_.end()) return found->second;
  if (kind != ReceiverMemory && kind != ControllerDisk) return nullptr;
  ReceiverModelPtr command = models_ ? models_(Command) : nullptr;
  ReceiverModelPtr data = models_ ? models_(kind == ReceiverMemory ? Command : RawData) : nullptr;
  std::shared_ptr<GnssDataRecorderBase> recorder;
  if (kind == ReceiverMemory)
    recorder = std::make_shared<GnssDataRecorderMem>(data, command);
  else
    recorder = std::make_shared<GnssDataRecorderDisk>(data, command, nowMs_);
  recorders_[kind] = recorder;
  return recorder;
}

bool DataRecorder::StartDataRecording(const std::wstring& name, bool useCurrentMessages, double period,
                                      int rotationPeriod, const std::vector<std::string>& eventTexts, int kind) {
  const std::shared_ptr<GnssDataRecorderBase> recorder = GetRecorder(kind);
  if (!recorder) return false;
  const bool started = recorder->Start(name, useCurrentMessages, period, rotationPeriod, eventTexts);
  if (started)
    periods_[kind] = period;
  else
    periods_.erase(kind);
  return started;
}

void DataRecorder::StopDataRecording(int kind) {
  const std::shared_ptr<GnssDataRecorderBase> recorder = GetRecorder(kind);
  if (!recorder) return;
  recorder->Stop();
  recorders_.erase(kind);
  periods_.erase(kind);
}

std::int32_t DataRecorder::GetFileSize(int kind) {
  const std::shared_ptr<GnssDataRecorderBase> recorder = GetRecorder(kind);
  return recorder ? recorder->GetFileSize() : GnssDataRecorderBase::kNoValue;
}

std::int32_t DataRecorder::GetEpochCount(int kind) {
  const std::shared_ptr<GnssDataRecorderBase> recorder = GetRecorder(kind);
  return recorder ? recorder->GetEpochCount() : GnssDataRecorderBase::kNoValue;
}

double DataRecorder::GetRecordingPeriod(int kind) const {
  const auto found = periods_.find(kind);
  return found == periods_.end() ? 0.0 : found->second;
}

bool DataRecorder::EnableRtkFlagStatistics(bool on) { return engines_ && engines_->EnableFlagCounting(on); }

bool DataRecorder::GetRtkFlagTotals(std::vector<EngineFlagCounters>& out) {
  return engines_ && engines_->GetFlagCounters(out);
}

void DataRecorder::ResetRtkFlagStatistics() {
  if (engines_) engines_->ResetFlagCounters();
}

}  // namespace WQRM
