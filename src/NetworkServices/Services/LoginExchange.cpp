/*
 * Runs the login dialogue as a state machine driven by bytes and times from its caller. Feed polls
 * first, gathers a line and passes it to TakeLine, which leads from Login to Password and on to
 * LoggedIn, Delayed or Closed. Only Poll leads from Delayed back to Login, so the caller has to
 * wake by NextDeadline even when the client is silent. LoggedIn and Closed are final.
 */
#include "NetworkServices/Services/LoginExchange.h"

#include <algorithm>

namespace TCPServer {

bool EqualInConstantTime(const std::string& a, const std::string& b) {
  const std::size_t length = std::max(a.size(), b.size());
  // Starting at 1 for unequal lengths keeps a text from matching the same text followed by zero
  // bytes, because missing bytes count as 0 below.
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    difference = static_cast<unsigned char>(difference | (x ^ y));
  }
  return difference == 0;
}

LoginExchange::LoginExchange(std::string password, Clock::time_point now)
    : password_(std::move(password)), deadline_(now + kLoginTimeLimit) {}

std::string LoginExchange::Start() { return state_ == State::Login ? kLoginPrompt : std::string(); }

LoginExchange::Clock::time_point LoginExchange::NextDeadline() const {
  if (state_ == State::Delayed) return std::min(promptAt_, deadline_);
  if (state_ == State::LoggedIn || state_ == State::Closed) return Clock::time_point::max();
  return deadline_;
}

std::string LoginExchange::Poll(Clock::time_point now) {
  if (state_ == State::LoggedIn || state_ == State::Closed) return {};
  // The time limit is tested before the delayed prompt, so when both are due the exchange closes.
  if (now >= deadline_) {
    state_ = State::Closed;
    return {};
  }
  if (state_ == State::Delayed && now >= promptAt_) {
    state_ = State::Login;
    return kLoginPrompt;
  }
  return {};
}

void LoginExchange::HoldPromptUntil(Clock::time_point at) {
  if (state_ != State::Login && state_ != State::Delayed) return;
  // The time to log in runs from the prompt: a client held back longer than the limit still gets
  // its prompt, and the whole time to answer it.
  deadline_ = std::max(deadline_, at + kLoginTimeLimit);
  // Leaving Login sets the time outright, as promptAt_ may be left from an earlier delay, and
  // drops a half-typed name. An exchange already delayed can only be moved later.
  if (state_ == State::Login) {
    state_ = State::Delayed;
    promptAt_ = at;
    line_.clear();
    return;
  }
  promptAt_ = std::max(promptAt_, at);
}

std::string LoginExchange::Feed(const char* data, std::size_t length, Clock::time_point now, std::string& rest) {
  rest.clear();
  std::string answer = Poll(now);
  for (std::size_t i = 0; i < length; ++i) {
    if (state_ == State::LoggedIn) {
      // The loop has already stepped past the line end: for "pw\nabc" with the right password,
      // rest becomes "abc".
      rest.assign(data + i, length - i);
      break;
    }
    if (state_ == State::Closed) break;
    // Typed ahead during the failure delay: dropped, so guesses cannot queue up behind it.
    if (state_ == State::Delayed) continue;
    const unsigned char byte = static_cast<unsigned char>(data[i]);
    if (byte == '\r') continue;
    if (byte == '\n') {
      std::string line;
      line.swap(line_);
      answer += TakeLine(line, now);
      continue;
    }
    // A control byte or an over-long line is no console login: the session ends.
    if (byte < 0x20 || byte == 0x7f || line_.size() >= kMaxLineLength) {
      line_.clear();
      state_ = State::Closed;
      break;
    }
    line_.push_back(static_cast<char>(byte));
  }
  return answer;
}

std::string LoginExchange::TakeLine(const std::string& line, Clock::time_point now) {
  if (state_ == State::Login) {
    if (line.empty()) return kLoginPrompt;
    state_ = State::Password;
    return kPasswordPrompt;
  }
  // state_ == State::Password
  if (!password_.empty() && EqualInConstantTime(line, password_)) {
    state_ = State::LoggedIn;
    return kLoggedIn;
  }
  // The third failure closes at once, yet its text is still returned to be sent.
  if (++failures_ >= kMaxFailures) {
    state_ = State::Closed;
    return kIncorrect;
  }
  state_ = State::Delayed;
  promptAt_ = now + kFailureDelay;
  return kIncorrect;
}

}  // namespace TCPServer
