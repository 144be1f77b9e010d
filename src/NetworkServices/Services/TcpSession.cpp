#include "NetworkServices/Services/TcpSession.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <utility>

#include "NetworkServices/Services/AddressText.h"
#include "Utils/Logging/Log.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/SocketHandle.h"
#include "Utils/Streams/DataStreamType.h"

namespace TCPServer {
namespace {

// The peer's address and its "<host> : <port>" name; empty when the socket has no peer.
std::pair<std::string, std::string> PeerOf(int client) {
  TCP::SocketHandle socket(client);
  TCP::SocketAddress peer;
  std::pair<std::string, std::string> result;
  if (socket.GetPeerAddress(peer)) {
    result.first = AddressHost(peer);
    result.second = result.first + " : " + std::to_string(AddressPort(peer));
  }
  socket.Detach();
  return result;
}

}  // namespace

TcpSession::TcpSession(int client, std::string password, ClockFunction clock,
                       std::function<void(TcpSession&)> onLoggedIn, LoginBackoff* backoff)
    : client_(client),
      clock_(std::move(clock)),
      backoff_(backoff),
      onLoggedIn_(std::move(onLoggedIn)),
      login_(std::move(password), clock_()) {
  std::tie(peerAddress_, name_) = PeerOf(client);
}

int TcpSession::GetSourceType() { return Util::DataStreamType::Socket; }
int TcpSession::GetDestinationType() { return Util::DataStreamType::Socket; }

void TcpSession::Begin(bool behindHeldPrompts) {
  std::lock_guard<std::mutex> guard(lock_);
  // A peer still backing off gets its first prompt from the timer once the back-off ends.
  const Clock::time_point now = clock_();
  if (backoff_) {
    const Clock::time_point notBefore = backoff_->NotBefore(peerAddress_, now);
    if (notBefore > now) login_.HoldPromptUntil(notBefore);
  }
  // When the limit over all peers lets prompts go again, the newcomers of a flood would otherwise
  // take each chance (and spend it on a guess) before the timer reaches the sessions held longer.
  if (behindHeldPrompts) login_.HoldPromptUntil(now);
  const std::string prompt = login_.Start();
  QueueLocked(prompt.data(), prompt.size(), clock_());
}

bool TcpSession::IsLoggedIn() {
  std::lock_guard<std::mutex> guard(lock_);
  return login_.IsLoggedIn() && !ended_;
}

bool TcpSession::IsAnsweringLogin() {
  std::lock_guard<std::mutex> guard(lock_);
  return !ended_ && login_.IsAnswering();
}

bool TcpSession::IsPromptHeld() {
  std::lock_guard<std::mutex> guard(lock_);
  return !ended_ && login_.GetState() == LoginExchange::State::Delayed;
}

bool TcpSession::IsEnded() {
  std::lock_guard<std::mutex> guard(lock_);
  return ended_;
}

std::uint64_t TcpSession::GetDroppedBytes() {
  std::lock_guard<std::mutex> guard(lock_);
  return dropped_;
}

void TcpSession::MarkClosed() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    closed_ = true;
    ended_ = true;
    output_.clear();
  }
  inputReady_.notify_all();
}

int TcpSession::GetReadTimeout() {
  std::lock_guard<std::mutex> guard(lock_);
  if (login_.IsLoggedIn()) return -1;
  // The read that outlasts the login time limit ends the connection; a little slack lets the
  // timer's pass, which works on the injectable clock, be the one that normally does it.
  // Not the delayed prompt's time: a read that times out ends the session.
  // A prompt the back-off holds moves the deadline on, so the time left may exceed the limit.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(login_.LoginDeadline() - clock_());
  constexpr std::int64_t kLongest = 24 * 3600 * 1000;
  return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, kLongest) + 500);
}

