/*
 * Opens a port to a receiver and prepares it until the receiver answers. Claim marks the attempt
 * as Connecting and stores port and address in the target; Connect then only opens the port and
 * sets its line, while Start runs the whole sequence in the caller or on the thread. RunSequence
 * opens the port, prepares it according to its kind and reports through Finish, which sets the
 * state and lets the target go. Long steps look at the stop flag on their way.
 */
#include "ReceiverConnection/ReceiverConnection.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "Utils/Ports/PortEnumeration.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <thread>
#include <vector>

namespace WQRM {
namespace {

constexpr unsigned kPurgeBoth = 12;
constexpr unsigned kPurgeReceive = 8;
constexpr int kReadSliceMs = 500;

// The fallback of GetPort when no port is held, which spares callers a null test. All targets
// share this one object.
const PortHandle& NeverOpenedPort() {
  static const PortHandle port = std::make_shared<Communication::PortConnection>();
  return port;
}

std::string Lower(std::string text) {
  // The unsigned parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

bool ConnectionTarget::SetTarget(PortHandle port, const std::wstring& addressText) {
  Communication::PortAddress address;
  // Parsed into a local first, so a bad address leaves the earlier target as it was.
  if (!Communication::ParsePortAddress(addressText, address)) return false;
  std::lock_guard<std::mutex> guard(lock_);
  address_ = address;
  port_ = std::move(port);
  return true;
}

PortHandle ConnectionTarget::GetPort() const {
  std::lock_guard<std::mutex> guard(lock_);
  return port_ ? port_ : NeverOpenedPort();
}

Communication::PortAddress ConnectionTarget::GetAddress() const {
  std::lock_guard<std::mutex> guard(lock_);
  return address_;
}

// Keeps the handle, so the same port can be opened again; Release drops the handle without closing
// the port.
void ConnectionTarget::ClosePort() {
  std::lock_guard<std::mutex> guard(lock_);
  if (port_) port_->Close();
}

void ConnectionTarget::Release() {
  std::lock_guard<std::mutex> guard(lock_);
  port_.reset();
}

class ReceiverConnection::Loop : public IRunnable {
 public:
  void Run() override { RunSequence(); }
  bool RunSequence();
  void Finish(bool connected);
  bool IsStopping() const { return stopping_.load(); }
  static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  bool OpenPort();
  bool ConsoleLogin(Communication::PortConnection& port, const Communication::PortAddress& address);
  bool PreparePort();
  bool ConnectSerial();
  bool TestAtRate(int rate);
  bool DetectRate();
  bool QuietPort(bool flowLine);
  bool PortTest(int timeoutMs);
  bool QueryRate(int& rate);
  // 0 failure, 1 done, 2 the board did not confirm.
  int ChangeRate(int rate);
  bool SetFlowControl(bool on);
  std::string ReadFor(int totalMs, int gapMs, std::size_t size = 10239);
  bool Write(const std::string& text);

  std::mutex lock_;
  std::atomic<int> state_{Idle};
  std::atomic<bool> stopping_{false};
  ConnectionTarget target_;
};

ReceiverConnection::ReceiverConnection()
    : loop_(std::make_shared<Loop>()), thread_(std::make_unique<Util::Thread>("ReceiverConnection", loop_)) {}

ReceiverConnection::~ReceiverConnection() { Stop(); }

int ReceiverConnection::GetState() const { return loop_->state_.load(); }

bool ReceiverConnection::Claim(PortHandle port, const std::wstring& address) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->state_.load() == Connecting) return false;
  // A thread of an earlier attempt has ended by now (its state left 1); collect it.
  thread_->Join(-1);
  // Stop leaves this flag set, and the new attempt would fail at its first check.
  loop_->stopping_ = false;
  loop_->state_ = Connecting;
  if (!loop_->target_.SetTarget(std::move(port), address)) {
    loop_->state_ = Idle;
    loop_->target_.Release();
    return false;
  }
  return true;
}

void ReceiverConnection::Loop::Finish(bool connected) {
  std::lock_guard<std::mutex> guard(lock_);
  state_ = connected ? Connected : Idle;
  target_.Release();
}

bool ReceiverConnection::Connect(PortHandle port, const std::wstring& address) {
  if (!Claim(std::move(port), address)) return false;
  // On failure OpenPort has already called Finish(false), so the state is Idle again.
  if (!loop_->OpenPort()) return false;
  // Taken before Finish, after which the target no longer gives this port.
  const PortHandle held = loop_->target_.GetPort();
  held->SetHardwareFlowControl(true);
  const int rate = loop_->target_.GetAddress().baudRate;
  if (rate != held->GetBaudRate()) held->SetBaudRate(rate);
  loop_->Finish(true);
  return true;
}

bool ReceiverConnection::Start(PortHandle port, const std::wstring& address, bool asynchronous) {
  if (!Claim(std::move(port), address)) return false;
  if (!asynchronous) return Run();
  // From here true means only that the attempt has begun; its outcome shows in GetState.
  thread_->Start();
  return true;
}

bool ReceiverConnection::Run() { return loop_->RunSequence(); }

void ReceiverConnection::Stop() {
  loop_->stopping_ = true;
  thread_->RequestStop();
  // Joined before lock_ is taken: the thread needs that lock in Finish, and holding it here would
  // block both.
  thread_->Join(-1);
  std::lock_guard<std::mutex> guard(loop_->lock_);
  loop_->state_ = Idle;
  // An established connection's port is let go here, not closed.
  loop_->target_.Release();
}

bool ReceiverConnection::Loop::RunSequence() {
  if (!OpenPort()) return false;
  if (PreparePort()) {
    Finish(true);
    return true;
  }
  // Must precede Finish, which drops the handle needed for closing.
  target_.ClosePort();
  Finish(false);
  return false;
}

bool ReceiverConnection::Loop::OpenPort() {
  const PortHandle port = target_.GetPort();
  const Communication::PortAddress address = target_.GetAddress();
  bool opened = port->Open(address);
  if (opened && address.kind == Communication::PortKind::Tcp) opened = ConsoleLogin(*port, address);
  if (!opened) Finish(false);
  return opened;
}

bool ReceiverConnection::Loop::Write(const std::string& text) {
  return target_.GetPort()->WriteString(text.c_str());
}

namespace {

constexpr int kConsoleReadSize = 10240;

// One read of what the console sends: the TCP port's own gap ends it once the console is quiet.
std::string ReadConsole(Communication::PortConnection& port) {
  std::vector<char> buffer(kConsoleReadSize);
  const int got = port.ReadWithTimeout(buffer.data(), kConsoleReadSize, ReceiverConnection::kLoginReadMs);
  // An error or a time-out gives an empty text, which contains no prompt and so fails the login
  // step.
  return got > 0 ? std::string(buffer.data(), static_cast<std::size_t>(got)) : std::string();
}

}  // namespace

// A fixed dialogue in which each prompt must arrive before its answer is sent: firstExtra answers
// "login:", secondExtra answers "password:". Prompts are compared in lower case, so "Password:"
// matches too.
bool ReceiverConnection::Loop::ConsoleLogin(Communication::PortConnection& port,
                                            const Communication::PortAddress& address) {
  if (Lower(ReadConsole(port)).find("login:") == std::string::npos) return false;
  if (!port.WriteString((Narrow(address.firstExtra) + "\n").c_str())) return false;
  if (Lower(ReadConsole(port)).find("password:") == std::string::npos) return false;
  if (!port.WriteString((Narrow(address.secondExtra) + "\n").c_str())) return false;
  return Lower(ReadConsole(port)).find("logged in") != std::string::npos;
}

bool ReceiverConnection::Loop::PreparePort() {
  const Communication::PortAddress address = target_.GetAddress();
  switch (address.kind) {
    case Communication::PortKind::Serial:
      return ConnectSerial();
    case Communication::PortKind::VirtualSerial:
    case Communication::PortKind::Bluetooth:
      Pause(kSlowPortSettleMs);
      // These kinds are tried at the given rate only, with no search for another one.
      return TestAtRate(address.baudRate);
    case Communication::PortKind::Tcp:
    case Communication::PortKind::SharedMemory:
      // Here any output after the quieting commands is enough; no rate is set and no port test
      // follows.
      return QuietPort(false);
    default:
      return false;
  }
}

// Wanted 115200 with the board at 38400: the first test fails, the port is reopened, DetectRate
// stops at 38400, ChangeRate moves both sides to 115200, and the port is reopened and tested
// again. A rate of 0 or less accepts whatever rate works and skips the change and the second
// reopening.
bool ReceiverConnection::Loop::ConnectSerial() {
  const int rate = target_.GetAddress().baudRate;
  if (!TestAtRate(rate)) {
    target_.ClosePort();
    Pause(kSettleMs);
    if (!OpenPort()) return false;
    if (!DetectRate()) return false;
    if (rate > 0) {
      const int changed = ChangeRate(rate);
      // An unconfirmed change (2) goes on too; the test after the reopening below decides.
      if (changed != 1 && changed != 2) return false;
    }
  }
  if (rate > 0) {
    target_.ClosePort();
    Pause(kSettleMs);
    if (!OpenPort()) return false;
    if (!TestAtRate(target_.GetPort()->GetBaudRate())) return false;
  }
  // Hardware flow control is preferred; if the port test fails with it, the line is tried without.
  return SetFlowControl(true) || SetFlowControl(false);
}

bool ReceiverConnection::Loop::TestAtRate(int rate) {
  const PortHandle port = target_.GetPort();
  // A rate below 1 leaves the port at the rate it has.
  if (rate >= 1 && !port->SetBaudRate(rate)) return false;
  if (IsStopping()) return false;
  port->Purge(kPurgeBoth);
  // Quieting comes first, so that the test's answer is not buried in running output. The stop flag
  // is read again because quieting includes a pause.
  return QuietPort(true) && !IsStopping() && PortTest(kPortTestMs);
}

// On success the port stays at the rate found, since TestAtRate has set it. The whole list is
// tried kDetectionPasses times, with a stop possible between any two rates.
bool ReceiverConnection::Loop::DetectRate() {
  std::list<Communication::ChoiceItem> rates;
  Communication::GetBaudRates(rates, target_.GetAddress().kind);
  if (rates.empty()) return false;
  for (int pass = 0; pass < kDetectionPasses; ++pass) {
    for (const Communication::ChoiceItem& rate : rates) {
      if (IsStopping()) return false;
      if (TestAtRate(rate.value)) return true;
    }
  }
  return false;
}

bool ReceiverConnection::Loop::QuietPort(bool flowLine) {
  const PortHandle port = target_.GetPort();
  // The result is ignored here because the write that follows is checked.
  if (flowLine) Write("\n\nset,cur/term/rtscts,off\n");
  if (!Write("\n\ndm\n##OFF##\ndm\n%%\n")) return false;
  Pause(kSettleMs);
  std::vector<char> buffer(10240);
  // At least one byte must have come in, whatever it says; a silent port counts as failed.
  if (port->Read(buffer.data(), static_cast<int>(buffer.size())) <= 0) return false;
  // Drops what is left, so the next answer read starts afresh.
  return port->Purge(kPurgeBoth);
}

bool ReceiverConnection::Loop::PortTest(int timeoutMs) {
  if (!Write("%PORT TEST%\n")) return false;
  const std::string answer = ReadFor(timeoutMs, kReplyGapMs);
  if (answer.empty()) return false;
  // Only the end counts: what the board still sent of its output before may come first.
  const std::string last = answer.size() > 18 ? answer.substr(answer.size() - 18) : answer;
  std::string tag, body;
  // The command between tag and line end is empty, so a good answer carries the tag back with no
  // body; the right tag with a body fails.
  return ParseKordaReply(last, tag, body) && tag == "PORT TEST" && body.empty();
}

bool ReceiverConnection::Loop::QueryRate(int& rate) {
  if (!Write("%%print,/par/cur/term/rate\n")) return false;
  const std::string answer = ReadFor(kPortTestMs, kReplyGapMs);
  if (answer.size() < 7) return false;
  std::string tag, body;
  if (!ParseKordaReply(answer, tag, body)) return false;
  // Written only on success. A body that is no number gives 0.
  rate = std::atoi(body.c_str());
  return true;
}

// The board is told first and its answer read at the old rate; only then does the port follow, and
// the port test proves the new rate. Switching the port earlier would make the confirmation
// unreadable.
int ReceiverConnection::Loop::ChangeRate(int rate) {
  int current = 0;
  if (!QueryRate(current)) return 0;
  if (current == rate) return 1;
  if (!Write("%SET RATE%set,/par/cur/term/rate," + std::to_string(rate) + "\n")) return 0;
  Pause(kSettleMs);
  const std::string answer = ReadFor(kPortTestMs, kReplyGapMs);
  std::string tag, body;
  if (answer.size() < 7 || !ParseKordaReply(answer, tag, body)) return 0;
  // The answer could be parsed but is not the plain confirmation; the port keeps its old rate.
  if (tag != "SET RATE" || !body.empty()) return 2;
  if (!target_.GetPort()->SetBaudRate(rate)) return 0;
  Pause(kSettleMs);
  return PortTest(kPortTestMs) ? 1 : 0;
}

bool ReceiverConnection::Loop::SetFlowControl(bool on) {
  const PortHandle port = target_.GetPort();
  if (!Write(std::string("##\nset,cur/term/rtscts,") + (on ? "on" : "off") + "\n")) return false;
  port->SetHardwareFlowControl(on);
  // Only what came in: a purge of the output could drop the line just written before the board
  // has it.
  port->Purge(kPurgeReceive);
  Pause(kSettleMs);
  if (PortTest(kFlowTestMs)) return true;
  // Undone so that the "off" command ConnectSerial sends next is not held back waiting for CTS.
  if (on) port->SetHardwareFlowControl(false);
  return false;
}

// Collects input in reads of at most 500 ms each. A total of 300 makes a single read; with 1200,
// reads go on until one brings nothing, the buffer is full or 1200 ms have passed. The time is
// checked only after a read, and the last slice is not shortened, so the total can be overrun.
std::string ReceiverConnection::Loop::ReadFor(int totalMs, int gapMs, std::size_t size) {
  const PortHandle port = target_.GetPort();
  std::string text(size, '\0');
  std::size_t got = 0;
  const auto began = std::chrono::steady_clock::now();
  for (;;) {
    const int slice = std::min(totalMs, kReadSliceMs);
    // The room left is never 0 here, as a full buffer ends the loop below.
    const int n = port->ReadWithTimeouts(&text[got], static_cast<int>(size - got), slice, gapMs);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    if (totalMs <= kReadSliceMs || got == size || elapsed >= totalMs) break;
  }
  text.resize(got);
  return text;
}

// For display of an address: "user:abc" at the end of a TCP address becomes "user:****". The mask
// has a fixed length, so it does not tell how long the password is. Addresses of other kinds,
// without a password or not parsable come back unchanged.
std::wstring MaskAddressPassword(const std::wstring& address) {
  Communication::PortAddress parsed;
  if (!Communication::ParsePortAddress(address, parsed) || parsed.kind != Communication::PortKind::Tcp ||
      parsed.secondExtra.empty())
    return address;
  const std::size_t last = address.rfind(L':');
  return address.substr(0, last + 1) + L"****";
}

}  // namespace WQRM
