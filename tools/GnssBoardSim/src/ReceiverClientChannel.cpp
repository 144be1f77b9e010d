/*
 * Runs the board's outgoing TCP connection as a state machine that Service advances without
 * waiting for the connection. Switch, address, port and login are read from the board's
 * parameters, so changing a parameter is what starts, redirects or stops the client. A connection
 * goes from connecting to connected, then through a login dialogue if a login is set, and after
 * that received bytes go to the board as input of `portKey_`. Disconnect is the common way back,
 * and `retryAtMs_` spaces the next attempt.
 */
#include "ReceiverClientChannel.h"

#include "ReceiverClientParameters.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace GnssSim {

namespace {

constexpr int kSendWaitMs = 100;
// Only this much of the end of the server's text is kept while looking for a prompt.
constexpr std::size_t kPromptLimit = 256;

}  // namespace

ReceiverClientChannel::~ReceiverClientChannel() {
  if (fd_ != -1) ::close(fd_);
}

// A non-blocking connect reports its end by making the socket writable, so POLLOUT is awaited
// until then and POLLIN afterwards.
void ReceiverClientChannel::AddPollFds(std::vector<pollfd>& fds) const {
  if (fd_ != -1) fds.push_back(pollfd{fd_, static_cast<short>(connecting_ ? POLLOUT : POLLIN), 0});
}

std::string ReceiverClientChannel::Describe() const { return "receiver client " + (peer_.empty() ? "(off)" : peer_); }

// Writes only on a change, as Service calls this on each pass while the client is off.
void ReceiverClientChannel::SetState(const std::string& state) {
  if (board_.Parameter(std::string("/par/") + kClientStateKey) != state)
    board_.SetParameter(std::string("/par/") + kClientStateKey, state);
}

void ReceiverClientChannel::Service(std::int64_t nowMs) {
  const bool on = board_.Parameter(std::string("/par/") + kClientSwitchKey) == "on";
  const std::string target = board_.Parameter(std::string("/par/") + kClientAddressKey) + ":" +
                             board_.Parameter(std::string("/par/") + kClientPortKey);
  if (!on || (fd_ != -1 && target != peer_)) {
    if (fd_ != -1) Disconnect("discon", nowMs);
    SetState("discon");
    // Has to follow Disconnect, which moves the retry time forward; with zero a new target is
    // tried in this same pass.
    retryAtMs_ = 0;
    if (!on) return;
  }
  if (fd_ == -1) {
    if (nowMs >= retryAtMs_) Connect(nowMs);
    if (fd_ == -1) return;
  }
  if (connecting_) {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) != 1) return;
    int error = 0;
    socklen_t length = sizeof error;
    // Writable means finished, not successful; SO_ERROR tells which.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      Disconnect("error", nowMs);
      return;
    }
    connecting_ = false;
    SetState("connected");
    board_.SetTap(portKey_, this);
    Note("receiver client connected to " + peer_, nowMs);
  }
  std::string bytes;
  const bool open = ReadAvailable(fd_, bytes);
  if (!bytes.empty()) {
    // With an empty login there is no dialogue and the first bytes already count as input.
    const bool exchanging = !board_.Parameter(std::string("/par/") + kClientLoginKey).empty() && !passwordSent_;
    if (exchanging) {
      AnswerPrompts(bytes);
    } else {
      // The server's answer to the password is not corrections.
      if (loginSent_ && passwordSent_ && promptText_ != "done") {
        // Marks the first block after the password as seen, so the check below runs once per
        // connection. "logged in" and the rest of its line are cut off: "logged in\nABC" passes on
        // "ABC".
        promptText_ = "done";
        const auto end = bytes.find('\n');
        if (bytes.rfind("logged in", 0) == 0) bytes = end == std::string::npos ? std::string() : bytes.substr(end + 1);
      }
      if (!bytes.empty()) board_.OnInput(portKey_, bytes, nowMs);
    }
  }
  // Comes last so that bytes read together with the end of the connection are still delivered.
  if (!open) Disconnect("discon", nowMs);
}

void ReceiverClientChannel::AnswerPrompts(const std::string& bytes) {
  // Text is gathered over calls, so a prompt arriving as "log" and "in:" is still found.
  promptText_ += bytes;
  if (promptText_.size() > kPromptLimit) promptText_.erase(0, promptText_.size() - kPromptLimit);
  if (!loginSent_ && promptText_.find("login:") != std::string::npos) {
    Send(board_.Parameter(std::string("/par/") + kClientLoginKey) + "\n");
    loginSent_ = true;
    promptText_.clear();
  } else if (loginSent_ && promptText_.find("password:") != std::string::npos) {
    Send(board_.Parameter(std::string("/par/") + kClientPasswordKey) + "\n");
    passwordSent_ = true;
    promptText_.clear();
  }
}

void ReceiverClientChannel::Connect(std::int64_t nowMs) {
  const std::string address = board_.Parameter(std::string("/par/") + kClientAddressKey);
  const std::string portText = board_.Parameter(std::string("/par/") + kClientPortKey);
  peer_ = address + ":" + portText;
  // Set before anything can fail, so a refused address or port also waits before the next attempt.
  retryAtMs_ = nowMs + kRetryMs;
  loginSent_ = passwordSent_ = false;
  promptText_.clear();
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  const long port = std::strtol(portText.c_str(), nullptr, 10);
  // Test equipment: the client reaches loopback peers only.
  if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1 || (ntohl(peer.sin_addr.s_addr) >> 24) != 127 ||
      port < 1 || port > 65535) {
    SetState("error");
    return;
  }
  peer.sin_port = htons(static_cast<std::uint16_t>(port));
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ == -1) {
    SetState("error");
    return;
  }
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
    connecting_ = true;  // the next look sees it writable and reports it connected
    return;
  }
  if (errno == EINPROGRESS) {
    connecting_ = true;
    return;
  }
  Disconnect("error", nowMs);
}

void ReceiverClientChannel::Disconnect(const std::string& state, std::int64_t nowMs) {
  if (fd_ != -1) {
    // Taken before `connecting_` is cleared, so an attempt that never got through leaves no note.
    const bool wasConnected = !connecting_;
    ::close(fd_);
    fd_ = -1;
    board_.SetTap(portKey_, nullptr);
    if (wasConnected) Note("receiver client " + state + " from " + peer_, nowMs);
  }
  connecting_ = false;
  // Only moves the retry time later; Close passes 0 as the time and so cannot bring an attempt
  // forward.
  if (retryAtMs_ < nowMs + kRetryMs) retryAtMs_ = nowMs + kRetryMs;
  SetState(state);
}

void ReceiverClientChannel::Send(const std::string& bytes) {
  // Bytes sent while there is no finished connection are dropped, not queued.
  if (fd_ == -1 || connecting_) return;
  WriteWithin(fd_, bytes, kSendWaitMs, true);
}

void ReceiverClientChannel::Close() {
  if (fd_ != -1) Disconnect("discon", 0);
}

}  // namespace GnssSim
