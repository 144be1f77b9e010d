/*
 * Plays a phone module on a pseudo-terminal, with one thread that serves the terminal, the
 * listening socket and the call socket in turn. Bytes from the program are gathered into AT
 * command lines until a call or packet session is up, and from then on they are data. A call
 * between two modems is a Unix socket connection: the caller connects to the socket named after
 * the dialled number, the callee rings, and a single answer byte turns the connection into a data
 * path. The lock covers the state shared by the thread and the public methods; the helpers expect
 * it to be held already and must not take it again. Open has to precede Start.
 */
#include "GsmModemSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace GsmSim {

namespace {

// Nothing wakes poll for a due RING, the end of the settle time or a stop, so this timeout bounds
// how late they are noticed.
constexpr int kPollMs = 2;
// The callee's answer on the call socket; everything after it is call data.
constexpr char kAnswered = 'A';

// Accepting, sending and receiving all run under the lock and go on until the socket has no more
// to give or take; on a blocking socket they would hang the thread there.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

bool FillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // Refuses a path that fills the whole field, since the copy below also needs room for the
  // closing zero byte.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "000,001" or "0,1".
std::string RegistrationText(bool padded, int state) {
  // The fixed zeros give three digits only with a state of one digit, which the scenario's range
  // of 0 to 5 ensures: 1 becomes "000,001".
  return padded ? "000,00" + std::to_string(state) : "0," + std::to_string(state);
}

}  // namespace

// Begins with the card of slot 1. The card is made from scenario_ and the SIM state from the card,
// so the members must stay declared in that order. A null clock is replaced by a steady one.
GsmModemSimulator::GsmModemSimulator(GsmModemScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock)
    : scenario_(std::move(scenario)),
      clock_(clock ? std::move(clock) : std::make_shared<GnssSim::SteadySimClock>()),
      card_(CardInSlot(scenario_, 1)),
      sim_(card_.sim) {}

// The thread uses the members and must be joined before they go; destroying a joinable std::thread
// would also end the program.
GsmModemSimulator::~GsmModemSimulator() {
  Stop();
}

std::string GsmModemSimulator::Open(const std::wstring& mapName) { return pty_.Open(mapName); }

// The modem's number is its address: Dial builds the same path from the number it is given. Empty
// when there is no rendezvous folder.
std::string GsmModemSimulator::SocketPath() const {
  return scenario_.rendezvous.empty() ? std::string() : scenario_.rendezvous + "/" + scenario_.number + ".sock";
}

bool GsmModemSimulator::Start() {
  // Also refuses a second Start while a thread exists, since assigning over a joinable thread ends
  // the program.
  if (!pty_.Terminal().IsOpen() || thread_.joinable()) return false;
  const std::int64_t now = clock_->NowMs();
  if (!scenario_.rendezvous.empty()) {
    sockaddr_un address;
    const std::string path = SocketPath();
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    // A socket file left behind by an earlier run would make bind fail, so it is removed first.
    unlink(path.c_str());
    if (listener_ < 0 || !FillAddress(path, address) || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 4) != 0) {
      CloseListener();
      return false;
    }
    SetNonBlocking(listener_);
  }
  Note("gsm modem " + scenario_.number + " on " + pty_.Terminal().GetDevicePath(), now);
  // Cleared so that the modem can start again after a Stop. The thread comes last, when the
  // listener is ready for it.
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void GsmModemSimulator::CloseListener() {
  // Makes repeated calls harmless: the socket file is removed only while this modem holds a
  // listener, so a later call cannot delete one that another modem has since put there.
  if (listener_ >= 0) {
    close(listener_);
    unlink(SocketPath().c_str());
  }
  listener_ = -1;
}

void GsmModemSimulator::Stop() {
  stop_ = true;
  // Joined before the lock is taken, because Run needs the lock to finish its pass; the other
  // order would deadlock.
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> guard(lock_);
  if (peer_ >= 0) close(peer_);
  peer_ = -1;
  CloseListener();
}

