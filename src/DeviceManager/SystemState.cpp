/*
 * Keeps the device status that many parts of the program write and read. Setters and getters copy
 * data under lock_, while the event sink and the audio source have sinkLock_, held during a
 * publication. The two locks are not held together here. Refresh requests only raise a flag; a
 * later Refresh call consumes it and runs the installed steps outside lock_. The parameter table
 * gets its ids in the constructor and accepts no others afterwards.
 */
#include "DeviceManager/SystemState.h"

#include <limits>
#include <sstream>

#include "Sound/IAudioPlayback.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

const wchar_t* const SystemState::kConnectionSound = L"Sounds\\connection.wav";

namespace {

DiskSpaceInfo ToDiskSpaceInfo(const Core::DiskSpaceRecord& record) {
  DiskSpaceInfo info;
  info.totalText = Util::Utf8ToWide(record.totalText);
  info.freeText = Util::Utf8ToWide(record.freeText);
  info.totalBytes = record.totalBytes;
  info.freeBytes = record.freeBytes;
  return info;
}

// The check comes first so that no line is put together while logging is off.
void LogTimed(const char* text) {
  if (!Util::IsLoggingEnabled()) return;
  std::ostringstream line;
  Util::WriteLogTimePrefix(line);
  line << text;
  Util::Log(line.str());
}

}  // namespace

SystemState::SystemState() {
  // SetParameter and AddToParameter refuse ids that are not in the table, so this loop alone
  // decides which ids exist.
  for (int id = kFirstParameterId; id <= kLastParameterId; ++id) parameters_[id] = 0;
}

void SystemState::SetEventSink(IDeviceEventSink* sink) {
  std::lock_guard<std::mutex> guard(sinkLock_);
  sink_ = sink;
}

void SystemState::SetAudioSource(std::function<IAudioPlayback*()> audio) {
  std::lock_guard<std::mutex> guard(sinkLock_);
  audio_ = std::move(audio);
}

void SystemState::NotifyApplicationClosing() {
  // Cleared before the event goes out, so a handler that asks IsApplicationRunning already gets
  // false.
  running = false;
  std::lock_guard<std::mutex> guard(sinkLock_);
  if (sink_) sink_->Publish(YQcore::Events::ApplicationClosingEvent{});
}

void SystemState::SetGnssBoardState(int state) {
  {
    // This block ends before sinkLock_ is taken, so a sink may call the getters that need lock_
    // while it handles the event.
    std::lock_guard<std::mutex> guard(lock_);
    gnssBoardState_.store(state);
  }
  // Held through Publish and the sound. The mutex is not recursive, so neither the sink nor the
  // audio source may call SetEventSink, SetAudioSource or SetGnssBoardState on the same thread.
  std::lock_guard<std::mutex> guard(sinkLock_);
  if (sink_) sink_->Publish(YQcore::Events::ReceiverStateEvent{state});
  // Plays on every call with state 2, also when the board was already in that state; a source that
  // gives null leaves it silent.
  if (state == kGnssBoardConnected && audio_) {
    if (IAudioPlayback* audio = audio_()) audio->PlaySnd(kConnectionSound);
  }
}

void SystemState::SetConsumerState(int key, double value) {
  std::lock_guard<std::mutex> guard(lock_);
  consumers_[key] = value;
}

double SystemState::GetConsumerState(int key) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = consumers_.find(key);
  return found == consumers_.end() ? 0.0 : found->second;
}

// Both lists change in one step, but each getter locks separately, so two getter calls may see
// different updates.
void SystemState::SetUhfLists(const std::vector<int>& linkQuality, const std::vector<int>& states) {
  std::lock_guard<std::mutex> guard(lock_);
  uhfLinkQuality_ = linkQuality;
  uhfStates_ = states;
}

std::vector<int> SystemState::GetUhfLinkQualityValues() {
  std::lock_guard<std::mutex> guard(lock_);
  return uhfLinkQuality_;
}

void SystemState::SetLinkQualityTexts(const std::vector<std::string>& texts) {
  std::lock_guard<std::mutex> guard(lock_);
  linkQualityTexts_ = texts;
}

void SystemState::GetUhfLinkQuality(std::vector<std::string>& texts) {
  std::lock_guard<std::mutex> guard(lock_);
  texts = linkQualityTexts_;
}

void SystemState::SetUhfSignalTexts(const std::vector<std::string>& texts) {
  std::lock_guard<std::mutex> guard(lock_);
  uhfSignalTexts_ = texts;
}

void SystemState::GetUhfRssi(std::vector<std::string>& texts) {
  std::lock_guard<std::mutex> guard(lock_);
  texts = uhfSignalTexts_;
}

void SystemState::SetHardwareValue(int id, double value) {
  std::lock_guard<std::mutex> guard(lock_);
  hardwareValues_[id] = value;
}

// An id never set reads as NaN, unlike a consumer's 0.0, so a missing measurement differs from a
// measured zero and fails the descriptor's IsGood.
double SystemState::GetHardwareValue(int id) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = hardwareValues_.find(id);
  return found == hardwareValues_.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

std::vector<int> SystemState::GetUhfStates() {
  std::lock_guard<std::mutex> guard(lock_);
  return uhfStates_;
}

void SystemState::SetMemoryInfo(const MemoryInfo& info) {
  std::lock_guard<std::mutex> guard(lock_);
  memory_ = info;
}