void TcpSession::OnData(TCP::SocketHandle*, const char* data, int length, const TCP::SocketAddress*) {
  if (length <= 0) return;
  std::string rest;
  bool justLoggedIn = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (ended_) return;
    const Clock::time_point now = clock_();
    if (login_.IsLoggedIn()) {
      rest.assign(data, static_cast<std::size_t>(length));
    } else {
      // Typed while the prompt is held: dropped, and only the timer lets a held prompt out, so
      // every session whose wait has ended gets its prompt in the same pass. A client typing
      // without pause would otherwise take the prompt the moment the limit over all peers allows
      // one, ahead of those held longer.
      if (login_.GetState() == LoginExchange::State::Delayed) return;
      const int failuresBefore = login_.GetFailures();
      std::string answer = login_.Feed(data, static_cast<std::size_t>(length), now, rest);
      if (login_.GetFailures() != failuresBefore) {
        Util::Log("TcpServer: login failed for " + name_);
        if (backoff_) login_.HoldPromptUntil(backoff_->OnFailure(peerAddress_, now));
      }
      if (login_.IsLoggedIn() && backoff_) backoff_->OnSuccess(peerAddress_);
      QueueLocked(answer.data(), answer.size(), now);
      if (login_.IsLoggedIn()) {
        justLoggedIn = true;
      } else {
        if (login_.IsClosed())
          EndLocked(login_.GetFailures() >= LoginExchange::kMaxFailures ? "too many failed logins"
                                                                        : "bad login input");
        return;
      }
    }
  }
  if (justLoggedIn) {
    Util::Log("TcpServer: " + name_ + " logged in");
    // What the client sends meanwhile waits in the input queue for the route's reader.
    if (onLoggedIn_) onLoggedIn_(*this);
  }
  if (rest.empty()) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    input_.append(rest);
    if (input_.size() > kMaxInputBytes) {
      const std::size_t excess = input_.size() - kMaxInputBytes;
      input_.erase(0, excess);
      dropped_ += excess;
    }
  }
  inputReady_.notify_all();
}

void TcpSession::Poll() {
  std::lock_guard<std::mutex> guard(lock_);
  if (ended_) return;
  const Clock::time_point now = clock_();
  if (!login_.IsLoggedIn()) {
    // Other peers' failures may have moved the back-off on while this prompt waited.
    if (backoff_ && login_.GetState() == LoginExchange::State::Delayed) {
      const Clock::time_point notBefore = backoff_->NotBefore(peerAddress_, now);
      if (notBefore > now) login_.HoldPromptUntil(notBefore);
    }
    const std::string prompt = login_.Poll(now);
    QueueLocked(prompt.data(), prompt.size(), now);
    if (login_.IsClosed()) {
      EndLocked("no login in time");
      return;
    }
  }
  FlushLocked();
  if (!output_.empty() && now - behindSince_ >= kMaxBehind) EndLocked("client does not read");
}

int TcpSession::Read(std::vector<unsigned char>& out, int timeoutMs) {
  out.clear();
  std::unique_lock<std::mutex> guard(lock_);
  // The router's reader stops between reads: it is never held here for long.
  const int wait = std::clamp(timeoutMs, 1, 50);
  inputReady_.wait_for(guard, std::chrono::milliseconds(wait), [this] { return !input_.empty() || ended_; });
  out.assign(input_.begin(), input_.end());
  input_.clear();
  return 1;
}

int TcpSession::Write(const std::vector<unsigned char>& data) {
  std::lock_guard<std::mutex> guard(lock_);
  // Nothing reaches a client before its login; a slow client never slows the writer.
  if (ended_ || !login_.IsLoggedIn() || data.empty()) return 1;
  const Clock::time_point now = clock_();
  QueueLocked(reinterpret_cast<const char*>(data.data()), data.size(), now);
  if (!output_.empty() && now - behindSince_ >= kMaxBehind) EndLocked("client does not read");
  return 1;
}

void TcpSession::QueueLocked(const char* data, std::size_t length, Clock::time_point now) {
  if (closed_ || length == 0) return;
  if (output_.empty()) behindSince_ = now;
  output_.append(data, length);
  if (output_.size() > kMaxQueuedBytes) {
    const std::size_t excess = output_.size() - kMaxQueuedBytes;
    output_.erase(0, excess);
    dropped_ += excess;
  }
  FlushLocked();
}

void TcpSession::FlushLocked() {
  while (!closed_ && !output_.empty()) {
    const ssize_t sent = ::send(client_, output_.data(), output_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) {
      output_.erase(0, static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    EndLocked("send failed");
    return;
  }
}

void TcpSession::Drop(const char* why) {
  std::lock_guard<std::mutex> guard(lock_);
  EndLocked(why);
}

void TcpSession::EndLocked(const char* why) {
  if (ended_) return;
  ended_ = true;
  Util::Log(std::string("TcpServer: closing ") + name_ + ": " + why);
  // Try the last answer ("login incorrect") once; the socket is the server's to close.
  if (!closed_ && !output_.empty())
    (void)::send(client_, output_.data(), output_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  output_.clear();
  if (!closed_) ::shutdown(client_, SHUT_RDWR);
  inputReady_.notify_all();
}

}  // namespace TCPServer
