#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"

namespace Gprs {

namespace {
bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

WQGprsKordaModem::~WQGprsKordaModem() = default;

bool WQGprsKordaModem::Connect(const GprsProfile& profile) {
  if (model_.GetModemState(0) == "connect" || model_.GetModemState(1) == "connected") return false;
  model_.SetProfile(profile);
  return model_.ConnectGprs();
}

std::pair<std::string, std::string> WQGprsKordaModem::GetStateTexts() {
  return {model_.GetModemState(0), model_.GetModemState(1)};
}

void WQGprsKordaModem::UpdateStatusTexts(const std::string& upperState) {
  bool registered = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (upperState.empty() || Holds(upperState, "OFF") || Holds(upperState, "--")) {
      sim_ = network_ = operator_ = operatorDetail_ = "--";
    } else if (Holds(upperState, "REGISTRATION") || Holds(upperState, "HOT") || Holds(upperState, "DISCON") ||
               Holds(upperState, "CONNECT")) {
      if (!Holds(sim_, "READY")) {
        sim_ = "READY";
        network_ = "REGISTERED";
      }
    } else if (Holds(upperState, "ERR")) {
      sim_ = "NOT INSTALLED";
      network_ = operator_ = operatorDetail_ = "--";
    }
    registered = network_ == "REGISTERED";
  }
  if (!registered) return;
  // Read outside the lock: each read may wait for the receiver.
  const std::string name = model_.GetOperatorName();
  const std::string coverage = model_.GetCoverage();
  std::lock_guard<std::mutex> guard(lock_);
  operator_ = name;
  operatorDetail_ = coverage;
}

std::string WQGprsKordaModem::GetSimText() const {
  std::lock_guard<std::mutex> guard(lock_);
  return sim_;
}
std::string WQGprsKordaModem::GetNetworkText() const {
  std::lock_guard<std::mutex> guard(lock_);
  return network_;
}
std::string WQGprsKordaModem::GetOperatorText() const {
  std::lock_guard<std::mutex> guard(lock_);
  return operator_;
}
std::string WQGprsKordaModem::GetOperatorDetailText() const {
  std::lock_guard<std::mutex> guard(lock_);
  return operatorDetail_;
}

}  // namespace Gprs