void GsmModemSimulator::Run() {
  while (!stop_) {
    // poll skips negative descriptors, so a missing listener or peer needs no special case.
    pollfd fds[3] = {{pty_.NearHandle(), POLLIN, 0}, {listener_, POLLIN, 0}, {peer_, POLLIN, 0}};
    poll(fds, 3, kPollMs);
    const std::string received = pty_.ReadAvailable();
    std::lock_guard<std::mutex> guard(lock_);
    const std::int64_t now = clock_->NowMs();
    // Commands come first, so a call just hung up no longer makes Accept refuse a new one.
    // ServiceCall comes last and sends the first RING in the pass that accepted the call.
    if (!received.empty()) Feed(received, now);
    Accept(now);
    ServiceCall(now);
  }
}

void GsmModemSimulator::Note(const std::string& text, std::int64_t nowMs) { log_.Note(text, nowMs); }

void GsmModemSimulator::Say(const std::string& bytes, std::int64_t nowMs) {
  // A modem that is off or silent writes nothing and logs nothing as sent, though its commands can
  // still take effect when it is merely silent.
  if (!phoneOn_ || scenario_.silent || bytes.empty()) return;
  pty_.Terminal().Write(bytes);
  log_.Add(GnssSim::TranscriptEntry::Kind::Sent, bytes, nowMs);
}

// Frames one line. A body with its own "\r\n\r\nOK" inside comes out as two framed lines, the
// value and then the OK.
void GsmModemSimulator::Reply(const std::string& body, std::int64_t nowMs) { Say("\r\n" + body + "\r\n", nowMs); }

void GsmModemSimulator::Feed(const std::string& bytes, std::int64_t nowMs) {
  if (!phoneOn_) {
    Note("ignored " + std::to_string(bytes.size()) + " bytes: phone off", nowMs);
    return;
  }
  // In data mode nothing is searched for commands, so the program cannot hang up by ATH here.
  // data_ keeps all bytes, with or without a peer.
  if (call_ == CallState::Connected || gprs_) {
    data_ += bytes;
    if (peer_ >= 0) {
      heldForPeer_ += bytes;
      SendToPeer();
    }
    return;
  }
  for (char c : bytes) {
    // Only a carriage return ends a line, so "AT\r\n" is one command. An unfinished line waits in
    // linePending_ for the next read.
    if (c == '\n') continue;
    if (c != '\r') {
      linePending_ += c;
      continue;
    }
    const std::string line = linePending_;
    linePending_.clear();
    if (line.empty()) continue;
    // The echo goes out before the command acts, so it precedes the reply, and ATE0 itself is
    // still echoed.
    if (echo_) Say(line + "\r", nowMs);
    HandleLine(line, nowMs);
    // A command may have opened data mode, so the rest of this read must not be taken for
    // commands; it does not enter data_ either.
    if (call_ == CallState::Connected || gprs_) return;
  }
}

