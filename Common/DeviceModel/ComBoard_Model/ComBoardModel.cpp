/*
 * Drives the board by text commands over its serial port: a command line goes out, a reply is
 * read, and "@00" in the reply marks it as accepted. Operations start at Ready, which refuses a
 * rejecting or suspended board and connects a closed port; the reply time-out found by Connect
 * then sets how long replies are waited for. Queries and state reads repeat the command when the
 * marker is missing, and SwitchModule is the step that SIM and antenna changes are built on. A
 * firmware upload first moves the board to the high rate, then lends the port to the installer.
 */
#include "DeviceModel/ComBoard_Model/ComBoardModel.h"

#include <cmath>

#include "Utils/Formats/NumberParsing.h"
#include "Utils/Time/Clock.h"

namespace {
const char* ModuleCommand(int module, bool on) {
  switch (module) {
    case 0: return on ? "PORT MDM ON\r\n" : "PORT MDM OFF\r\n";
    case 1: return on ? "PORT PHONE ON\r\n" : "PORT PHONE OFF\r\n";
    case 2: return on ? "PORT BTWFPWR ON\r\n" : "PORT BTWFPWR OFF\r\n";
    case 3: return on ? "PORT BT ON\r\n" : "PORT BT OFF\r\n";
    case 4: return on ? "PORT WF ON\r\n" : "PORT WF OFF\r\n";
    default: return nullptr;
  }
}

}  // namespace

// An empty tick source is replaced by Util::TickCount, so ticks_ can be called without a test.
ComBoardModel::ComBoardModel(Util::ISleeper& sleeper, TickSource ticks)
    : BaseComBoardModel(sleeper), ticks_(ticks ? std::move(ticks) : TickSource(&Util::TickCount)) {}

// The shutdown commands must run here and not in the base destructor, where the overrides of this
// class are already gone. Reset comes last because it closes the port the commands need. Waiting
// for the phone to go off can hold destruction for over seven seconds.
ComBoardModel::~ComBoardModel() {
  if (!rejecting_.load() && !suspended_.load() && (IsPortOpen() || Connect())) {
    ScopedLock guard(*this);
    SwitchModemOff();
  }
  LogLine("EXIT: UHF OFF");
  LogLine("EXIT: GSM_GPRS OFF");
  if (SwitchModule(1, false)) WaitPhoneOff();
  Reset();
}

// The result is a zero-based index: module 3 gives 11, so the twelfth character of the test state
// tells whether it is on.
int ComBoardModel::TestStatePosition(int module) {
  static const int positions[] = {18, 17, 19, 11, 12};
  return module >= 0 && module <= 4 ? positions[module] : 0;
}

// For "12.5\r\n@00" the marker is at 6, the text before it is "12.5\r\n", and the cut at the
// carriage return leaves "12.5".
bool ComBoardModel::AnswerBody(const std::wstring& answer, std::wstring& body) {
  const std::size_t marker = answer.find(L"@00");
  if (marker == std::wstring::npos) return false;
  body = answer.substr(0, marker);
  const std::size_t cr = body.find(L'\r');
  if (cr != std::wstring::npos) body.resize(cr);
  return true;
}

// An empty result can mean a refused command, three tries without a marked answer, or an answer
// with nothing before its marker; the caller cannot tell them apart.
std::wstring ComBoardModel::Query(const std::string& command) {
  if (!Ready()) return {};
  ScopedLock guard(*this);
  for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
    WriteLine(command);
    LogLine("_timeout " + std::to_string(replyTimeoutMs_));
    // The read below gets kReadMs of its own, so that part is taken off the wait: 1500 gives 1450
    // ms of sleep at the low rate, 50 gives none at the high rate.
    if (replyTimeoutMs_ > 0) Sleep(replyTimeoutMs_ - kReadMs);
    std::wstring answer;
    const Answer kind = ReadCounted(kReadMs, answer);
    if (kind != Answer::Text) {
      LogLine(kind == Answer::None ? "!READDATA" : "ANSWER.EMPTY");
      continue;
    }
    LogLine(answer);
    std::wstring body;
    if (AnswerBody(answer, body)) return body;
  }
  LogLine("NO ANSWER");
  return {};
}

ComBoardModel::Answer ComBoardModel::ReadCounted(int timeoutMs, std::wstring& answer) {
  bool got = false;
  answer = ReadAnswer(timeoutMs, got);
  if (!got) return Answer::None;
  // Only a read that delivered no bytes counts as an empty answer; line ends alone are an answer
  // without its marker, retried like any other.
  if (answer.empty()) {
    ++errorCount_;
    return Answer::Blank;
  }
  return Answer::Text;
}

