/*
 * Runs the conversation with a UHF modem through its model, one exchange at a time. A typical
 * exchange takes exchangeLock_, enters command mode, does its work and ends by storing or leaving;
 * ready_ is down in between, which turns the status poll away. Frequencies pass through a worker
 * thread that writes the latest request. A firmware installation raises busy_, and entries are
 * refused until it is finished. The receive and transmit formats decide whether the radio is
 * powered and which way its data port runs.
 */
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Generic/FactorySlot.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

// The device's text "60", built with the file's other constants; nothing reads it.
const std::string UhfModemSixty = "60";

namespace {

// Parameters 11, 12 and 13 act as commands and are written with an empty text, while 9 is written
// with a value and 10 is read.
constexpr int kStorageParameter = 11;
constexpr int kChannelMapParameter = 12;
constexpr int kSpectrumScanParameter = 13;
constexpr int kStationModeParameter = 9;
constexpr int kClearToSendParameter = 10;
constexpr int kStepWaitMs = 50;
const char* const kDportTransmit = "DPORT DATATX 2\r\n";
const char* const kDportReceive = "DPORT DATARX 2\r\n";

// The frequency worker's body: the modem object, not owned (the modem joins the worker before
// it goes).
class FrequencyRun : public IRunnable {
 public:
  explicit FrequencyRun(WQUhfModem& modem) : modem_(modem) {}
  void Run() override { modem_.Run(); }

 private:
  WQUhfModem& modem_;
};

// Accepts a decimal number with blanks or line ends after it and nothing else: "12\r\n" gives 12,
// "12x" and "" fail. The value is left untouched on failure, so callers can preset a default.
bool WholeInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str()) return false;
  while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end) return false;
  // Needed where long is wider than int: 3000000000 then passes strtol without an error and has to
  // be refused here instead of being cut by the cast.
  if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Follows the rule of WholeInt for decimals: "12.5\r\n" gives 12.5, and trailing text such as a
// unit makes it fail without touching the value.
bool WholeDouble(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return false;
  while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end) return false;
  value = parsed;
  return true;
}

}  // namespace

WQUhfModem::WQUhfModem(UhfDevice::IUhfModemHost& host, Util::ISleeper& sleeper)
    : host_(host), sleeper_(sleeper), worker_(std::make_unique<Util::Thread>("UHFFrequency", std::make_shared<FrequencyRun>(*this))) {}

WQUhfModem::~WQUhfModem() {
  // The order matters: the worker's run uses model_ and the locks, so it has to be over before the
  // model goes. A frequency being written is finished; one still queued is dropped.
  worker_->RequestStop();
  worker_->Join(-1);
  model_.reset();
}

void WQUhfModem::SetModel(std::unique_ptr<IUhfModemModel> model) {
  // Waiting for the lock keeps a model from being replaced in the middle of an exchange.
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  model_ = std::move(model);
  // The hold belongs to the modem, not to the model, so a model that arrives during a service hold
  // has to be told again.
  if (model_ && held_.load()) model_->KeepEntryText(true);
}

bool WQUhfModem::ClosePort() { return model_ && model_->ClosePort(); }

// ClosePort itself takes no lock; this form lets a running exchange end before the port is closed.
bool WQUhfModem::CloseAfterExchange() {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  return ClosePort();
}

Util::IExtDataStream* WQUhfModem::GetDataStream() { return model_ ? model_->GetDataStream() : nullptr; }

// --- exchange

bool WQUhfModem::Enter() {
  // Lowered first, so that PollStatus stays away until the exchange has ended and raised it again.
  ready_.store(false);
  if (busy_.load() || !model_) return false;
  // An external modem is asked twice; the first answer is ignored and the second one decides.
  if (Type() == UHF_MODEL::ExternalModem) model_->EnterCommandMode(false);
  return model_->EnterCommandMode(false) != 0;
}

// Needs a model, which a successful Enter guarantees. ready_ goes up even when the store fails, or
// the status poll would stay shut out.
bool WQUhfModem::Store() {
  const bool stored = model_->SetParameter(kStorageParameter, std::string()) != 0;
  ready_.store(true);
  return stored;
}

bool WQUhfModem::Leave() {
  const bool left = model_->LeaveCommandMode(false) != 0;
  ready_.store(true);
  return left;
}

