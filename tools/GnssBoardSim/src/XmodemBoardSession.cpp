#include "XmodemBoardSession.h"

#include "Channel.h"
#include "Checksums.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

extern char** environ;

namespace GnssSim {

XmodemBoardSession::XmodemBoardSession(const FirmwareScenario& scenario, std::int64_t nowMs,
                                       std::function<void(const std::string&)> send,
                                       std::function<void(const std::string&)> note)
    : scenario_(scenario), send_(std::move(send)), note_(std::move(note)),
      crc_(scenario.xmodem == XmodemBoard::Crc || scenario.xmodem == XmodemBoard::Rx), lastByteMs_(nowMs) {
  const bool rx = scenario.xmodem == XmodemBoard::Rx || scenario.xmodem == XmodemBoard::RxSum;
  if (rx && !StartRx()) {
    Finish("xmodem: cannot start rx");
    return;
  }
  if (!rx) {
    // The start character goes out at once and then every second until a packet comes.
    send_(std::string(1, static_cast<char>(crc_ ? 'C' : kNak)));
    lastStartMs_ = nowMs;
    startsSent_ = 1;
  }
}

XmodemBoardSession::~XmodemBoardSession() {
  if (relay_ != -1) ::close(relay_);
  if (rx_ > 0) {
    int status = 0;
    if (::waitpid(rx_, &status, WNOHANG) == 0) {
      ::kill(rx_, SIGTERM);
      ::waitpid(rx_, &status, 0);
    }
  }
}

bool XmodemBoardSession::StartRx() {
  if (scenario_.xmodemOut.empty()) return false;
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return false;
  // rx refuses paths outside its working folder, so it runs in the target's folder.
  const std::string& target = scenario_.xmodemOut;
  const std::size_t cut = target.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : target.substr(0, cut);
  const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
  std::vector<std::string> args = {"rx", "-q", "-X"};
  if (scenario_.xmodem == XmodemBoard::Rx) args.push_back("-c");
  args.push_back(name);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
  posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const bool spawned = ::posix_spawnp(&rx_, "rx", &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pair[1]);
  if (!spawned) {
    ::close(pair[0]);
    rx_ = -1;
    return false;
  }
  relay_ = pair[0];
  ::fcntl(relay_, F_SETFL, ::fcntl(relay_, F_GETFL) | O_NONBLOCK);
  note_("xmodem: rx " + std::string(scenario_.xmodem == XmodemBoard::Rx ? "-c " : "") + "receives into " + target);
  return true;
}

void XmodemBoardSession::Finish(const std::string& outcome) {
  active_ = false;
  outcome_ = outcome;
}

void XmodemBoardSession::OnInput(const std::string& bytes, std::int64_t nowMs) {
  if (!active_) return;
  if (relay_ != -1) {
    WriteWithin(relay_, bytes, 1000, true);
    return;
  }
  for (char c : bytes) TakeByte(static_cast<std::uint8_t>(c), nowMs);
}

void XmodemBoardSession::Tick(std::int64_t nowMs) {
  if (!active_) return;
  if (relay_ != -1) {
    std::string out;
    const bool open = ReadAvailable(relay_, out);
    if (!out.empty()) send_(out);
    int status = 0;
    if (!open || ::waitpid(rx_, &status, WNOHANG) == rx_) {
      if (open) {
        out.clear();
        ReadAvailable(relay_, out);
        if (!out.empty()) send_(out);
      } else if (::waitpid(rx_, &status, 0) != rx_) {
        status = -1;
      }
      rx_ = -1;
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      Finish(code == 0 ? "xmodem: rx received " + scenario_.xmodemOut : "xmodem: rx failed with " + std::to_string(code));
    }
    return;
  }
  if (!started_ && nowMs - lastStartMs_ >= kStartRepeatMs) {
    if (startsSent_ >= kStartTries) {
      Finish("xmodem: no packet came");
      return;
    }
    send_(std::string(1, static_cast<char>(crc_ ? 'C' : kNak)));
    lastStartMs_ = nowMs;
    ++startsSent_;
  }
  if (!packet_.empty() && nowMs - lastByteMs_ >= kStartRepeatMs) {
    packet_.clear();
    send_(std::string(1, static_cast<char>(kNak)));
  }
}

void XmodemBoardSession::TakeByte(std::uint8_t byte, std::int64_t nowMs) {
  lastByteMs_ = nowMs;
  if (packet_.empty()) {
    if (byte == kEot) {
      send_(std::string(1, static_cast<char>(kAck)));
      bool written = true;
      if (!scenario_.xmodemOut.empty()) {
        std::ofstream out(scenario_.xmodemOut, std::ios::binary | std::ios::trunc);
        out.write(received_.data(), static_cast<std::streamsize>(received_.size()));
        written = static_cast<bool>(out);
      }
      Finish("xmodem: received " + std::to_string(received_.size()) + " bytes in " + std::to_string(packets_) +
             " packets (" + (crc_ ? "CRC-16" : "sum") + ")" + (written ? "" : ", not written"));
      return;
    }
    if (byte == kCan) {
      Finish("xmodem: the sender cancelled");
      return;
    }
    if (byte != kSoh) return;
    started_ = true;
  }
  packet_.push_back(static_cast<char>(byte));
  if (packet_.size() == static_cast<std::size_t>(crc_ ? 133 : 132)) EndPacket();
}

void XmodemBoardSession::EndPacket() {
  const auto* p = reinterpret_cast<const std::uint8_t*>(packet_.data());
  bool good = static_cast<std::uint8_t>(p[1] + p[2]) == 0xFF;
  if (crc_) {
    good = good && Crc16(p + 3, 128, 0) == static_cast<std::uint16_t>((p[131] << 8) | p[132]);
  } else {
    std::uint8_t sum = 0;
    for (int i = 0; i < 128; ++i) sum = static_cast<std::uint8_t>(sum + p[3 + i]);
    good = good && sum == p[131];
  }
  const std::uint8_t number = p[1];
  const std::string data = packet_.substr(3, 128);
  packet_.clear();
  if (!good) {
    send_(std::string(1, static_cast<char>(kNak)));
    return;
  }
  if (number == static_cast<std::uint8_t>(expected_ - 1) && packets_ > 0) {
    send_(std::string(1, static_cast<char>(kAck)));  // our ACK was lost: the same packet again
    return;
  }
  if (number != expected_) {
    send_(std::string(3, static_cast<char>(kCan)));
    Finish("xmodem: packet " + std::to_string(number) + " out of order");
    return;
  }
  received_ += data;
  ++expected_;
  ++packets_;
  if (scenario_.xmodemCancelAfter >= 0 && packets_ >= scenario_.xmodemCancelAfter) {
    send_(std::string(2, static_cast<char>(kCan)));
    note_("fault: xmodem cancelled by the board");
    Finish("xmodem: cancelled after " + std::to_string(packets_) + " packets");
    return;
  }
  send_(std::string(1, static_cast<char>(kAck)));
}

}  // namespace GnssSim
