#include "DeviceModel/GSM_Model/GSMKordaModel.h"

#include "Utils/Logging/Log.h"

namespace {
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(static_cast<char>(c));
  return out;
}
}  // namespace

GSMKordaModel::~GSMKordaModel() {
  workMode_.store(Stopped);
  SetModemMode("off");
  receiver_.reset();
}

bool GSMKordaModel::SetModemParameter(const std::string& name, const std::string& value) {
  if (!receiver_) return false;
  receiver_->SetParameter("modem/" + modemPort_ + "/" + name, value, kParameterTimeoutMs);
  return true;
}

bool GSMKordaModel::ApplyProfile() {
  if (pin_.empty() || IsValidPin(pin_)) {
    SetModemParameter("pin", Narrow(pin_));
  } else {
    Util::Log("GSMKordaModel: the stored PIN is not 4 to 8 digits; not written");
  }
  // An empty number is written too: it takes the previous profile's number out of the board,
  // which would otherwise be dialled.
  if (dialNumber_.empty() || IsValidDialNumber(dialNumber_)) {
    SetModemParameter("dial", Narrow(dialNumber_));
  } else {
    Util::Log("GSMKordaModel: no valid dial number; not written");
  }
  SetModemParameter("rcvtimeout", std::to_string(receiveTimeout_));
  SetModemParameter("sndtime", std::to_string(sendTimeout_));
  SetModemMode("off");
  profileApplied_ = true;
  return true;
}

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
