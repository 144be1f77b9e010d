/*
 * Runs the life of the board connection: ports are connected, StartWork brings the command port to
 * Working, and Disconnect takes everything back to Idle. state_ records that path, and the
 * time-out check, the port status and GetLastSolution answer from it. The recursive lock_
 * serialises the steps that change the connection and lets them call one another, while keptLock_
 * guards only the kept epoch and snapshots. Once closing has begun, Connect and StartWork do
 * nothing.
 */
#include "Devices/GnssReceiver/WQReceiver.h"

#include "ReceiverConnection/PortConnectionHolder.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "ReceiverServices/RtkFlagMessages.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "Utils/Logging/Log.h"
#include "Utils/Receiver/MessageList.h"

namespace WQRM {
namespace {

void LogLine(const std::string& text) { Util::Log(text, true, Util::LogGnssReceiver); }

}  // namespace

std::unique_ptr<WQReceiver> WQReceiver::Create(ReceiverHost host) {
  return std::make_unique<WQReceiver>(std::move(host));
}

// Members are built in the order of their declaration, not of this list: the recorder receives
// this object before manager_ and ports_ exist. The body runs after all of them are built, so the
// command port's model can be handed out there.
WQReceiver::WQReceiver(ReceiverHost host)
    : host_(std::move(host)),
      nowMs_(HostClock(host_)),
      epochs_(nowMs_),
      rtk_(nowMs_),
      time_(nowMs_, host_.isRodellYQ, host_.setPowerBoardClock),
      recorder_(std::make_unique<DataRecorder>(*this)),
      ports_(host_.modelClock) {
  orientation_.SetReceiverModel(ports_.GetReceiverModel(Command));
  rtk_.SetReceiverModel(ports_.GetReceiverModel(Command));
  rtk_.SetFlagMessageSwitch([this](bool on) { return SwitchRtkFlagMessages(manager_, on); });
  manager_.SetReceiverModel(ports_.GetReceiverModel(Command));
}

WQReceiver::~WQReceiver() {
  LogLine("WQReceiver::~WQReceiver");
  // Needs the ports, the manager and the listeners alive, so it runs before the model references
  // are dropped and before the members are destroyed.
  Disconnect(true);
  manager_.SetReceiverModel(nullptr);
  rtk_.SetReceiverModel(nullptr);
  orientation_.SetReceiverModel(nullptr);
}

void WQReceiver::Connect(const std::wstring& address, int port) {
  LogLine("WQReceiver::Connect:" + std::to_string(port));
  if (IsClosing()) return;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Reconnecting the command port while work is under way first takes down all the ports, not just
  // this one. Connecting port 1 or 2 leaves the others as they are.
  if (port == Command && state_.load() != ReceiverIdle) Disconnect(true);
  ports_.ConnectPort(address, port);
}

void WQReceiver::OpenPort(const std::wstring& address, int port) { ports_.OpenPort(address, port); }

// Does not take lock_, so a caller polling the connection is not held up by a StartWork running on
// another thread.
int WQReceiver::GetConnectionWorkerState(int port) {
  return ports_.GetReceiverModel(port)->GetPortConnector()->GetState();
}

void WQReceiver::CompletePortConnection(int port) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  ports_.CompletePortConnection(port);
}

bool WQReceiver::StartWork() {
  LogLine("WQReceiver::StartWork " + std::to_string(nowMs_()));
  if (IsClosing()) return false;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // The former state is remembered so that a start cut short by closing can put it back: from Idle
  // the state goes 0, 1 and again 0. Listeners registered by then stay registered until
  // Disconnect.
  const int remembered = state_.exchange(ReceiverStarting);
  auto closingSeen = [&] {
    if (!IsClosing()) return false;
    state_.store(remembered);
    return true;
  };
  manager_.RefreshReceiverInfo();
  if (closingSeen()) return false;
  CreateOrientationReader();
  if (closingSeen()) return false;
  RegisterListeners();
  if (closingSeen()) return false;
  ConfigureOutputMessages();
  state_.store(ReceiverWorking);
  return true;
}

// Needs the board information that RefreshReceiverInfo has just read, and must come before
// ConfigureOutputMessages, which asks the orientation manager for its message.
void WQReceiver::CreateOrientationReader() {
  orientation_.SetReader(manager_.GetInfo().hasOrientation ? OrientationReader::CreateMR()
                                                           : OrientationReader::CreateVG());
}