// The frame of most setters: lock, enter, work, store. The result is that of the work alone; the
// store runs even after failed work, and its own outcome is not passed on. When entry is refused
// the work does not run.
template <class Work>
bool WQUhfModem::Setter(Work work) {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (!Enter()) return false;
  const bool done = work(*model_);
  Store();
  return done;
}

bool WQUhfModem::BeginCommandExchange() {
  // The lock stays held even when Enter fails, so EndCommandExchange must follow in either case,
  // on the same thread.
  exchangeLock_.lock();
  return Enter();
}

void WQUhfModem::EndCommandExchange() {
  // Raised before the lock is released, so that a poll that gets the lock next is not turned away.
  ready_.store(true);
  exchangeLock_.unlock();
}

bool WQUhfModem::ReturnToDataMode() {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  return model_ && model_->LeaveCommandMode(false) != 0;
}

// --- link parameters

void WQUhfModem::SetFrequencyAsync(const std::string& hz) {
  // Only the latest request counts. If two more frequencies arrive while one is being written, the
  // running worker writes the last of them and the middle one is never sent. workerLock_ is taken
  // before textLock_ here and in Run; the order has to stay the same in both.
  std::lock_guard<std::mutex> guard(workerLock_);
  {
    std::lock_guard<std::mutex> textGuard(textLock_);
    pendingFrequency_ = hz;
  }
  frequencyPending_ = true;
  // An active run looks for pending work again before it ends, so setting the flag is enough.
  if (workerActive_) return;
  // A run that has just given up its turn may still be ending; it needs nothing of ours.
  worker_->Join(-1);
  workerActive_ = true;
  worker_->Start();
}

void WQUhfModem::Run() {
  for (;;) {
    std::string hz;
    {
      std::lock_guard<std::mutex> guard(workerLock_);
      // Looking for work and giving up the turn happen under one lock. A request therefore either
      // is seen here or finds workerActive_ false and starts a new run; it cannot fall between the
      // two.
      if (!frequencyPending_ || Util::Thread::IsCurrentRunStopRequested()) {
        workerActive_ = false;
        return;
      }
      frequencyPending_ = false;
      std::lock_guard<std::mutex> textGuard(textLock_);
      hz = pendingFrequency_;
    }
    // Done without workerLock_, so callers of SetFrequencyAsync do not wait for the modem.
    ApplyFrequency(hz);
  }
}

// Gives the last requested frequency, also after it has been written, since nothing clears the
// text.
std::string WQUhfModem::GetPendingFrequency() {
  std::lock_guard<std::mutex> guard(textLock_);
  return pendingFrequency_;
}

void WQUhfModem::ApplyFrequency(const std::string& hz) {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (!Enter()) return;
  // The channel map is written only after the modem has accepted the frequency. This path ends
  // without Store, so ready_ is raised by hand.
  if (model_->SetParameter(0, hz) != 0) model_->SetParameter(kChannelMapParameter, std::string());
  ready_.store(true);
}

bool WQUhfModem::SetOutputPower(const std::string& power) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(1, power) != 0; });
}

bool WQUhfModem::SetProtocol(int protocol) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(2, std::to_string(protocol)) != 0; });
}

bool WQUhfModem::SetModulation(int modulation) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(3, std::to_string(modulation)) != 0; });
}

// Tries growing precision until the text reads back as the same double: 6.25 gives "6", then
// "6.2", then "6.25", where it stops. Seventeen digits are enough for any finite double, so the
// loop needs no further case.
std::string WQUhfModem::SpacingText(double khz) {
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, khz);
    if (std::strtod(text, nullptr) == khz) break;
  }
  return text;
}

bool WQUhfModem::SetChannelSpacing(double khz) {
  channelSpacing_.store(khz);
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(4, SpacingText(khz)) != 0; });
}

bool WQUhfModem::SetFEC(bool on) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(5, on ? "1" : "0") != 0; });
}

bool WQUhfModem::SetScrambling(bool on) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(6, on ? "1" : "0") != 0; });
}

bool WQUhfModem::SetEOTCharacter(char character) {
  return Setter([&](IUhfModemModel& model) { return model.SetParameter(8, std::string(1, character)) != 0; });
}

bool WQUhfModem::SetCallSign(const std::string& callSign, int length) {
  return Setter([&](IUhfModemModel& model) {
    // An empty call sign counts as done and sends none, though Setter still stores.
    if (callSign.empty()) return true;
    return model.SetCallSign(callSign.c_str(), length) != 0;
  });
}

