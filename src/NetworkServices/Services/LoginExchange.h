#pragma once
// The console login a client goes through before its bytes reach the board: "login: ", a login
// line, "password: ", a password line, then "logged in" or "login incorrect" and the prompt again.
// Only the password is checked; any non-empty login name is taken. It holds no socket and no
// clock of its own: the session feeds it bytes and the current time and sends what it answers.

#include <chrono>
#include <cstddef>
#include <string>

namespace TCPServer {

class LoginExchange {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t kMaxLineLength = 128;
  static constexpr int kMaxFailures = 3;
  // Short: a session at the prompt holds one of the few places kept for logins.
  static constexpr std::chrono::seconds kLoginTimeLimit{15};
  static constexpr std::chrono::seconds kFailureDelay{2};

  static constexpr const char* kLoginPrompt = "login: ";
  static constexpr const char* kPasswordPrompt = "password: ";
  static constexpr const char* kLoggedIn = "logged in\r\n";
  static constexpr const char* kIncorrect = "login incorrect\r\n";

  enum class State { Login, Password, Delayed, LoggedIn, Closed };

  LoginExchange(std::string password, Clock::time_point now);

  // The first prompt.
  std::string Start();
  // Takes bytes of the client; answers the text to send. After the login the bytes that follow
  // the password line in the same chunk are left in `rest` for the board.
  std::string Feed(const char* data, std::size_t length, Clock::time_point now, std::string& rest);
  // Sends the delayed prompt once its time has come, and closes an exchange that ran out of time.
  std::string Poll(Clock::time_point now);
  // Withholds the next prompt until `at` (the peer's back-off); bytes typed meanwhile are dropped.
  // The login time limit then ends no sooner than its full length after `at`.
  void HoldPromptUntil(Clock::time_point at);

  State GetState() const { return state_; }
  bool IsLoggedIn() const { return state_ == State::LoggedIn; }
  bool IsClosed() const { return state_ == State::Closed; }
  // Bytes have come since the prompt on screen: part of a login name, or the password is due.
  bool IsAnswering() const { return state_ == State::Password || (state_ == State::Login && !line_.empty()); }
  int GetFailures() const { return failures_; }
  // The time Poll must be called at next: the delayed prompt or the login time limit.
  Clock::time_point NextDeadline() const;
  // The end of the time a client has to log in.
  Clock::time_point LoginDeadline() const { return deadline_; }

 private:
  std::string TakeLine(const std::string& line, Clock::time_point now);

  std::string password_;
  Clock::time_point deadline_;
  Clock::time_point promptAt_{};
  State state_ = State::Login;
  int failures_ = 0;
  std::string line_;
};

// Compares in time that depends only on the lengths, so the answer time tells nothing about how
// much of a guess was right.
bool EqualInConstantTime(const std::string& a, const std::string& b);

}  // namespace TCPServer
