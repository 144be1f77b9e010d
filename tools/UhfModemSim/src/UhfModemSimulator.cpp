/*
 * Runs the modem as one thread that wakes every few milliseconds, reads what the program wrote and
 * passes it to the handler of the current mode. Answers are not written where they arise: they
 * join a queue with a due time, and the service step of each round sends those that are due,
 * drives an upload, ends a reboot and passes on payload from the air. Each round holds the lock
 * while it works, and the accessors that read or change the modem's state take the same lock. The
 * terminal must be opened before the thread is started.
 */
#include "UhfModemSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace UhfSim {

namespace {

// Due times are checked once per round, so this bounds how late a reply, the end of a reboot or a
// stop request is noticed when no bytes arrive.
constexpr int kPollMs = 2;

// Keeps the length and repeats a fixed pattern, so a run can be reproduced: "@00\r\n" becomes
// "#~?!%". The modulus leaves out the literal's closing zero byte.
std::string Garble(const std::string& bytes) {
  static const char noise[] = "#~?!%&*x";
  std::string out(bytes.size(), '#');
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = noise[i % (sizeof noise - 1)];
  return out;
}

}  // namespace

UhfModemSimulator::UhfModemSimulator(ModemScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock)
    : scenario_(std::move(scenario)),
      clock_(clock ? std::move(clock) : std::make_shared<GnssSim::SteadySimClock>()),
      commands_(scenario_) {}

UhfModemSimulator::~UhfModemSimulator() { Stop(); }

std::string UhfModemSimulator::Open(const std::wstring& mapName) { return pty_.Open(mapName); }

bool UhfModemSimulator::Start() {
  if (!pty_.Terminal().IsOpen() || thread_.joinable()) return false;
  // Cleared before the thread exists; after an earlier Stop the new thread would otherwise see the
  // old request and end at once.
  stop_ = false;
  Note(std::string("modem ") + DialectName(scenario_.dialect) + " on " + pty_.Terminal().GetDevicePath(), clock_->NowMs());
  thread_ = std::thread([this] { Run(); });
  return true;
}

// The thread is joined first because it uses the rx process and socket too. A second call finds
// nothing left to do, so the destructor can follow an explicit Stop.
void UhfModemSimulator::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (rxPid_ > 0) {
    kill(rxPid_, SIGTERM);
    waitpid(rxPid_, nullptr, 0);
    rxPid_ = -1;
  }
  if (rxSocket_ >= 0) close(rxSocket_);
  rxSocket_ = -1;
}

void UhfModemSimulator::Run() {
  while (!stop_) {
    pollfd fds[2] = {{pty_.NearHandle(), POLLIN, 0}, {rxSocket_, POLLIN, 0}};
    poll(fds, rxSocket_ >= 0 ? 2 : 1, kPollMs);
    const std::string received = pty_.ReadAvailable();
    std::lock_guard<std::mutex> guard(lock_);
    const std::int64_t now = clock_->NowMs();
    // Sampled ahead of Feed, so a changed rate stands in the transcript before the bytes read in
    // the same round.
    SampleLine(now);
    if (!received.empty()) Feed(received, now);
    Service(now);
  }
}

// The last stop bits start at -1, which a real sample (1 or 2) cannot equal, so the first round
// notes the line's settings.
void UhfModemSimulator::SampleLine(std::int64_t nowMs) {
  const int rate = pty_.Terminal().GetBaudRate();
  const int stopBits = pty_.Terminal().IsTwoStopBits() ? 2 : 1;
  if (rate == lastRate_ && stopBits == lastStopBits_) return;
  lastRate_ = rate;
  lastStopBits_ = stopBits;
  Note("line " + std::to_string(rate) + " baud, " + std::to_string(stopBits) + " stop bits", nowMs);
}