bool WQUhfModem::SetFQ915HopRules(int rules) {
  return Setter([&](IUhfModemModel& model) { return model.SetHopRules(rules) != 0; });
}

bool WQUhfModem::SetFQ915FrequencyRx(int hz) {
  return Setter([&](IUhfModemModel& model) { return model.SetRxFrequency(hz) != 0; });
}

bool WQUhfModem::SetFQ915FrequencyTx(int hz) {
  return Setter([&](IUhfModemModel& model) { return model.SetTxFrequency(hz) != 0; });
}

// The whole setup goes out in one exchange with one store at the end. Whether the model accepted
// it is not reported.
void WQUhfModem::ApplyFQ915HoppingSettings(const std::string& power, int hopRules, bool fec, bool scrambling) {
  Setter([&](IUhfModemModel& model) {
    model.ApplyHoppingSetup(power, hopRules, fec ? "1" : "0", scrambling ? "1" : "0");
    return true;
  });
}

void WQUhfModem::ApplyFQ915EuropeSettings(int rxHz, int txHz, const std::string& power, bool fec, bool scrambling) {
  Setter([&](IUhfModemModel& model) {
    model.ApplyFixedFrequencySetup(rxHz, txHz, power, fec ? "1" : "0", scrambling ? "1" : "0");
    return true;
  });
}

// Does without Setter, whose closing store would reach a module that is already restarting.
bool WQUhfModem::SetFQ915Region(int region) {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (!Enter()) return false;
  region_.store(region);
  // The module saves and restarts itself.
  const bool done = model_->SetRegion(region) != 0;
  ready_.store(true);
  return done;
}

// --- power

void WQUhfModem::ReportConsumer(double value) { host_.SetConsumerState(kUhfConsumer, value); }

// The result says whether the power outputs could be prepared. Whether the line really switched
// shows only in the consumer report, 1.0 or 0.0.
bool WQUhfModem::SwitchOn() {
  const bool prepared = host_.PrepareUhfPowerOutputs();
  powered_.store(1);
  // The last argument is 0 to switch on and 1 to switch off. The line is not touched when the
  // outputs are not prepared.
  const bool switched = prepared && host_.SetUhfPowerLine(0, 0);
  ReportConsumer(switched ? 1.0 : 0.0);
  return prepared;
}

void WQUhfModem::SwitchOff() {
  // The receiver's modem mode is ended while the modem still has power.
  if (model_) model_->SetReceiverModemMode(false);
  powered_.store(0);
  linkMode_.store(LinkOff);
  if (!host_.PrepareUhfPowerOutputs()) return;
  if (host_.SetUhfPowerLine(0, 1)) ReportConsumer(0.0);
}

bool WQUhfModem::HoldForService() {
  // Set before waiting for the lock, so that status polls already give up while a running exchange
  // comes to its end.
  held_.store(true);
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (model_) model_->KeepEntryText(true);
  if (Mode() == 1) SwitchOn();
  return true;
}

// Lifts the hold but leaves the power as it is; HoldForService may have switched the radio on.
void WQUhfModem::SetIdle() {
  held_.store(false);
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (model_) model_->KeepEntryText(false);
}

// Only mode 1 has its power line driven here. In the other modes the modem is just marked as
// powered, so QueryInfo does not try to switch it on.
bool WQUhfModem::PowerOn() {
  if (Mode() == 1)
    SwitchOn();
  else
    powered_.store(1);
  return true;
}

// --- use

bool WQUhfModem::SetDataPortMode(bool transmit) {
  // ApplyFormat and RestoreDataPortMode call this with the lock already held, so the lock must
  // allow the same thread to take it again.
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  Enter();
  // A modem that takes its firmware hears nothing else.
  if (busy_.load() || !model_) return false;
  const int type = Type();
  if (type == UHF_MODEL::Fq915Modem) {
    model_->SetTransmitEnabled(transmit);
  } else {
    Enter();
    model_->SetParameter(kStationModeParameter, transmit ? "1" : "0");
  }
  sleeper_.SleepMs(kStepWaitMs);
  if (type == UHF_MODEL::ExternalModem) {
    // To transmit, an external modem gets both lines, the transmit one first with a pause after
    // it; to receive, it gets the receive line alone.
    if (transmit) {
      model_->SendCommand(kDportTransmit);
      sleeper_.SleepMs(kStepWaitMs);
    }
    model_->SendCommand(kDportReceive);
  }
  Leave();
  return true;
}