// Reads once and leaves repeating to the caller, which must have written its command just before.
// While no rate is known the time-out is -1, which ReadAnswer replaces by kReadMs.
bool ComBoardModel::WaitForOk() {
  std::wstring answer;
  if (ReadCounted(replyTimeoutMs_, answer) != Answer::Text) return false;
  LogLine(answer);
  return answer.find(L"@00") != std::wstring::npos;
}

bool ComBoardModel::SwitchModule(int module, bool on) {
  if (!Ready()) return false;
  ScopedLock guard(*this);
  // The modem has its own retry loops; the other modules get one command and one reply.
  if (module == 0) return on ? SwitchModemOn() : SwitchModemOff();
  const char* command = ModuleCommand(module, on);
  if (module == 3 && !IsPortOpen()) Connect();
  if (command != nullptr) WriteLine(command);
  return WaitForOk();
}

// Success needs both the "@00" reply and a test state that shows the modem on. A modem already on
// is sent no switching command, and a failed write ends the tries at once.
bool ComBoardModel::SwitchModemOn() {
  if (!Ready()) return false;
  if (IsModuleOn(0)) return true;
  for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
    if (!IsPortOpen() && !Connect()) return false;
    if (!WriteLine("PORT MDM ON\r\n")) return false;
    if (WaitForOk() && IsModuleOn(0)) return true;
    Sleep(kModuleRetryMs);
  }
  return false;
}

// Here the "@00" reply alone is enough; the test state is not read again.
bool ComBoardModel::SwitchModemOff() {
  if (!Ready()) return false;
  for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
    if (!IsPortOpen() && !Connect()) return false;
    if (!WriteLine("PORT MDM OFF\r\n")) return false;
    if (WaitForOk()) return true;
    Sleep(kModuleRetryMs);
  }
  return false;
}

// Polls up to 15 times with 500 ms between command and read, so a phone that never reports OFF
// costs at least 7.5 seconds.
bool ComBoardModel::WaitPhoneOff() {
  for (int attempt = 0; attempt < kPhoneOffTries; ++attempt) {
    WriteLine("STATE PHONE\r\n");
    Sleep(kPhoneOffPauseMs);
    bool got = false;
    const std::wstring answer = ReadAnswer(replyTimeoutMs_, got);
    if (got && answer.find(L"OFF") != std::wstring::npos) return true;
  }
  return false;
}

// No reply is read, so true does not tell that the board took the command.
bool ComBoardModel::SendSimSelection(int n) {
  if (!Ready()) return false;
  currentSim_.store(n);
  if (n != 1 && n != 2) return false;
  ScopedLock guard(*this);
  WriteLine(n == 1 ? "PORT SIM 1\r\n" : "PORT SIM 2\r\n");
  return true;
}

// The phone module is switched off before the SIM changes and on again afterwards. simSelected_ is
// cleared first and set only at the end, so a failure in between leaves it false and currentSim_
// at its former number.
bool ComBoardModel::SelectSim(int n) {
  if (!Ready()) return false;
  simSelected_.store(false);
  if (!SwitchModule(1, false)) return false;
  ScopedLock guard(*this);
  WaitPhoneOff();
  if (n != 1 && n != 2) return false;
  WriteLine(n == 1 ? "PORT SIM 1\r\n" : "PORT SIM 2\r\n");
  std::wstring answer;
  if (ReadCounted(replyTimeoutMs_, answer) != Answer::Text) return false;
  Sleep(kModuleRetryMs);
  SwitchModule(1, true);
  simSelected_.store(true);
  currentSim_.store(n);
  return true;
}

std::wstring ComBoardModel::GetTestState() { return Query("STATE TEST\r\n"); }

bool ComBoardModel::IsModuleOn(int module) { return IsModuleOnInState(module, GetTestState()); }

// Takes the state text as an argument so that one exchange can serve several modules. An empty
// text, as after a failed query, reads as off.
bool ComBoardModel::IsModuleOnInState(int module, const std::wstring& state) {
  const std::size_t position = static_cast<std::size_t>(TestStatePosition(module));
  return position < state.size() && state[position] == L'1';
}

// The antenna is changed with the modem off. If the antenna command gets no "@00", the modem stays
// off.
bool ComBoardModel::SelectAntenna(int external) {
  if (!Ready()) return false;
  if (!SwitchModule(0, false)) return false;
  ScopedLock guard(*this);
  if (external != 0 && external != 1) return false;
  WriteLine(external == 0 ? "PORT ANT INT\r\n" : "PORT ANT EXT\r\n");
  bool got = false;
  const std::wstring answer = ReadAnswer(replyTimeoutMs_, got);
  if (!got || answer.find(L"@00") == std::wstring::npos) return false;
  return SwitchModule(0, true);
}