void UhfModemSimulator::Feed(const std::string& bytes, std::int64_t nowMs) {
  switch (mode_) {
    case Mode::Data:
      dataPending_ += bytes;
      FeedData(nowMs);
      return;
    case Mode::Upload:
      ServiceUpload(bytes, nowMs);
      return;
    case Mode::Rebooting:
      Note("ignored " + std::to_string(bytes.size()) + " bytes while rebooting", nowMs);
      return;
    case Mode::Command:
      break;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      linePending_ += c;
      // Compared with the whole pending line, so the escape counts only at the start of a line and
      // needs no line end.
      if (linePending_ == "+++") {
        // The escape once more: the modem confirms it and stays in command mode.
        linePending_.clear();
        Note("command mode", nowMs);
        Reply("@00\r\n", nowMs);
      }
      continue;
    }
    // Either character ends a line, so the second half of "\r\n" arrives here with nothing
    // pending.
    if (linePending_.empty()) continue;
    const std::string line = linePending_;
    linePending_.clear();
    HandleLine(line, nowMs);
    if (mode_ != Mode::Command) {
      if (i + 1 < bytes.size()) Feed(bytes.substr(i + 1), nowMs);
      return;
    }
  }
}

// The escape may be spread over several reads. After "ab+" the air gets "ab" and the "+" is held;
// a following "++" completes the escape. A held "+" stays until more bytes come.
void UhfModemSimulator::FeedData(std::int64_t nowMs) {
  const std::size_t escape = scenario_.refuseEscape ? std::string::npos : dataPending_.find("+++");
  if (escape == std::string::npos) {
    // Up to two trailing "+" may still become an escape.
    std::size_t keep = 0;
    while (!scenario_.refuseEscape && keep < 2 && keep < dataPending_.size() && dataPending_[dataPending_.size() - 1 - keep] == '+') ++keep;
    air_ += dataPending_.substr(0, dataPending_.size() - keep);
    dataPending_.erase(0, dataPending_.size() - keep);
    return;
  }
  air_ += dataPending_.substr(0, escape);
  // Saved before the buffer is cleared, and fed on only after the mode has changed, because Feed
  // picks the handler by mode.
  const std::string rest = dataPending_.substr(escape + 3);
  dataPending_.clear();
  mode_ = Mode::Command;
  linePending_.clear();
  Note("command mode", nowMs);
  Reply(scenario_.statusPayload + "@00\r\n", nowMs);
  if (!rest.empty()) Feed(rest, nowMs);
}

void UhfModemSimulator::HandleLine(const std::string& line, std::int64_t nowMs) {
  log_.Add(GnssSim::TranscriptEntry::Kind::Received, line, nowMs);
  const CommandOutcome outcome = commands_.Handle(line, pty_.Terminal().GetBaudRate());
  if (!outcome.note.empty()) Note(outcome.note, nowMs);
  if (!outcome.reply.empty()) Reply(outcome.reply, nowMs);
  if (outcome.dataMode) mode_ = Mode::Data;
  if (outcome.reboot) {
    mode_ = Mode::Rebooting;
    rebootEndMs_ = nowMs + scenario_.rebootMs;
    welcomeAfterReboot_ = false;
  }
  // Comes after the reply was queued, so the receiver's opening bytes stand behind it in the
  // queue.
  if (outcome.startUpload) StartUpload(nowMs);
}

// Silence and noise are decided here, when the reply is queued. The welcome text, payload from the
// air and XMODEM answers do not pass through, so these faults leave them alone.
void UhfModemSimulator::Reply(const std::string& bytes, std::int64_t nowMs) {
  if (scenario_.silent) {
    Note("silent", nowMs);
    return;
  }
  pending_.push_back({nowMs + scenario_.lateMs, scenario_.garbage ? Garble(bytes) : bytes});
}

void UhfModemSimulator::SendNow(const std::string& bytes, std::int64_t nowMs) {
  // Upload polling often has nothing to say; this keeps empty entries out of the transcript.
  if (bytes.empty()) return;
  pty_.Terminal().Write(bytes);
  log_.Add(GnssSim::TranscriptEntry::Kind::Sent, bytes, nowMs);
}

