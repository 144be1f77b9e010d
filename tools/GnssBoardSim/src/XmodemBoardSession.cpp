/*
 * Connects a board port to an XMODEM receiver, either the in-process XModemReceiver or a spawned
 * rx program, as scenario.xmodem selects. A relay_ other than -1 marks the rx way: OnInput writes
 * to its socket, and Tick forwards its output and watches for its exit. Otherwise both drive
 * receiver_ and pass its reply to Answer. Finish ends either way, after which OnInput and Tick do
 * nothing.
 */
#include "XmodemBoardSession.h"

#include "Channel.h"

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

namespace {

XModemOptions BoardReceiverOptions(const FirmwareScenario& scenario) {
  XModemOptions options;
  options.check = scenario.xmodem == XmodemBoard::Sum ? XModemCheck::Sum8 : XModemCheck::Crc16;
  options.startTries = XmodemBoardSession::kStartTries;
  options.cancelOutOfOrder = true;
  options.cancelAfter = scenario.xmodemCancelAfter;
  options.packetTimeoutMs = XmodemBoardSession::kPacketTimeoutMs;
  return options;
}

}  // namespace

// The constructor may already call send_ and note_, so both must be usable before it returns.
XmodemBoardSession::XmodemBoardSession(const FirmwareScenario& scenario, std::int64_t nowMs,
                                       std::function<void(const std::string&)> send,
                                       std::function<void(const std::string&)> note)
    : scenario_(scenario), send_(std::move(send)), note_(std::move(note)), receiver_(BoardReceiverOptions(scenario)) {
  const bool rx = scenario.xmodem == XmodemBoard::Rx || scenario.xmodem == XmodemBoard::RxSum;
  if (rx && !StartRx()) {
    Finish("xmodem: cannot start rx");
    return;
  }
  // The start character goes out at once and then every second until a packet comes.
  if (!rx) send_(receiver_.Begin(nowMs));
}

XmodemBoardSession::~XmodemBoardSession() {
  if (relay_ != -1) ::close(relay_);
  // rx_ is positive only while the child has not been reaped, since Tick resets it to -1 after its
  // wait; a process id that may have been reused is thus not signalled. A child still running is
  // terminated and waited for, so that no zombie remains.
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
  // For fw/a.bin the folder is fw and the name a.bin; a bare a.bin runs in the current folder.
  const std::size_t cut = target.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : target.substr(0, cut);
  const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
  std::vector<std::string> args = {"rx", "-q", "-X"};
  if (scenario_.xmodem == XmodemBoard::Rx) args.push_back("-c");
  args.push_back(name);
  // argv points into the strings of args, so args must not change from here until the spawn.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // rx gets the same socket end as its input and output. The duplicates survive the exec while the
  // close-on-exec originals do not, and the parent closes its copy too; otherwise the relay would
  // not see the end of the stream when rx exits.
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
  // Set only after a successful spawn, because the other methods choose the rx way by this handle.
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
  Answer(receiver_.Feed(bytes, nowMs));
}

void XmodemBoardSession::Tick(std::int64_t nowMs) {
  if (!active_) return;
  if (relay_ != -1) {
    std::string out;
    const bool open = ReadAvailable(relay_, out);
    if (!out.empty()) send_(out);
    int status = 0;
    // Either sign ends the relay: the socket has closed or the process has exited.
    if (!open || ::waitpid(rx_, &status, WNOHANG) == rx_) {
      // If the exit was noticed first, rx may have written after the read above, so one more read
      // fetches its last bytes. If the socket closed first, the wait blocks until the exit status
      // is there.
      if (open) {
        out.clear();
        ReadAvailable(relay_, out);
        if (!out.empty()) send_(out);
      } else if (::waitpid(rx_, &status, 0) != rx_) {
        // A status of -1 does not count as a normal exit, so the code below becomes -1 and the
        // outcome a failure.
        status = -1;
      }
      rx_ = -1;
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      Finish(code == 0 ? "xmodem: rx received " + scenario_.xmodemOut : "xmodem: rx failed with " + std::to_string(code));
    }
    return;
  }
  Answer(receiver_.Poll(nowMs));
}

void XmodemBoardSession::Answer(const std::string& bytes) {
  if (!bytes.empty()) send_(bytes);
  const XModemReceiver::Ending ending = receiver_.GetEnding();
  if (ending == XModemReceiver::Ending::None) return;
  bool written = true;
  // The file is opened only for a completed transfer, so a failed one leaves an existing file as
  // it was.
  if (ending == XModemReceiver::Ending::Received && !scenario_.xmodemOut.empty()) {
    const std::string& image = receiver_.Image();
    std::ofstream out(scenario_.xmodemOut, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    written = static_cast<bool>(out);
  }
  if (ending == XModemReceiver::Ending::CancelledAfter) note_("fault: xmodem cancelled by the board");
  Finish("xmodem: " + receiver_.Outcome() + (written ? "" : ", not written"));
}

}  // namespace GnssSim
