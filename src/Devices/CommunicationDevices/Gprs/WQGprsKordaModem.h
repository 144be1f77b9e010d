#pragma once
// The GPRS modem as the GNSS receiver runs it: the device over GprsKordaModel, with the state
// pair the receiver reports and the SIM, network and operator texts derived from it.

#include "Devices/CommunicationDevices/Gprs/GprsKordaModel.h"

#include <mutex>
#include <string>
#include <utility>

namespace Gprs {

class WQGprsKordaModem {
 public:
  WQGprsKordaModem() = default;
  virtual ~WQGprsKordaModem();

  GprsKordaModel& Model() { return model_; }

  // Starts the receiver's connection with the profile (PPP parameters, then mode "gprs") unless
  // the modem state is "connect" or the PPP state "connected"; false when it was up already.
  bool Connect(const GprsProfile& profile);
  // Reads the modem state ("modem/<p>/state") and the PPP state ("net/ppp/state") and answers
  // the pair.
  std::pair<std::string, std::string> GetStateTexts();
  // From the upper-cased state text: empty, "OFF" or "--": SIM, network and operator "--";
  // "REGISTRATION", "HOT", "DISCON" or "CONNECT": SIM "READY" and network "REGISTERED" (unless
  // the SIM text already holds "READY"); else "ERR": SIM "NOT INSTALLED", network and operator
  // "--". The operator texts are read from the receiver while the network is "REGISTERED".
  void UpdateStatusTexts(const std::string& upperState);

  std::string GetSimText() const;
  std::string GetNetworkText() const;
  std::string GetOperatorText() const;
  std::string GetOperatorDetailText() const;

 private:
  GprsKordaModel model_;
  mutable std::mutex lock_;
  std::string sim_ = "--";
  std::string network_ = "--";
  std::string operator_ = "--";
  std::string operatorDetail_ = "--";
};

}  // namespace Gprs