void UhfModemSimulator::Note(const std::string& text, std::int64_t nowMs) {
  log_.Note(text, nowMs);
}

void UhfModemSimulator::Service(std::int64_t nowMs) {
  // Only the front is examined, so a later entry cannot overtake an earlier one. With a delay of
  // 200, a reply queued at 1000 leaves in the first round at or after 1200.
  while (!pending_.empty() && pending_.front().dueMs <= nowMs) {
    SendNow(pending_.front().bytes, nowMs);
    pending_.pop_front();
  }
  // The empty call lets the receiver act on elapsed time, or collects rx's output, while the
  // program sends nothing.
  if (mode_ == Mode::Upload) ServiceUpload("", nowMs);
  if (mode_ == Mode::Rebooting && nowMs >= rebootEndMs_) {
    mode_ = Mode::Data;
    Note("rebooted", nowMs);
    if (welcomeAfterReboot_) {
      welcomeAfterReboot_ = false;
      const std::string welcome = kWelcome;
      if (scenario_.welcomeSplit) {
        // The welcome is 33 bytes, so the first write carries 16, "AWRocs Real Time", and the rest
        // is queued for after the gap.
        const std::size_t half = welcome.size() / 2;
        SendNow(welcome.substr(0, half), nowMs);
        pending_.push_back({nowMs + scenario_.welcomeGapMs, welcome.substr(half)});
      } else {
        SendNow(welcome, nowMs);
      }
    }
  }
  // Payload gathered during command mode, an upload or a reboot goes out here in one write.
  if (mode_ == Mode::Data && !airOut_.empty()) {
    SendNow(airOut_, nowMs);
    airOut_.clear();
  }
}

void UhfModemSimulator::StartUpload(std::int64_t nowMs) {
  mode_ = Mode::Upload;
  image_.clear();
  if (!scenario_.useLrzsz) {
    Note("upload: own XMODEM-CRC receiver", nowMs);
    pending_.push_back({nowMs + scenario_.lateMs, xmodem_.Begin(nowMs)});
    return;
  }
  // mkdtemp writes the chosen name into this array, so it must be writable. The socket pair
  // carries both directions and serves rx as standard input and output.
  char folder[] = "/tmp/uhf-modem-sim-XXXXXX";
  int sockets[2];
  if (mkdtemp(folder) == nullptr || socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
    FinishUpload(false, nowMs);
    return;
  }
  rxFile_ = std::string(folder) + "/image.bin";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(sockets[1], 0);
    dup2(sockets[1], 1);
    close(sockets[0]);
    close(sockets[1]);
    // rx takes no absolute path in its default restricted mode: it writes into its folder.
    if (chdir(folder) != 0) _exit(126);
    execlp("rx", "rx", "-q", "-b", "-c", "-X", "image.bin", static_cast<char*>(nullptr));
    // Reached only when rx could not be started. _exit skips the exit handlers and buffers copied
    // from the parent, and the nonzero status makes the upload count as failed.
    _exit(127);
  }
  close(sockets[1]);
  if (pid < 0) {
    close(sockets[0]);
    FinishUpload(false, nowMs);
    return;
  }
  rxPid_ = pid;
  rxSocket_ = sockets[0];
  // The relay runs on the modem's thread with the lock held; a read that waited for rx would stall
  // everything else.
  fcntl(rxSocket_, F_SETFL, fcntl(rxSocket_, F_GETFL) | O_NONBLOCK);
  Note("upload: lrzsz rx -c -X", nowMs);
}

