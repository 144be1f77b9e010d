#pragma once
// The board's TCP console login: "login: ", the user name line, "password: ", the password line,
// then "logged in" or "login incorrect". Without credentials in the scenario any user and
// password are let in (the program's side has nothing built in either).

#include <string>

namespace GnssSim {

class ConsoleLogin {
 public:
  enum class State { User, Password, LoggedIn, Refused };

  static constexpr const char* kLoginPrompt = "\r\nlogin: ";
  static constexpr const char* kPasswordPrompt = "password: ";
  static constexpr const char* kWelcome = "\r\nlogged in\r\n";
  static constexpr const char* kRefusal = "\r\nlogin incorrect\r\n";

  ConsoleLogin(bool checked, std::string user, std::string password)
      : checked_(checked), user_(std::move(user)), password_(std::move(password)) {}

  // Consumes input; `reply` receives what the console answers and `rest` what follows a
  // completed login (it belongs to the board).
  void OnInput(const std::string& bytes, std::string& reply, std::string& rest);
  State GetState() const { return state_; }
  const std::string& GivenUser() const { return givenUser_; }

 private:
  bool checked_;
  std::string user_, password_;
  std::string line_, givenUser_;
  State state_ = State::User;
};

}  // namespace GnssSim