void WQUhfModem::ApplyReceiveFormat() { ApplyFormat(false); }

void WQUhfModem::ApplyTransmitFormat() { ApplyFormat(true); }

// Brings the radio in line with one direction's format: an unused direction may switch it off, a
// used one powers it and sets the data port before the link mode is recorded.
void WQUhfModem::ApplyFormat(bool transmit) {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  std::atomic<int>& format = transmit ? transmitFormat_ : receiveFormat_;
  const std::atomic<int>& other = transmit ? receiveFormat_ : transmitFormat_;
  if (busy_.load()) {
    // The end of the installation puts the saved formats back: a format stored meanwhile is
    // kept with them, or that restore would undo it.
    (transmit ? savedTransmitFormat_ : savedReceiveFormat_) = format.exchange(kNoFormat);
    return;
  }
  if (format.load() == kNoFormat) {
    // The radio goes off only when neither direction is in use; clearing the transmit format while
    // a receive format is set leaves it running.
    if (other.load() == kNoFormat) SwitchOff();
    return;
  }
  SwitchOn();
  SetDataPortMode(transmit);
  if (Mode() == 2) {
    // The flag means receiving, hence the negation. Another kind of model makes the cast null and
    // is passed over.
    if (auto* board = dynamic_cast<ReceiverUhfModemModel*>(model_.get())) board->SetLinkDirection(!transmit);
  }
  if (model_) model_->SetReceiverModemMode(true);
  linkMode_.store(transmit ? LinkTransmitting : LinkReceiving);
}

void WQUhfModem::RestoreDataPortMode() {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  Enter();
  if (busy_.load() || !model_) return;
  // Transmitting takes precedence: SetDataPortMode then sets the port anew. Otherwise the receive
  // line is sent if a receive format is set, and in both cases the modem is taken out of command
  // mode.
  if (transmitFormat_.load() == kNoFormat) {
    if (receiveFormat_.load() != kNoFormat) model_->SendCommand(kDportReceive);
    model_->LeaveCommandMode(false);
  } else {
    SetDataPortMode(true);
    model_->LeaveCommandMode(false);
  }
  ready_.store(true);
}

void WQUhfModem::StartTestTransmission() {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  // Power comes first, then the modem mode, then the signal. Without a model the power and link
  // states still change.
  PowerOn();
  if (model_) {
    model_->SetReceiverModemMode(true);
    model_->SetTestSignal(true);
  }
  linkMode_.store(LinkTransmitting);
}

// --- information

bool WQUhfModem::QueryInfo(int item, std::string& out) {
  // Command-mode text sent into an upload would break it.
  if (busy_.load() || !model_) return false;
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (powered_.load() != 1 && Mode() == 1 && !SwitchOn()) return false;
  Enter();
  // Asked again because an installation may have begun while this call waited for the lock.
  if (busy_.load()) return false;
  model_->EnterCommandMode(false);
  model_->GetInfo(out, item);
  std::string hardware;
  // The hardware text is read along with every query, whatever item was asked for, and
  // GetHardwareVersion later returns it without talking to the modem.
  model_->GetInfo(hardware, 2);
  {
    std::lock_guard<std::mutex> textGuard(textLock_);
    hardwareInfo_ = hardware;
  }
  // A radio that neither direction uses is switched off again after the query; one in use is only
  // taken back out of command mode.
  if (receiveFormat_.load() == kNoFormat && transmitFormat_.load() == kNoFormat) {
    SwitchOff();
  } else {
    sleeper_.SleepMs(kStepWaitMs);
    Leave();
  }
  return true;
}

std::string WQUhfModem::GetFWVersionText() {
  std::string text;
  // textLock_ must not be held during this call, because QueryInfo takes it too. When the query
  // fails, the last version read is returned.
  if (QueryInfo(3, text)) {
    std::lock_guard<std::mutex> guard(textLock_);
    firmwareVersion_ = text;
  }
  std::lock_guard<std::mutex> guard(textLock_);
  return firmwareVersion_;
}