void UhfModemSimulator::ServiceUpload(const std::string& bytes, std::int64_t nowMs) {
  if (!scenario_.useLrzsz) {
    std::string answer = bytes.empty() ? xmodem_.Poll(nowMs) : xmodem_.Feed(bytes, nowMs);
    // Sent before the state is examined, so the closing answer goes out before the reboot begins.
    SendNow(answer, nowMs);
    using State = GnssSim::XModemReceiver::State;
    if (xmodem_.GetState() == State::Done || xmodem_.GetState() == State::Failed) {
      image_ = xmodem_.Image();
      FinishUpload(xmodem_.GetState() == State::Done, nowMs);
    }
    return;
  }
  if (rxSocket_ < 0) return;
  if (!bytes.empty()) {
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = write(rxSocket_, bytes.data() + written, bytes.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
  }
  char buffer[1024];
  std::string out;
  for (;;) {
    const ssize_t n = read(rxSocket_, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  SendNow(out, nowMs);
  int status = 0;
  // WNOHANG returns 0 while rx is still running. Once it has ended, the image is read before its
  // file is removed, and the file goes first because rmdir takes only an empty folder.
  if (waitpid(rxPid_, &status, WNOHANG) == rxPid_) {
    rxPid_ = -1;
    close(rxSocket_);
    rxSocket_ = -1;
    ReadFileBytes(rxFile_, image_);
    std::remove(rxFile_.c_str());
    rmdir(rxFile_.substr(0, rxFile_.rfind('/')).c_str());
    FinishUpload(WIFEXITED(status) && WEXITSTATUS(status) == 0, nowMs);
  }
}

// Both outcomes reboot the modem, but the welcome text follows only a good upload.
void UhfModemSimulator::FinishUpload(bool good, std::int64_t nowMs) {
  Note(good ? "upload done, " + std::to_string(image_.size()) + " bytes" : std::string("upload failed"), nowMs);
  mode_ = Mode::Rebooting;
  rebootEndMs_ = nowMs + scenario_.rebootMs;
  welcomeAfterReboot_ = good;
}

// Waits without the lock: holding it would block the thread that writes the awaited note.
bool UhfModemSimulator::WaitForNote(const std::string& part, int timeoutMs) { return log_.WaitForNote(part, timeoutMs); }

bool UhfModemSimulator::WaitForLine(const std::string& line, int timeoutMs) { return log_.WaitForLine(line, timeoutMs); }

std::vector<std::string> UhfModemSimulator::Lines() const { return log_.Lines(); }

void UhfModemSimulator::SendFromAir(const std::string& bytes) {
  std::lock_guard<std::mutex> guard(lock_);
  airOut_ += bytes;
}

std::string UhfModemSimulator::AirReceived() const {
  std::lock_guard<std::mutex> guard(lock_);
  return air_;
}

std::string UhfModemSimulator::AirReceivedFrom(std::size_t offset) const {
  std::lock_guard<std::mutex> guard(lock_);
  // substr throws for an offset beyond the end, so an offset not yet reached gives an empty
  // string.
  return offset < air_.size() ? air_.substr(offset) : std::string();
}

bool UhfModemSimulator::InCommandMode() const {
  std::lock_guard<std::mutex> guard(lock_);
  return mode_ == Mode::Command;
}

std::string UhfModemSimulator::Value(const std::string& query) const {
  std::lock_guard<std::mutex> guard(lock_);
  return commands_.Value(query);
}

std::string UhfModemSimulator::ReceivedImage() const {
  std::lock_guard<std::mutex> guard(lock_);
  return image_;
}

// Takes effect from the next reply; those already queued still go out.
void UhfModemSimulator::SetSilent(bool silent) {
  std::lock_guard<std::mutex> guard(lock_);
  scenario_.silent = silent;
}

// Both ends of a pseudo-terminal share one set of line settings, so clearing the flag on the near
// end changes what the program's end reports. The other flags are kept.
void UhfModemSimulator::ResetLine() {
  termios line{};
  if (tcgetattr(pty_.NearHandle(), &line) != 0) return;
  line.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
  tcsetattr(pty_.NearHandle(), TCSANOW, &line);
}

}  // namespace UhfSim
