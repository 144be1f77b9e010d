/*
 * Turns exit requests into calls of an action on a watcher thread. Request writes one byte, which
 * names the reason, to a non-blocking pipe; Watch sleeps in poll, reads the bytes and runs the
 * action for each. The write end is shared through a file-wide atomic, because a signal handler
 * has no object to reach it by.
 */
#include "Platform/kp4_wince/ExitRequests.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "Commands/ApplicationCommands.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Utils/Logging/Log.h"

namespace AppStartup {

namespace {

std::atomic<int> requestFd{-1};
struct sigaction previousTerm, previousInt;

constexpr char kStopByte = 's';

const char* ReasonText(char byte) {
  return byte == static_cast<char>(ExitRequests::Reason::kDisplayLost) ? "display connection lost" : "signal";
}

void OnSignal(int) { ExitRequests::Request(); }

void PostExit(const char* reason) {
  Util::Log(std::string("Exit requested: ") + reason);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
}

}  // namespace

ExitRequests::ExitRequests(Action action)
    : action_(action ? std::move(action) : Action(&PostExit)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) pipe_[0] = pipe_[1] = -1;
  requestFd.store(pipe_[1]);
  watcher_ = std::thread([this] { Watch(); });
}

ExitRequests::~ExitRequests() {
  if (handlersInstalled_) {
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
  }
  // Requests find no descriptor from here on, and the stop byte then ends the watcher. The pipe is
  // closed after the join, as Watch still polls and reads it until then.
  requestFd.store(-1);
  if (pipe_[1] >= 0) {
    const char stop = kStopByte;
    while (::write(pipe_[1], &stop, 1) < 0 && errno == EINTR) {
    }
  }
  if (watcher_.joinable()) watcher_.join();
  for (int& fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void ExitRequests::InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousTerm);
  ::sigaction(SIGINT, &action, &previousInt);
  handlersInstalled_ = true;
}

void ExitRequests::Request(Reason reason) {
  const int fd = requestFd.load();
  if (fd < 0) return;
  const char request = static_cast<char>(reason);
  // A signal can land between a failed call and its errno check, so the write must not leave its
  // own errno behind.
  const int saved = errno;
  ssize_t ignored = ::write(fd, &request, 1);
  (void)ignored;
  errno = saved;
}

void ExitRequests::Watch() {
  if (pipe_[0] < 0) return;
  for (;;) {
    pollfd entry{pipe_[0], POLLIN, 0};
    if (::poll(&entry, 1, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    char bytes[16];
    const ssize_t count = ::read(pipe_[0], bytes, sizeof bytes);
    // One read may bring several requests: "xds" runs the action twice, then the stop byte
    // returns.
    for (ssize_t i = 0; i < count; ++i) {
      if (bytes[i] == kStopByte) return;
      action_(ReasonText(bytes[i]));
    }
  }
}

}  // namespace AppStartup
