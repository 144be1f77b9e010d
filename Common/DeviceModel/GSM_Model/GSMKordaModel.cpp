/*
 * Runs calls by writing text parameters to the receiver: Start sends the profile, then the mode
 * that fits workMode_, while Stop and destruction send "off". The board's replies to these writes
 * are not checked.
 */
#include "DeviceModel/GSM_Model/GSMKordaModel.h"

namespace {
// Keeps the low byte of each character, so the control character check must run on the narrowed
// text: 0x010A becomes a line feed here.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(static_cast<char>(c));
  return out;
}

// The value ends the board's "set" line: a line break or another control byte in it would end
// that command early and have the board run the rest as a command of its own.
bool StaysInItsCommandLine(const std::string& value) {
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}
}  // namespace

GSMKordaModel::~GSMKordaModel() {
  workMode_.store(Stopped);
  // Must precede the release of receiver_, without which nothing is sent.
  SetModemMode("off");
  receiver_.reset();
}

bool GSMKordaModel::SetModemParameter(const std::string& name, const std::string& value) {
  if (!receiver_) return false;
  receiver_->SetParameter("modem/" + modemPort_ + "/" + name, value, kParameterTimeoutMs);
  return true;
}

bool GSMKordaModel::ApplyProfile() {
  const std::string pin = Narrow(pin_);
  if (StaysInItsCommandLine(pin)) SetModemParameter("pin", pin);
  const std::string dial = Narrow(dialNumber_);
  if (StaysInItsCommandLine(dial)) SetModemParameter("dial", dial);
  SetModemParameter("rcvtimeout", std::to_string(receiveTimeout_));
  SetModemParameter("sndtime", std::to_string(sendTimeout_));
  SetModemMode("off");
  profileApplied_ = true;
  return true;
}

// Uses up profileApplied_: the first call after ApplyProfile returns true whatever the state,
// later ones need "off" or "err" in it.
bool GSMKordaModel::IsModemIdle() {
  std::string state;
  if (receiver_) receiver_->GetParameter("modem/" + modemPort_ + "/state", state, kParameterTimeoutMs);
  if (state.find("off") != std::string::npos || state.find("err") != std::string::npos || profileApplied_) {
    profileApplied_ = false;
    return true;
  }
  return false;
}

bool GSMKordaModel::Start() {
  // This sets profileApplied_, so the idle test below passes even if the board still reports its
  // former state.
  ApplyProfile();
  const int mode = workMode_.load();
  if (mode == Originate) {
    if (IsModemIdle()) SetModemMode("master");
  } else if (mode == Answer) {
    if (IsModemIdle()) SetModemMode("slave");
  }
  return true;
}

bool GSMKordaModel::Stop() {
  workMode_.store(Stopped);
  SetModemMode("off");
  return true;
}