Util::CVersion WQUhfModem::GetFWVersion() {
  std::wstring text = Util::Utf8ToWide(GetFWVersionText());
  Util::Log("[GetFWVersion at WQUhfModem.cpp:" + std::to_string(__LINE__) + "]");
  Util::Log(L"Version:" + text);
  // A text without a "B" part is completed before parsing: "2.45" becomes "2.45B0".
  if (text.find(L'B') == std::wstring::npos) text += L"B0";
  Util::CVersion version;
  if (text.find(L"N/A") != std::wstring::npos) return version;
  version.ParseDigits(text);
  return version;
}

std::wstring WQUhfModem::GetVersionText() {
  // These modems show the text as reported; the others show four parsed numbers joined by dots.
  if (Type() == UHF_MODEL::Fq915Modem || Mode() == 2) return Util::Utf8ToWide(GetFWVersionText());
  const Util::CVersion version = GetFWVersion();
  if (!version.IsValid()) return L"N/A";
  return std::to_wstring(version.GetMajor()) + L"." + std::to_wstring(version.GetMinor()) + L"." +
         std::to_wstring(version.GetBuild()) + L"." + std::to_wstring(version.GetRevision());
}

std::string WQUhfModem::GetHardwareVersion() {
  std::lock_guard<std::mutex> guard(textLock_);
  return hardwareInfo_;
}

std::wstring WQUhfModem::GetSpectrumText() {
  if (!model_) return std::wstring();
  std::string text;
  model_->ReadSpectrumText(text);
  return Util::Utf8ToWide(text);
}

// Sets the range first and then starts the scan with parameter 13. The result tells whether the
// scan started; GetSpectrumText reads the outcome separately.
bool WQUhfModem::RunSpectrumScan(int start, int stop, int step) {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  if (!Enter()) return false;
  model_->SetScanRange(start, stop, step);
  const bool started = model_->SetParameter(kSpectrumScanParameter, std::string()) != 0;
  ready_.store(true);
  return started;
}

// --- firmware

int WQUhfModem::InstallFirmware(const std::wstring& path) {
  {
    std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
    if (busy_.load() || !model_) return -1;
    // Clearing both formats makes the radio look unused during the upload, so CheckPortAlarm
    // reports no trouble. The old values wait for FinishFirmwareInstall.
    savedTransmitFormat_ = transmitFormat_.exchange(kNoFormat);
    savedReceiveFormat_ = receiveFormat_.exchange(kNoFormat);
    PowerOn();
    // Has to come before busy_ is raised, since Enter refuses once the flag is set.
    Enter();
    busy_.store(true);
    host_.SetComBoardSuspended(true);
    installing_ = true;
  }
  // The upload runs outside the exchange lock: other exchanges see the busy flag and give up at
  // once instead of waiting for the upload to end.
  return model_->InstallFirmware(Util::WideToUtf8(path)) != 0 ? 0 : -1;
}

int WQUhfModem::FinishFirmwareInstall() {
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  // The board is resumed by whichever modem object the update finishes on: after a change of the
  // modem type the object that suspended it may be gone.
  host_.SetComBoardSuspended(false);
  busy_.store(false);
  // Read and cleared in one go under the lock, so a second finish does not restore the formats
  // again.
  const bool installing = installing_;
  installing_ = false;
  // Without a model there is no model step to succeed, but the radio is still switched back on.
  const bool finished = model_ && model_->FinishFirmwareInstall() != 0;
  // Without an installation on this object there are no saved formats to restore.
  if (installing) {
    // The saved value may be newer than the installation: a transmit format set during the upload
    // was put there by ApplyFormat and takes effect here.
    transmitFormat_.store(savedTransmitFormat_);
    receiveFormat_.store(savedReceiveFormat_);
  }
  SwitchOn();
  return finished ? 0 : -1;
}

// The model reports success as non-zero; this turns it into 0 for success and -1 for failure or no
// model.
int WQUhfModem::CheckFirmwareFile() { return model_ && model_->CheckFirmwareFile(0) != 0 ? 0 : -1; }

// --- periodic status

bool WQUhfModem::CheckPortAlarm() {
  // True means no alarm. With neither direction in use there is nothing to watch; otherwise it
  // counts whether the modem answers parameter 10, not what it answers.
  if (receiveFormat_.load() == kNoFormat && transmitFormat_.load() == kNoFormat) return true;
  if (!model_) return false;
  std::string state;
  return model_->GetParameter(kClearToSendParameter, state) != 0;
}

bool WQUhfModem::ParseNumber(const std::string& text, int& value) { return WholeInt(text, value); }