void WQReceiver::RegisterListeners() {
  epochs_.Register(ports_.GetReceiverModel(Command));
  orientation_.Register(ports_.GetReceiverModel(Command));
  rtk_.RegisterListener();
  time_.Register(ports_.GetReceiverModel(Command));
  // The host's own listeners share the command port's model and must outlive their registration;
  // null entries are skipped.
  for (IReceiverModelRegisterable* extra : host_.registerables)
    if (extra) extra->Register(ports_.GetReceiverModel(Command));
}

void WQReceiver::UnregisterListeners() {
  epochs_.Unregister(ports_.GetReceiverModel(Command));
  orientation_.Unregister(ports_.GetReceiverModel(Command));
  rtk_.UnregisterListener();
  time_.Unregister(ports_.GetReceiverModel(Command));
  for (IReceiverModelRegisterable* extra : host_.registerables)
    if (extra) extra->Unregister(ports_.GetReceiverModel(Command));
}

void WQReceiver::ConfigureOutputMessages() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  state_.store(ReceiverStarting);
  MessageEntry request;
  orientation_.GetMessageRequest(request);
  MessageList list;
  // A format of 0 means there is no orientation message to add; the output is still configured,
  // with an empty list.
  if (request.format != 0) list.Add(request);
  manager_.ConfigureOutput(list);
  // Done before Working is stored, because IsDataTimedOut starts to judge the epoch time as soon
  // as it sees that state.
  epochs_.Touch();
  state_.store(ReceiverWorking);
}

void WQReceiver::StopDataStreams(bool stopOutput) {
  LogLine("WQReceiver::StopDataStreams ");
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // The state stays at Stopping after this call. Disconnect moves it on to Idle, and
  // ConfigureOutputMessages brings it back to Working.
  state_.store(ReceiverStopping);
  const bool connected = ports_.GetReceiverModel(Command)->IsConnected();
  manager_.StopDataStreams(stopOutput && connected);
}

// Only reports and logs the time-out; reconnecting is left to the caller. An elapsed time of 14999
// ms is still fine and 15000 ms is a time-out.
bool WQReceiver::IsDataTimedOut() {
  ReceiverModelPtr model = ports_.GetReceiverModel(Command);
  if (!model->IsConnected()) return false;
  if (state_.load() != ReceiverWorking) return false;
  if (model->GetReadingMode() != 2) return false;
  const std::int64_t elapsed = nowMs_() - epochs_.GetLastEpochTime();
  if (elapsed < kDataTimeoutMs) return false;
  LogLine("---RECEIVER DATA TIMEOUT!!!--- (" + std::to_string(elapsed) + ")");
  return true;
}

void WQReceiver::Disconnect(bool stopOutput) {
  LogLine("WQReceiver::Disconnect");
  std::lock_guard<std::recursive_mutex> guard(lock_);
  state_.store(ReceiverStopping);
  // Listeners go first, while the models are still connected, and the ports last, since stopping
  // the output needs a connected command port.
  UnregisterListeners();
  StopDataStreams(stopOutput);
  ports_.DisconnectAll();
  state_.store(ReceiverIdle);
}

bool WQReceiver::ResetReceiver() {
  LogLine("WQReceiver::ResetReceiver");
  std::lock_guard<std::recursive_mutex> guard(lock_);
  StopDataStreams(true);
  const bool sent = manager_.SendCommand("set,reset,yes");
  // The streams were already stopped above, so no second stop is asked for. The ports are
  // disconnected even when the command could not be sent.
  Disconnect(false);
  return sent;
}

bool WQReceiver::CleanNVRAM() {
  LogLine("WQReceiver::CleanNVRAM");
  std::lock_guard<std::recursive_mutex> guard(lock_);
  StopDataStreams(true);
  const bool sent = manager_.SendCommand("init,/dev/nvm/a");
  // Stored only for a command that was sent, as GetNvramCleanAge takes 0 to mean no clean. A clean
  // at 1000 read at 6000 gives 5000.
  if (sent) nvramCleanTime_.store(nowMs_());
  Disconnect(false);
  return sent;
}