// What the call socket does not take now stays for the next pass: a burst larger than the
// socket's buffer is delayed, never cut.
void GsmModemSimulator::SendToPeer() {
  std::size_t written = 0;
  while (written < heldForPeer_.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a signal that would end
    // the process. The loss itself is noticed by the recv in ServiceCall.
    const ssize_t n = send(peer_, heldForPeer_.data() + written, heldForPeer_.size() - written, MSG_NOSIGNAL);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  heldForPeer_.erase(0, written);
  dataToPeer_ += written;
}

// Likewise towards the program: the terminal holds some 12 to 20 kB only, and the program may be
// slow to read them on a busy machine. Waiting here with a deadline and then dropping the rest
// cut a call's data whenever the program was late.
void GsmModemSimulator::WriteHeldToProgram() {
  std::size_t written = 0;
  while (written < heldForProgram_.size()) {
    // Written past Say, so call data does not show up in the transcript as sent lines.
    const ssize_t n =
        write(pty_.NearHandle(), heldForProgram_.data() + written, heldForProgram_.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  heldForProgram_.erase(0, written);
}

void GsmModemSimulator::HandleLine(const std::string& line, std::int64_t nowMs) {
  log_.Add(GnssSim::TranscriptEntry::Kind::Received, line, nowMs);
  // Commands match in any case, while the PIN and the dialled number are taken from the line as
  // typed.
  const std::string command = Upper(line);
  if (command == "AT") return Reply("OK", nowMs);
  if (command == "ATE0" || command == "ATE1") {
    echo_ = command == "ATE1";
    return Reply("OK", nowMs);
  }
  if (command == "AT+CPIN?") {
    switch (sim_) {
      case SimState::Ready: return Reply("+CPIN: READY\r\n\r\nOK", nowMs);
      case SimState::Pin: return Reply("+CPIN: SIM PIN\r\n\r\nOK", nowMs);
      case SimState::Puk: return Reply("+CPIN: SIM PUK\r\n\r\nOK", nowMs);
      case SimState::Missing: return Reply("+CME ERROR: 10", nowMs);
    }
  }
  if (StartsWith(command, "AT+CPIN=")) {
    std::string given = line.substr(8);
    // The quotes are optional. The size check keeps a lone quote from being taken for both ends.
    if (given.size() >= 2 && given.front() == '"' && given.back() == '"') given = given.substr(1, given.size() - 2);
    if (sim_ == SimState::Pin && given == card_.pin) {
      sim_ = SimState::Ready;
      Note("pin accepted", nowMs);
      return Reply("OK", nowMs);
    }
    // A wrong PIN leaves the state as it is and is not counted, so the right one still works
    // later. A card that is ready accepts any PIN; one that needs a PUK or is missing gets the
    // error.
    return Reply(sim_ == SimState::Ready ? "OK" : "+CME ERROR: 16", nowMs);
  }
  if (command == "AT+CREG?") return Reply("+CREG: " + RegistrationText(scenario_.paddedRegistration, card_.registration) + "\r\n\r\nOK", nowMs);
  if (command == "AT+CGREG?")
    return Reply("+CGREG: " + RegistrationText(scenario_.paddedRegistration, card_.packetRegistration) + "\r\n\r\nOK", nowMs);
  if (command == "AT+CSQ") return Reply("+CSQ: " + std::to_string(card_.csq) + ",99\r\n\r\nOK", nowMs);
  if (command == "AT+CGPRS?") return Reply("+CGPRS: " + std::to_string(scenario_.packetService) + "\r\n\r\nOK", nowMs);
  if (command == "AT+MPDS?") return Reply("+MPDS: " + std::to_string(scenario_.packetTechnology) + "\r\n\r\nOK", nowMs);
  if (command == "AT+COPS?") return Reply("+COPS: 0,0,\"" + card_.operatorName + "\"\r\n\r\nOK", nowMs);
  if (command == "AT+CGMI?") return Reply("+CGMI: \"" + scenario_.manufacturer + "\"\r\n\r\nOK", nowMs);
  if (command == "AT+CGMR?") return Reply("+CGMR: \"" + scenario_.revision + "\"\r\n\r\nOK", nowMs);
  if (command == "AT+GSN?") return Reply("+GSN: " + scenario_.imei + "\r\n\r\nOK", nowMs);
  if (command == "AT+CGMM?") return Reply(scenario_.modelName + "\r\n\r\nOK", nowMs);
  // Has to stand before the branches below, which would answer the same commands with OK and
  // CONNECT.
  if (scenario_.gprsError && (StartsWith(command, "AT+CGDCONT=") || command == "ATD*99***1#")) return Reply("ERROR", nowMs);
  if (StartsWith(command, "AT+COPS=") || StartsWith(command, "AT+CBST=") || StartsWith(command, "AT+CGDCONT=") ||
      StartsWith(command, "AT+MCONN=") || StartsWith(command, "AT+CGEQMIN=") || StartsWith(command, "AT+CGEQREQ="))
    return Reply("OK", nowMs);
  if (command == "ATA") {
    if (call_ != CallState::Ringing) return Reply("NO CARRIER", nowMs);
    const char answered = kAnswered;
    // Ringing implies an open peer. The answer byte goes out before Connect, so it reaches the
    // caller ahead of any call data.
    send(peer_, &answered, 1, MSG_NOSIGNAL);
    return Connect(nowMs);
  }
  if (command == "ATH" || command == "ATH0") {
    // The program ended the call itself, so it gets only the OK and no NO CARRIER.
    if (call_ != CallState::Idle) DropCall(false, nowMs);
    return Reply("OK", nowMs);
  }
  // Must come before the general ATD branch, which would dial "*99***1#" as a number.
  if (command == "ATD*99***1#") {
    gprs_ = true;
    Note("gprs data", nowMs);
    return Reply("CONNECT", nowMs);
  }
  if (StartsWith(command, "ATD")) return Dial(line.substr(3), nowMs);
  Reply("ERROR", nowMs);
}

void GsmModemSimulator::Dial(const std::string& number, std::int64_t nowMs) {
  // The index stops at the last entry: with Busy, Connect, index 0 is busy and every later one
  // connects.
  const DialOutcome outcome = scenario_.dialScript.empty()
                                  ? DialOutcome::Connect
                                  : scenario_.dialScript[std::min(dialIndex_, scenario_.dialScript.size() - 1)];
  ++dialIndex_;
  Note(std::string("dial ") + number + ": " + OutcomeName(outcome), nowMs);
  switch (outcome) {
    case DialOutcome::Busy: return Reply("BUSY", nowMs);
    case DialOutcome::NoCarrier: return Reply("NO CARRIER", nowMs);
    case DialOutcome::Error: return Reply("ERROR", nowMs);
    case DialOutcome::Silence: return;
    case DialOutcome::Connect: break;
  }
  // Without a rendezvous there is no peer socket; the call is up at once, with data_ as its
  // outgoing side and airOut_ as its incoming one.
  if (scenario_.rendezvous.empty()) return Connect(nowMs);
  sockaddr_un address;
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  // Connecting succeeds as soon as the other modem listens, before it has accepted, so success
  // means only Dialling. The program's reply then comes from ServiceCall; no socket under that
  // number gives NO CARRIER here.
  if (fd < 0 || !FillAddress(scenario_.rendezvous + "/" + number + ".sock", address) ||
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) close(fd);
    Note("no modem answers " + number, nowMs);
    return Reply("NO CARRIER", nowMs);
  }
  SetNonBlocking(fd);
  peer_ = fd;
  call_ = CallState::Dialling;
}

void GsmModemSimulator::Accept(std::int64_t nowMs) {
  if (listener_ < 0) return;
  const int fd = accept(listener_, nullptr, nullptr);
  if (fd < 0) return;
  if (!phoneOn_ || call_ != CallState::Idle || gprs_) {
    // Busy or switched off: the caller sees the line drop at once.
    Note("refused a call", nowMs);
    // Accepted and then closed, so that the caller, still dialling, reads the end of the stream
    // and reports BUSY.
    close(fd);
    return;
  }
  SetNonBlocking(fd);
  peer_ = fd;
  call_ = CallState::Ringing;
  nextRingMs_ = nowMs;
  Note("incoming call", nowMs);
}

void GsmModemSimulator::Connect(std::int64_t nowMs) {
  call_ = CallState::Connected;
  // Bytes from the far side are held until this time: connected at 1000 with a settle time of 300,
  // they go out from 1300.
  settleEndMs_ = nowMs + scenario_.settleMs;
  Note("connected", nowMs);
  Reply("CONNECT 9600", nowMs);
}

// tellProgram is for a drop the program has not caused and the calling method does not report
// itself. Bytes still held in either direction are discarded, so they cannot leak into the next
// call.
void GsmModemSimulator::DropCall(bool tellProgram, std::int64_t nowMs) {
  if (peer_ >= 0) close(peer_);
  peer_ = -1;
  call_ = CallState::Idle;
  heldForProgram_.clear();
  heldForPeer_.clear();
  Note("call ended (" + std::to_string(dataToPeer_) + " bytes out, " + std::to_string(dataFromPeer_) + " in)", nowMs);
  if (tellProgram) Reply("NO CARRIER", nowMs);
}

void GsmModemSimulator::ServiceCall(std::int64_t nowMs) {
  if (call_ == CallState::Ringing && nowMs >= nextRingMs_) {
    Reply("RING", nowMs);
    // Counted from now and not from the missed time, so a late pass does not bring several RINGs
    // in a row.
    nextRingMs_ = nowMs + scenario_.ringIntervalMs;
  }
  // Bytes from the air side wait in airOut_ until a call without a peer is up; a call with a peer
  // leaves them there.
  if (call_ == CallState::Connected && peer_ < 0 && !airOut_.empty()) {
    heldForProgram_ += airOut_;
    airOut_.clear();
  }
  if (peer_ >= 0 && !heldForPeer_.empty()) SendToPeer();
  if (peer_ >= 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = recv(peer_, buffer, sizeof buffer, 0);
      if (n == 0) {
        // The peer hung up or lost its power.
        Note(call_ == CallState::Dialling ? "busy" : "carrier lost", nowMs);
        // Kept because DropCall sets the state to Idle, and the reply depends on whether the call
        // had been answered.
        const bool dialling = call_ == CallState::Dialling;
        DropCall(false, nowMs);
        Reply(dialling ? "BUSY" : "NO CARRIER", nowMs);
        return;
      }
      // Nothing more to read for now; a closed peer was handled above as 0.
      if (n < 0) break;
      std::size_t from = 0;
      if (call_ == CallState::Dialling) {
        // Until the answer byte arrives the call is not up, and a chunk that starts otherwise is
        // dropped. The byte itself is no data: of "Axyz", three bytes go to the program.
        if (buffer[0] != kAnswered) continue;
        from = 1;
        Connect(nowMs);
      }
      if (call_ == CallState::Connected) {
        heldForProgram_.append(buffer + from, static_cast<std::size_t>(n) - from);
        dataFromPeer_ += static_cast<std::size_t>(n) - from;
      }
    }
  }
  if (call_ == CallState::Connected && nowMs >= settleEndMs_ && !heldForProgram_.empty() && phoneOn_)
    WriteHeldToProgram();
}

// Switching off closes the call socket, which the far modem sees as a lost carrier, and is what
// ends a packet session. Switching on restores the echo and the card's own SIM state, so a PIN has
// to be given again.
void GsmModemSimulator::SetPhonePower(bool on) {
  std::lock_guard<std::mutex> guard(lock_);
  const std::int64_t now = clock_->NowMs();
  if (on == phoneOn_) return;
  if (!on) {
    if (call_ != CallState::Idle) DropCall(false, now);
    gprs_ = false;
    linePending_.clear();
    phoneOn_ = false;
    Note("phone off", now);
    return;
  }
  phoneOn_ = true;
  echo_ = true;
  sim_ = card_.sim;
  Note("phone on", now);
}

void GsmModemSimulator::SelectSimSlot(int slot) {
  std::lock_guard<std::mutex> guard(lock_);
  card_ = CardInSlot(scenario_, slot);
  // The new card starts in its own state, so a PIN accepted earlier no longer counts, even if the
  // same slot is chosen again. A running call is not touched.
  sim_ = card_.sim;
  Note("sim slot " + std::to_string(slot), clock_->NowMs());
}

bool GsmModemSimulator::IsPhoneOn() const {
  std::lock_guard<std::mutex> guard(lock_);
  return phoneOn_;
}

void GsmModemSimulator::HangUp() {
  std::lock_guard<std::mutex> guard(lock_);
  // Acts as the far end hanging up: unlike after ATH, the program is told NO CARRIER.
  if (call_ != CallState::Idle) DropCall(true, clock_->NowMs());
}

GsmModemSimulator::CallState GsmModemSimulator::GetCallState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return call_;
}

bool GsmModemSimulator::IsEchoOn() const {
  std::lock_guard<std::mutex> guard(lock_);
  return echo_;
}

std::string GsmModemSimulator::DataReceived() const {
  std::lock_guard<std::mutex> guard(lock_);
  return data_;
}

// Only queues the bytes; the thread passes them on once a call without a peer is connected, so
// they may be given before the call.
void GsmModemSimulator::SendFromAir(const std::string& bytes) {
  std::lock_guard<std::mutex> guard(lock_);
  airOut_ += bytes;
}

// Waits without taking lock_, since the thread needs it to get on and write the awaited note.
bool GsmModemSimulator::WaitForNote(const std::string& part, int timeoutMs) { return log_.WaitForNote(part, timeoutMs); }

bool GsmModemSimulator::WaitForLine(const std::string& line, int timeoutMs) { return log_.WaitForLine(line, timeoutMs); }

std::vector<std::string> GsmModemSimulator::Lines() const { return log_.Lines(); }

int GsmModemSimulator::CountLines(const std::string& line) const { return log_.CountLines(line); }

}  // namespace GsmSim