bool WQUhfModem::PollStatus(std::vector<std::string>& lines, int count) {
  // A periodic poll must not wait behind a long exchange, so it gives up at once and returns false
  // when the lock is taken.
  std::unique_lock<UhfDevice::ExchangeLock> guard(exchangeLock_, std::try_to_lock);
  if (!guard.owns_lock() || !ready_.load() || busy_.load() || held_.load() || !model_) return false;
  const int type = Type();
  bool readBack = false;
  // A cached frequency of 0 means the modem's values may still have to be read. An external modem
  // must first report a usable frequency; mode 2 is read back without that test.
  if (frequency_.load() == 0) {
    if (type == UHF_MODEL::ExternalModem && Enter()) {
      std::string text;
      model_->GetParameter(0, text);
      Leave();
      int hz = 0;
      readBack = ParseNumber(text, hz) && hz != 0;
    }
    if (!readBack) readBack = Mode() == 2;
  }
  if (readBack) {
    // The full read-back takes the place of the status lines in this round, so true is returned
    // with lines unchanged. An L-band modem also returns true without being asked.
    ReadAllParameters();
    UhfSettingsBridge::CopyUhfModemToSettings(*this);
  } else if (type == UHF_MODEL::Fq915Modem) {
    model_->GetStatusLines(lines, 1);
    model_->LeaveCommandMode(false);
  } else if (type != UHF_MODEL::LBandModem) {
    model_->GetStatusLines(lines, count);
    model_->LeaveCommandMode(false);
  }
  return true;
}

void WQUhfModem::ReadAllParameters() {
  if (!model_) return;
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  Enter();
  if (busy_.load()) return;
  // The position in this array is the parameter number: 0 frequency, 1 power, 2 protocol, 3
  // modulation.
  std::atomic<int>* const integers[] = {&frequency_, &outputPower_, &protocol_, &modulation_};
  for (int id = 0; id <= 6; ++id) {
    std::string text;
    model_->GetParameter(id, text);
    // An empty answer keeps the cached value. For the whole-number parameters an answer that is no
    // number is cached as -1; an unreadable spacing keeps the old one.
    if (!text.empty()) {
      if (id <= 3) {
        int value = -1;
        integers[id]->store(WholeInt(text, value) ? value : -1);
      } else if (id == 4) {
        double khz = 0.0;
        if (WholeDouble(text, khz)) channelSpacing_.store(khz);
      } else {
        int value = -1;
        (id == 5 ? fec_ : scrambling_).store(WholeInt(text, value) ? value : -1);
      }
    }
    sleeper_.SleepMs(kStepWaitMs);
  }
  const int type = Type();
  if (type == UHF_MODEL::ExternalModem) {
    if (Enter()) {
      std::string id;
      model_->GetInfo(id, 0);
      // atoi stops at the first non-digit, so "12 abc" gives 12; the digit test keeps other texts
      // from being cached as 0.
      if (!id.empty() && std::isdigit(static_cast<unsigned char>(id[0]))) modemId_.store(std::atoi(id.c_str()));
      Leave();
    }
  } else if (type == UHF_MODEL::Fq915Modem) {
    int value = 0;
    // value is shared by the calls below, so it is stored only after the read that filled it has
    // succeeded.
    if (model_->GetRegion(value)) region_.store(value);
    sleeper_.SleepMs(kStepWaitMs);
    if (model_->GetHopRules(value)) hopRules_.store(value);
    sleeper_.SleepMs(kStepWaitMs);
    if (model_->GetRegion(value)) region_.store(value);
    sleeper_.SleepMs(kStepWaitMs);
    if (model_->GetMapRxFrequency(value)) fq915Rx_.store(value);
    sleeper_.SleepMs(kStepWaitMs);
    if (model_->GetMapTxFrequency(value)) fq915Tx_.store(value);
    sleeper_.SleepMs(kStepWaitMs);
  }
  ready_.store(true);
}

// Asks the modem itself instead of the cached value, and only an external one; other types give
// false.
bool WQUhfModem::HasFrequency() {
  if (!model_ || Type() != UHF_MODEL::ExternalModem) return false;
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  Enter();
  if (busy_.load()) return false;
  std::string text;
  model_->GetParameter(0, text);
  Leave();
  int hz = 0;
  return ParseNumber(text, hz) && hz != 0;
}