int WQReceiver::GetNvramCleanAge() {
  const std::int64_t cleaned = nvramCleanTime_.load();
  if (cleaned <= 0) return 0;
  return static_cast<int>(static_cast<std::uint32_t>(nowMs_() - cleaned));
}

bool WQReceiver::SetAsicFreq(double frequency, bool resetWhenChanged) {
  LogLine("WQReceiver::SetAsicFreq");
  ReceiverModelPtr model = ports_.GetReceiverModel(Command);
  if (resetWhenChanged) {
    double current = 0;
    if (!ReceiverParameters::GetAsicFrequency(model, &current)) return false;
    // With `resetWhenChanged`, false also means that the frequency was already set, not just that
    // a call failed. The comparison is exact.
    if (current == frequency) return false;
  }
  if (!ReceiverParameters::SetAsicFrequency(model, frequency)) return false;
  // A reset ends in Disconnect, so after a changed frequency the caller has to connect and start
  // work again.
  return resetWhenChanged ? ResetReceiver() : true;
}

void WQReceiver::StartUpdatingFirmware() {
  LogLine("WQReceiver::StartUpdatingFirmware");
  // Raised before disconnecting, so whoever sees the state fall to Idle already finds the update
  // flag on. It stays on until SetFirmwareUpdating(false).
  firmwareUpdating_.store(true);
  Disconnect(false);
}

bool WQReceiver::IsPortConnected(int port) {
  // The command port counts as connected only in Working: during a start this is false even if
  // IsModelConnected is true.
  if (port == Command) return state_.load() == ReceiverWorking;
  if (port == RawData || port == Corrections) return IsModelConnected(port);
  return false;
}

int WQReceiver::GetPortStatus(int port) {
  if (port == Command) return state_.load();
  // Uses the values of ReceiverWorking and ReceiverIdle, so the result reads alike for the three
  // ports, but 1 and 3 occur only for the command port.
  if (port == RawData || port == Corrections) return IsModelConnected(port) ? 2 : 0;
  return 0;
}

void WQReceiver::RegisterEpochListener(IEpochListener* listener) {
  ports_.GetReceiverModel(Command)->RegisterEpochListener(listener);
}

void WQReceiver::UnregisterEpochListener(IEpochListener* listener) {
  ports_.GetReceiverModel(Command)->UnregisterEpochListener(listener);
}

void WQReceiver::CacheLastEpoch() {
  // Fetched before keptLock_ is taken, so the two locks are not nested here. Without an epoch the
  // cache becomes null and an earlier cached epoch is dropped.
  boost::intrusive_ptr<IEpoch> last = epochs_.GetLastEpoch();
  std::lock_guard<std::mutex> guard(keptLock_);
  cachedEpoch_ = std::move(last);
}

boost::intrusive_ptr<IEpoch> WQReceiver::GetCachedEpoch() {
  std::lock_guard<std::mutex> guard(keptLock_);
  return cachedEpoch_;
}

void WQReceiver::ClearCachedEpoch() {
  std::lock_guard<std::mutex> guard(keptLock_);
  cachedEpoch_.reset();
}

boost::intrusive_ptr<IEpochSolution> WQReceiver::GetLastSolution() {
  if (state_.load() != ReceiverWorking) return nullptr;
  boost::intrusive_ptr<IEpoch> last = epochs_.GetLastEpoch();
  return last ? last->GetSolution() : nullptr;
}

// A null snapshot clears the kept one. A reader that already holds the old snapshot keeps it alive
// through its own shared pointer.
void WQReceiver::KeepSpectrumData(std::shared_ptr<IFSpectrumSnapshot> snapshot) {
  std::lock_guard<std::mutex> guard(keptLock_);
  spectrumData_ = std::move(snapshot);
}

std::shared_ptr<IFSpectrumSnapshot> WQReceiver::GetKeptSpectrumData() {
  std::lock_guard<std::mutex> guard(keptLock_);
  return spectrumData_;
}

void WQReceiver::KeepAnalysisData(std::shared_ptr<GnssAnalysisSnapshot> snapshot) {
  std::lock_guard<std::mutex> guard(keptLock_);
  analysisData_ = std::move(snapshot);
}

std::shared_ptr<GnssAnalysisSnapshot> WQReceiver::GetKeptAnalysisData() {
  std::lock_guard<std::mutex> guard(keptLock_);
  return analysisData_;
}

}  // namespace WQRM
