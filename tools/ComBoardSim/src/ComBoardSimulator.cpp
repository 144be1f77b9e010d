/*
 * Runs a loop on its own thread that reads bytes from a pseudo-terminal, gathers them into lines,
 * and turns each line into a state change and mostly a reply on the same terminal. Run hands
 * command bytes to Feed, which passes complete lines to HandleLine; replies go back through Answer
 * or Send. The mode goes from Command to Upload, then Rebooting, then Command again, and decides
 * who gets the incoming bytes. One mutex guards the board state between this thread and the
 * accessors and setters. Open has to succeed before Start.
 */
#include "ComBoardSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <boost/algorithm/string.hpp>

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

namespace ComBoardSim {

namespace {
// Bounds the wait for input, so the loop still notices a finished reboot, a changed line rate or
// an upload timeout when no bytes arrive.
constexpr int kPollMs = 2;

// Matches upper-case words only, so the caller converts first. The numbers index modules_ and
// agree with the Module enum; on false, module keeps its old value.
bool ParseModule(const std::string& word, int& module) {
  static const struct {
    const char* name;
    int module;
  } names[] = {{"MDM", 0}, {"PHONE", 1}, {"BTWFPWR", 2}, {"BT", 3}, {"WF", 4}};
  for (const auto& n : names)
    if (word == n.name) {
      module = n.module;
      return true;
    }
  return false;
}
}  // namespace

ComBoardSimulator::ComBoardSimulator(BoardScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock)
    : scenario_(std::move(scenario)), clock_(clock ? std::move(clock) : std::make_shared<GnssSim::SteadySimClock>()) {
  clockRate_ = scenario_.startHigh ? kHighRate : kLowRate;
}

// The thread uses the members, so it has to be joined before they are destroyed.
ComBoardSimulator::~ComBoardSimulator() {
  Stop();
}

std::string ComBoardSimulator::Open(const std::wstring& mapName) { return pty_.Open(mapName); }

bool ComBoardSimulator::Start() {
  // Start needs an open terminal and refuses a second thread while one is still joinable; after
  // Stop it can be called again.
  if (!pty_.Terminal().IsOpen() || thread_.joinable()) return false;
  stop_ = false;
  Note("board on " + pty_.Terminal().GetDevicePath() + ", clock " + std::to_string(clockRate_), clock_->NowMs());
  thread_ = std::thread([this] { Run(); });
  return true;
}

// Must not be called from a listener: listeners run on the board's thread, which cannot join
// itself.
void ComBoardSimulator::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// The listener is called with lock_ held, and the mutex is not recursive, so it must not call back
// into accessors such as IsModuleOn or GetSim.
void ComBoardSimulator::SetPhoneListener(std::function<void(bool on)> listener) {
  std::lock_guard<std::mutex> guard(lock_);
  phoneListener_ = std::move(listener);
}

void ComBoardSimulator::SetSimListener(std::function<void(int slot)> listener) {
  std::lock_guard<std::mutex> guard(lock_);
  simListener_ = std::move(listener);
}

void ComBoardSimulator::Run() {
  while (!stop_) {
    pollfd fds[1] = {{pty_.NearHandle(), POLLIN, 0}};
    poll(fds, 1, kPollMs);
    const std::string received = pty_.ReadAvailable();
    // Taken after the wait and the read, so callers of the accessors are not held up while the
    // line is idle.
    std::lock_guard<std::mutex> guard(lock_);
    const std::int64_t now = clock_->NowMs();
    SampleLine(now);
    // Checked before the input is handled, so bytes read in the turn that ends the reboot already
    // count as commands at the low clock.
    if (mode_ == Mode::Rebooting && now >= rebootEndMs_) {
      mode_ = Mode::Command;
      clockRate_ = kLowRate;
      Note("rebooted, clock 600", now);
      Send(kWelcome, now);
    }
    if (mode_ == Mode::Upload) {
      // With no input the receiver is still given the time, so it can act on its own; an empty
      // result sends nothing.
      Send(received.empty() ? xmodem_.Poll(now) : xmodem_.Feed(received, now), now);
      const auto state = xmodem_.GetState();
      if (state == GnssSim::XModemReceiver::State::Done || state == GnssSim::XModemReceiver::State::Failed) {
        // The image is stored after a failed upload too, and both outcomes lead to a reboot.
        image_ = xmodem_.Image();
        const bool good = state == GnssSim::XModemReceiver::State::Done;
        Note(good ? "upload done, " + std::to_string(image_.size()) + " bytes" : std::string("upload failed"), now);
        mode_ = Mode::Rebooting;
        rebootEndMs_ = now + scenario_.rebootMs;
      }
      // Upload bytes are binary data and must not reach the line parser.
      continue;
    }
    if (!received.empty()) Feed(received, now);
  }
}

// Logs a change of rate or stop bits once. The remembered values start at -1, so the first sample
// is logged as well.
void ComBoardSimulator::SampleLine(std::int64_t nowMs) {
  const int rate = pty_.Terminal().GetBaudRate();
  const int stopBits = pty_.Terminal().IsTwoStopBits() ? 2 : 1;
  if (rate == lastRate_ && stopBits == lastStopBits_) return;
  lastRate_ = rate;
  lastStopBits_ = stopBits;
  Note("line " + std::to_string(rate) + " baud, " + std::to_string(stopBits) + " stop bits", nowMs);
}

void ComBoardSimulator::Feed(const std::string& bytes, std::int64_t nowMs) {
  if (mode_ == Mode::Rebooting) {
    Note("ignored " + std::to_string(bytes.size()) + " bytes while rebooting", nowMs);
    return;
  }
  const int rate = pty_.Terminal().GetBaudRate();
  if (rate != clockRate_) {
    // At the wrong rate the board's UART sees noise; nothing it could answer.
    linePending_.clear();
    Note("noise at " + std::to_string(rate) + " baud", nowMs);
    return;
  }
  for (char c : bytes) {
    // Lines end at the line feed alone, so CR LF and a bare LF work the same.
    if (c == '\r') continue;
    if (c != '\n') {
      linePending_ += c;
      continue;
    }
    const std::string line = linePending_;
    linePending_.clear();
    if (!line.empty()) HandleLine(line, nowMs);
    // After "XMOD IMAGE" the rest of this chunk is dropped instead of being read as commands.
    if (mode_ != Mode::Command) return;
  }
}

void ComBoardSimulator::Note(const std::string& text, std::int64_t nowMs) { log_.Note(text, nowMs); }

void ComBoardSimulator::Send(const std::string& bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  pty_.Terminal().Write(bytes);
  log_.Add(GnssSim::TranscriptEntry::Kind::Sent, bytes, nowMs);
}

// The faults are tried in a fixed order: silence wins over empty answers, those over rejecting,
// and that over a missing marker. Without faults an empty body gives "@00" alone, and "31.5" gives
// "31.5" and then "@00" on the next line.
void ComBoardSimulator::Answer(const std::string& body, std::int64_t nowMs) {
  const bool silent = silent_ || (clockRate_ == kLowRate && scenario_.silentLow) || (clockRate_ == kHighRate && scenario_.silentHigh);
  if (silent) {
    Note("silent", nowMs);
    return;
  }
  if (scenario_.emptyAnswers) return Send("\r\n", nowMs);
  if (scenario_.rejecting) return Send("@01\r\n", nowMs);
  if (scenario_.noMarker) return Send(body + "\r\n", nowMs);
  Send(body.empty() ? "@00\r\n" : body + "\r\n@00\r\n", nowMs);
}

// Builds twenty digits with one fixed position per module. At power-up only the phone is on, at
// index 17, which gives 00000000000000000100.
std::string ComBoardSimulator::TestState() const {
  std::string state(20, '0');
  static const int positions[] = {18, 17, 19, 11, 12};
  for (int module = 0; module < 5; ++module) state[positions[module]] = modules_[module] ? '1' : '0';
  return state;
}

void ComBoardSimulator::SwitchModule(int module, bool on, std::int64_t nowMs) {
  const bool was = modules_[module];
  modules_[module] = on;
  Note(std::string("module ") + std::to_string(module) + (on ? " on" : " off"), nowMs);
  // Repeating the current phone state neither restarts the off delay nor calls the listener.
  if (module == Phone && was != on) {
    // Switched off at 1000 with a delay of 400, the phone still reports ON until 1400.
    if (!on) phoneOffAtMs_ = nowMs + scenario_.phoneOffDelayMs;
    Note(on ? "phone power on" : "phone power off", nowMs);
    if (phoneListener_) phoneListener_(on);
  }
}

void ComBoardSimulator::HandleLine(const std::string& line, std::int64_t nowMs) {
  // Logged before trimming and upper-casing, so the transcript keeps the text as it was sent.
  log_.Add(GnssSim::TranscriptEntry::Kind::Received, line, nowMs);
  const std::string command = boost::to_upper_copy(boost::trim_copy(line));
  std::vector<std::string> words;
  boost::split(words, command, boost::is_any_of(" "), boost::token_compress_on);
  if (command == "STATE PHONE") {
    const bool off = !modules_[Phone] && nowMs >= phoneOffAtMs_;
    return Answer(off ? "OFF" : "ON", nowMs);
  }
  // Leaves before any switch or upload can take effect; Answer itself supplies the "@01".
  if (scenario_.rejecting) return Answer("", nowMs);
  int module = 0;
  // ANT and SIM are not in the module table, so those commands fall through to their own branches
  // below.
  if (words.size() == 3 && words[0] == "PORT" && ParseModule(words[1], module) && (words[2] == "ON" || words[2] == "OFF")) {
    SwitchModule(module, words[2] == "ON", nowMs);
    return Answer("", nowMs);
  }
  if (words.size() == 3 && words[0] == "PORT" && words[1] == "ANT" && (words[2] == "INT" || words[2] == "EXT")) {
    antennaExternal_ = words[2] == "EXT";
    Note(std::string("antenna ") + (antennaExternal_ ? "external" : "internal"), nowMs);
    return Answer("", nowMs);
  }
  if (words.size() == 3 && words[0] == "PORT" && words[1] == "SIM" && (words[2] == "1" || words[2] == "2")) {
    sim_ = words[2] == "1" ? 1 : 2;
    Note("sim " + words[2], nowMs);
    if (simListener_) simListener_(sim_);
    return Answer("SIM " + words[2], nowMs);
  }
  if (command == "PORT SYSCLOCK HIGH") {
    // The board restarts its UART at the new clock; the command itself is not answered.
    if (!scenario_.refuseHighClock) clockRate_ = kHighRate;
    Note("clock " + std::to_string(clockRate_), nowMs);
    return;
  }
  if (command == "STATE TEST") return Answer(TestState(), nowMs);
  if (command == "XMOD IMAGE") {
    Send("Starting to Download\r\n", nowMs);
    mode_ = Mode::Upload;
    image_.clear();
    // A new receiver keeps nothing from an earlier upload.
    xmodem_ = GnssSim::XModemReceiver();
    Note("upload: XMODEM-CRC", nowMs);
    Send(xmodem_.Begin(nowMs), nowMs);
    return;
  }
  // "STATE TEMP" is looked up as "TEMP", while "INFO HW" is looked up as the whole command.
  const std::string key = words.size() == 2 && (words[0] == "STATE") ? words[1] : command;
  const auto value = scenario_.values.find(key);
  if (value != scenario_.values.end()) return Answer(value->second, nowMs);
  Send("@01\r\n", nowMs);
}

// The waits do not take lock_, which the board's thread needs to produce the awaited entry.
bool ComBoardSimulator::WaitForLine(const std::string& line, int timeoutMs) { return log_.WaitForLine(line, timeoutMs); }

bool ComBoardSimulator::WaitForNote(const std::string& part, int timeoutMs) { return log_.WaitForNote(part, timeoutMs); }

std::vector<std::string> ComBoardSimulator::Lines() const { return log_.Lines(); }

int ComBoardSimulator::CountLines(const std::string& line) const { return log_.CountLines(line); }

int ComBoardSimulator::ClockRate() const {
  std::lock_guard<std::mutex> guard(lock_);
  return clockRate_;
}

bool ComBoardSimulator::IsModuleOn(int module) const {
  std::lock_guard<std::mutex> guard(lock_);
  // The range check comes first, so a number outside 0 to 4 reads as off.
  return module >= 0 && module < 5 && modules_[module];
}

int ComBoardSimulator::GetSim() const {
  std::lock_guard<std::mutex> guard(lock_);
  return sim_;
}

bool ComBoardSimulator::IsAntennaExternal() const {
  std::lock_guard<std::mutex> guard(lock_);
  return antennaExternal_;
}

std::string ComBoardSimulator::ReceivedImage() const {
  std::lock_guard<std::mutex> guard(lock_);
  return image_;
}

void ComBoardSimulator::SetRejecting(bool rejecting) {
  std::lock_guard<std::mutex> guard(lock_);
  scenario_.rejecting = rejecting;
}

void ComBoardSimulator::SetSilent(bool silent) {
  std::lock_guard<std::mutex> guard(lock_);
  silent_ = silent;
}

}  // namespace ComBoardSim