void WQUhfModem::GetLinkQualityTexts(std::vector<std::string>& texts) {
  std::vector<UhfDevice::LinkStatisticsRecord> records;
  // Without records the caller's texts stay as they were; otherwise they are replaced by exactly
  // six.
  if (!host_.GetLinkStatistics(records) || records.empty()) return;
  texts.clear();
  std::string quality;
  long long delay = 0;
  long long received = 0;
  long long lost = 0;
  char text[64];
  for (const auto& record : records) {
    std::snprintf(text, sizeof text, "%.1f", record.linkQualityPercent);
    // Qualities are listed, the other figures summed: records with 98.5 and 100 percent and delays
    // of 2 and 3 give "98.5, 100.0%" and "5 sec".
    if (!quality.empty()) quality += ", ";
    quality += text;
    delay += record.delaySeconds;
    received += record.received;
    lost += record.lost;
  }
  texts.push_back(quality + "%");
  texts.push_back(std::to_string(delay) + " sec");
  texts.push_back(std::to_string(received));
  texts.push_back(std::to_string(lost));
  const int station = host_.GetReceivedBaseStationId();
  texts.push_back(station < 0 ? "N/A" : std::to_string(station));
  // Starts as not-a-number, so a host that reports success without setting a distance still ends
  // in "N/A".
  double metres = std::numeric_limits<double>::quiet_NaN();
  if (host_.GetDistanceToBase(metres) && std::isfinite(metres)) {
    std::snprintf(text, sizeof text, "%.3f m", metres);
    texts.push_back(text);
  } else {
    texts.push_back("N/A");
  }
}

bool WQUhfModem::GetTransmittedByteCount(int& count) {
  std::string text;
  if (!model_ || !model_->ReadTransmittedBytes(text)) return false;
  int read = 0;
  // The caller's count changes only when the whole text is a number.
  if (!WholeInt(text, read)) return false;
  count = read;
  return true;
}

std::string WQUhfModem::GetRssiQualityText(int rssi) {
  // The first bound is exclusive and the others inclusive: -50 is "Very good", -69 still is, -70
  // is "Good" and -105 "Very low".
  if (rssi > -50) return "Excellent";
  if (rssi >= -69) return "Very good";
  if (rssi >= -89) return "Good";
  if (rssi >= -104) return "Low";
  return "Very low";
}

double WQUhfModem::ParseRssi(std::string& text) {
  const std::size_t d = text.find('d');
  // Cuts the caller's text at the first "d" together with the character before it: "-87 dBm" has
  // it at index 4 and becomes "-87". The shortened text stays with the caller.
  if (d != std::string::npos) text = text.substr(0, d == 0 ? 0 : d - 1);
  double value = 0.0;
  if (!WholeDouble(text, value)) return std::numeric_limits<double>::quiet_NaN();
  // A reading of exactly zero is replaced by -147.0; a text that is no number has already returned
  // not-a-number.
  return value == 0.0 ? -147.0 : value;
}

void WQUhfModem::UpdateConnectionTypeOnce() {
  static std::atomic<bool> connectionTypeSet{false};
  // The flag is shared by all modem objects, and the exchange lets only the first caller of the
  // process through. Later format changes do not alter the reported kind.
  if (connectionTypeSet.exchange(true)) return;
  const bool unused = receiveFormat_.load() == kNoFormat && transmitFormat_.load() == kNoFormat;
  host_.SetInternetConnectionKind(unused ? 5 : 2);
}

void WQUhfModem::InitAtStartup() {
  // With an external radio only the modem type is recorded and this object's power is left alone.
  if (Settings::GetValueTextById("Stng/Common/RadioConnectionMode") == L"ExternalRadio") {
    host_.SetUhfModemType(UHF_MODEL::ExternalModem);
    return;
  }
  std::lock_guard<UhfDevice::ExchangeLock> guard(exchangeLock_);
  SwitchOn();
}

namespace {
Util::FactorySlot<WQKP4IUpgradable>& WQUhfModemApplicationSlot() {
  // Built on first use, so a factory can be installed during static initialisation without
  // depending on the order of source files.
  static Util::FactorySlot<WQKP4IUpgradable> slot;
  return slot;
}
}  // namespace

std::shared_ptr<WQKP4IUpgradable> WQUhfModem::CreateApplication() { return WQUhfModemApplicationSlot().Make(); }

// Has to run before CreateApplication for that call to use the given factory.
void WQUhfModem::InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory) {
  WQUhfModemApplicationSlot().Install(std::move(factory));
}
