/*
 * Assembles input into lines across calls and steps from user to password to a final state,
 * answering at each line end.
 */
#include "ConsoleLogin.h"

namespace GnssSim {

void ConsoleLogin::OnInput(const std::string& bytes, std::string& reply, std::string& rest) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Tested before each byte, so bytes behind the password line reach the board unchanged; after
    // a refusal they are dropped.
    if (state_ == State::LoggedIn || state_ == State::Refused) {
      if (state_ == State::LoggedIn) rest += bytes.substr(i);
      return;
    }
    const char c = bytes[i];
    if (c == '\r') continue;
    if (c != '\n') {
      if (line_.size() < 256) line_ += c;
      continue;
    }
    if (state_ == State::User) {
      givenUser_ = line_;
      reply += kPasswordPrompt;
      state_ = State::Password;
    } else {
      const bool ok = !checked_ || (givenUser_ == user_ && line_ == password_);
      reply += ok ? kWelcome : kRefusal;
      state_ = ok ? State::LoggedIn : State::Refused;
    }
    line_.clear();
  }
}

}  // namespace GnssSim
