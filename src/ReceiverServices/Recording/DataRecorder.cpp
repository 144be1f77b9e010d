#include "ReceiverServices/Recording/DataRecorder.h"

#include <climits>

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Recording/GnssDataRecorderDisk.h"
#include "ReceiverServices/Recording/GnssDataRecorderMem.h"
#include "ReceiverServices/ReceiverFileService.h"
#include "Utils/Text/TextConversion.h"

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
  else {
    auto disk = std::make_shared<GnssDataRecorderDisk>(data, command, nowMs_);
    std::weak_ptr<ClosedFiles> closed = fileClosed_;
    disk->GetLogger().SetFileClosedCallback([closed](const std::wstring& path) {
      if (std::shared_ptr<ClosedFiles> alive = closed.lock()) alive->Tell(ControllerDisk, path);
    });
    recorder = disk;
  }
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
  // A file of one piece is known by name; the board names the pieces of a rotated recording
  // itself, after the prefix it was given, so those are looked up on the board when it stops.
  boardFiles_.erase(kind);
  rotationPrefixes_.erase(kind);
  if (started && kind == ReceiverMemory && rotationPeriod <= 0)
    boardFiles_[kind] = Util::Utf8ToWide(GnssDataRecorderMem::ShortenName(name));
  else if (started && kind == ReceiverMemory)
    rotationPrefixes_[kind] = GnssDataRecorderMem::RotationPrefix(name);
  return started;
}

void DataRecorder::StopDataRecording(int kind) {
  const std::shared_ptr<GnssDataRecorderBase> recorder = GetRecorder(kind);
  if (!recorder) return;
  recorder->Stop();
  recorders_.erase(kind);
  periods_.erase(kind);
  const auto board = boardFiles_.find(kind);
  if (board != boardFiles_.end()) {
    const std::wstring file = board->second;
    boardFiles_.erase(board);
    fileClosed_->Tell(ReceiverMemory, file);
  }
  const auto rotated = rotationPrefixes_.find(kind);
  if (rotated != rotationPrefixes_.end()) {
    const std::string prefix = rotated->second;
    rotationPrefixes_.erase(rotated);
    TellRotatedBoardFiles(prefix);
  }
}

// The closed files of the board's memory that start with the recording's prefix, in name order.
void DataRecorder::TellRotatedBoardFiles(const std::string& prefix) {
  if (prefix.empty() || !fileClosed_->Wanted()) return;
  const ReceiverModelPtr command = models_ ? models_(Command) : nullptr;
  if (!command) return;
  std::vector<ReceiverFileInfo> files;
  if (!ReceiverFileService(command).ListClosedFiles(files)) return;
  for (const ReceiverFileInfo& file : files)
    if (file.name.compare(0, prefix.size(), prefix) == 0) fileClosed_->Tell(ReceiverMemory, Util::Utf8ToWide(file.name));
}

void DataRecorder::ClosedFiles::Tell(int kind, const std::wstring& file) {
  FileClosedHook copy;
  {
    std::lock_guard<std::mutex> hold(lock);
    copy = hook;
  }
  if (copy) copy(kind, file);
}

bool DataRecorder::ClosedFiles::Wanted() {
  std::function<bool()> copy;
  {
    std::lock_guard<std::mutex> hold(lock);
    if (!hook) return false;
    copy = wanted;
  }
  return !copy || copy();
}

void DataRecorder::SetFileClosedHook(FileClosedHook hook, std::function<bool()> wanted) {
  std::lock_guard<std::mutex> hold(fileClosed_->lock);
  fileClosed_->hook = std::move(hook);
  fileClosed_->wanted = std::move(wanted);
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
  return found == periods_.end() ? static_cast<double>(INT_MAX) : found->second;
}

bool DataRecorder::StartCycleSlipCapture() {
  if (cycleSlips_) return true;
  auto capture = std::make_unique<CycleSlipCapture>(models_ ? models_(Command) : nullptr);
  if (!capture->Start()) return false;
  cycleSlips_ = std::move(capture);
  return true;
}

bool DataRecorder::RestartCycleSlipCapture() { return cycleSlips_ && cycleSlips_->Restart(); }

void DataRecorder::GetCycleSlipRecords(std::vector<CycleSlipRecord>& out) {
  if (cycleSlips_) cycleSlips_->CopyRecords(out);
}

void DataRecorder::StopCycleSlipCapture() { cycleSlips_.reset(); }

bool DataRecorder::EnableRtkFlagStatistics(bool on) { return engines_ && engines_->EnableFlagCounting(on); }

bool DataRecorder::GetRtkFlagTotals(std::vector<EngineFlagCounters>& out) {
  return engines_ && engines_->GetFlagCounters(out);
}

void DataRecorder::ResetRtkFlagStatistics() {
  if (engines_) engines_->ResetFlagCounters();
}

}  // namespace WQRM