std::wstring ComBoardModel::GetTemperature() {
  if (!Ready()) return {};
  // A fresh cache is answered without the board's lock, so it never waits for an exchange under
  // way; the cache's own lock only keeps two callers from tearing the text.
  {
    std::lock_guard<std::mutex> cache(temperatureLock_);
    const std::uint32_t now = ticks_();
    // The cache lives for three reply time-outs: 150 ms at the high rate, 4500 ms at the low one.
    // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF6 to 10 is 20
    // ms. An empty text is never taken as fresh, so a failed query is repeated on the next call.
    if (!temperature_.empty() && static_cast<long long>(now - temperatureTime_) < 3LL * replyTimeoutMs_)
      return temperature_;
  }
  const std::wstring answer = Query("STATE TEMP\r\n");
  std::lock_guard<std::mutex> cache(temperatureLock_);
  temperature_ = answer;
  temperatureTime_ = ticks_();
  return temperature_;
}

std::wstring ComBoardModel::GetSoftwareInfo() {
  if (rejecting_.load()) return kRejectingSoftwareInfo;
  return Query("info sw\r\n");
}

std::wstring ComBoardModel::GetHardwareInfo() { return Query("info hw\r\n"); }

// The caller holds the lock and has passed Ready. On true the answer still contains its marker,
// which both callers go on to look for.
bool ComBoardModel::ReadStateAnswer(const std::string& name, std::wstring& answer) {
  for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
    WriteLine("STATE " + name + "\r\n");
    if (ReadCounted(replyTimeoutMs_, answer) != Answer::Text) continue;
    if (answer.find(L"@00") != std::wstring::npos) return true;
  }
  return false;
}

double ComBoardModel::GetStateValue(const std::string& name) {
  if (rejecting_.load() || suspended_.load()) return 0.0;
  // A board that cannot be reached, or does not answer, gives "no value": a small number here
  // would read as a live board to whoever only tells 0 from the rest.
  if (!Ready()) return NoAnswerValue();
  ScopedLock guard(*this);
  std::wstring answer, body;
  if (!ReadStateAnswer(name, answer) || !AnswerBody(answer, body)) return NoAnswerValue();
  return WStringToDouble(body);
}

// Compares the whole text before "\r\n@00", not just its first line as AnswerBody would:
// "ON\r\n@00" equals "ON".
bool ComBoardModel::IsStateEqual(const std::string& name, const std::wstring& expected) {
  if (!Ready()) return false;
  ScopedLock guard(*this);
  std::wstring answer;
  if (!ReadStateAnswer(name, answer)) return false;
  const std::size_t end = answer.find(L"\r\n@00");
  return end != std::wstring::npos && answer.substr(0, end) == expected;
}

bool ComBoardModel::Suspend() {
  suspended_.store(true);
  return true;
}

// Reset closes the port and forgets the rate, so the next Ready has to connect and detect it again
// instead of going on with an open port.
bool ComBoardModel::Resume() {
  suspended_.store(false);
  Reset();
  return true;
}

bool ComBoardModel::SwitchToHighSysclock() {
  ScopedLock guard(*this);
  const int rememberedRate = port_->GetPort()->GetBaudRate();
  const int rememberedTimeout = replyTimeoutMs_;
  if (rememberedRate == kHighRate) return true;
  for (int attempt = 0; attempt < kSysclockTries && detectedBaudRate_ != kHighRate; ++attempt) {
    if (!WriteLine("port sysclock high\r\n")) return false;
    Sleep(kSysclockSettleMs);
    // Without Reset, Connect would reuse the remembered rate and skip the detection that shows
    // whether the switch worked.
    Reset();
    Connect();
  }
  if (detectedBaudRate_ == kHighRate) return true;
  // Reset must come before the two assignments, since it wipes both values; with them restored,
  // Connect skips detection and returns to the earlier rate.
  Reset();
  detectedBaudRate_ = rememberedRate;
  replyTimeoutMs_ = rememberedTimeout;
  Connect();
  return false;
}

// Ready is not asked, so a rejecting or suspended board can still be given firmware, but the port
// must already be open. Once past the rate switch, the suspension ends whether or not the upload
// succeeds.
bool ComBoardModel::InstallFirmware(const std::wstring& file) {
  if (!IsPortOpen()) return false;
  if (!SwitchToHighSysclock()) return false;
  const bool result = installer_ && installer_(*port_, file);
  suspended_.store(false);
  return result;
}