MemoryInfo SystemState::GetMemoryInfo() {
  std::lock_guard<std::mutex> guard(lock_);
  return memory_;
}

std::array<MemoryLossTracker, 3> SystemState::GetMemoryLossTrackers() {
  std::lock_guard<std::mutex> guard(lock_);
  return losses_;
}

void SystemState::SetMemoryLossTrackers(const std::array<MemoryLossTracker, 3>& trackers) {
  std::lock_guard<std::mutex> guard(lock_);
  losses_ = trackers;
}

void SystemState::SetMemoryDivision(const std::string& storage, const std::string& program) {
  std::lock_guard<std::mutex> guard(lock_);
  storageDivision_ = storage;
  programDivision_ = program;
}

// Returns both texts from one locked read, so they belong to the same SetMemoryDivision call.
std::pair<std::string, std::string> SystemState::GetMemoryDivision() {
  std::lock_guard<std::mutex> guard(lock_);
  return {storageDivision_, programDivision_};
}

void SystemState::SetStorageCardPresent(bool present) { storageCardPresent_.store(present ? 1 : 0); }

// Does not take lock_: the texts are converted first, and the storage record then guards the copy
// with its own lock.
void SystemState::SetStorageCardSpace(const Core::DiskSpaceRecord& space) {
  storage_.SetSdCardSpace(ToDiskSpaceInfo(space));
}

void SystemState::SetInternalSpace(const Core::DiskSpaceRecord& space) {
  storage_.SetFlashSpace(ToDiskSpaceInfo(space));
}

void SystemState::SetLedStates(const std::array<std::uint8_t, 18>& leds) {
  std::lock_guard<std::mutex> guard(lock_);
  leds_ = leds;
}

std::array<std::uint8_t, 18> SystemState::GetLedStates() {
  std::lock_guard<std::mutex> guard(lock_);
  return leds_;
}

void SystemState::SetClockText(const std::wstring& text) {
  std::lock_guard<std::mutex> guard(lock_);
  clockText_ = text;
}

std::wstring SystemState::GetClockText() {
  std::lock_guard<std::mutex> guard(lock_);
  return clockText_;
}

void SystemState::SetPowerStatistics(const PowerStatisticsRecord& record) {
  std::lock_guard<std::mutex> guard(lock_);
  powerStatistics_ = record;
}

PowerStatisticsRecord SystemState::GetPowerStatistics() {
  std::lock_guard<std::mutex> guard(lock_);
  return powerStatistics_;
}

int SystemState::GetValue(int id) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = parameters_.find(id);
  return found == parameters_.end() ? kMissingValue : found->second;
}

// An unknown id is refused and not marked as written, so the table never grows.
bool SystemState::SetParameter(int id, int value) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = parameters_.find(id);
  if (found == parameters_.end()) return false;
  found->second = value;
  // Marks the id even when the value is 0, which lets IsParameterWritten tell a stored 0 from the
  // initial one.
  writtenParameters_.insert(id);
  return true;
}

// Reads, adds and stores under one lock, so simultaneous additions are not lost. A negative amount
// subtracts, 5 with -2 giving 3, and 2147483647 with 1 wraps to -2147483648.
bool SystemState::AddToParameter(int id, int amount) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = parameters_.find(id);
  if (found == parameters_.end()) return false;
  // Counters wrap as the device's 32-bit counters did, without signed overflow.
  found->second = static_cast<int>(static_cast<std::uint32_t>(found->second) + static_cast<std::uint32_t>(amount));
  writtenParameters_.insert(id);
  return true;
}

bool SystemState::IsParameterWritten(int id) {
  std::lock_guard<std::mutex> guard(lock_);
  return writtenParameters_.count(id) != 0;
}

void SystemState::SetRefreshSteps(std::function<void()> gnssReceiver, std::function<void()> comBoard,
                                  std::function<void()> software) {
  std::lock_guard<std::mutex> guard(lock_);
  refreshGnss_ = std::move(gnssReceiver);
  refreshComBoard_ = std::move(comBoard);
  refreshSoftware_ = std::move(software);
}

bool SystemState::RefreshHardwareParameters(bool force) {
  // The exchange stands before the force test, so a forced run uses up a pending request too. A
  // request that arrives while the steps run sets the flag again and is served by the next call.
  if (!hardwarePending_.exchange(false) && !force) return false;
  std::function<void()> gnss, comBoard;
  {
    // The steps are copied and run unlocked: one that stores its result through SetParameter would
    // otherwise deadlock on lock_. The copies also stay valid if SetRefreshSteps replaces them
    // meanwhile.
    std::lock_guard<std::mutex> guard(lock_);
    gnss = refreshGnss_;
    comBoard = refreshComBoard_;
  }
  LogTimed("UpdateGnssReceiverParameters");
  if (gnss) gnss();
  LogTimed("UpdateComboardParameters");
  if (comBoard) comBoard();
  return true;
}

bool SystemState::RefreshSoftwareParameters() {
  // Without a force option, this runs only on request; of several callers at once, one gets the
  // flag and the others return false.
  if (!softwarePending_.exchange(false)) return false;
  std::function<void()> software;
  {
    std::lock_guard<std::mutex> guard(lock_);
    software = refreshSoftware_;
  }
  if (software) software();
  // True means the request was consumed, even when no step is installed.
  return true;
}
