#pragma once
// The GPRS connection the GNSS receiver runs itself: the model writes the receiver's PPP and
// modem parameters and reads back the modem's state, operator and coverage. No port, no thread.

#include "Devices/CommunicationDevices/Gprs/GprsProfile.h"
#include "DeviceModel/UHF_Model/IReceiverParameters.h"

#include <string>

namespace Gprs {

class GprsKordaModel {
 public:
  static constexpr int kTimeoutMs = 3000;

  GprsKordaModel() = default;
  // Switches the receiver's modem off once more.
  virtual ~GprsKordaModel();
  GprsKordaModel(const GprsKordaModel&) = delete;
  GprsKordaModel& operator=(const GprsKordaModel&) = delete;

  void SetReceiverModel(ReceiverParametersPtr receiver) { receiver_ = std::move(receiver); }
  void SelectModemPort(int n) { modemPort_ = n == 1 ? "b" : "c"; }
  const std::string& GetModemPort() const { return modemPort_; }
  void SetProfile(const GprsProfile& profile) { profile_ = profile; }
  const GprsProfile& GetProfile() const { return profile_; }

  bool SetModemMode(const std::string& value);
  // The seven PPP writes, then mode "off". A value holding a line break or another control
  // character (it would end the receiver's command line) is not written and is logged without
  // its text; every other value is written as it stands, an empty one too.
  bool ApplyPppParameters();
  bool ConnectGprs();
  // 0: the modem state, 1: the PPP state; empty otherwise or without a receiver model.
  std::string GetModemState(int which);
  std::string GetOperatorName();
  std::string GetCoverage();
  bool StopIfHotStart();
  bool EnableHotStart();
  bool DisableHotStart();
  bool SetParameterValue(const std::string& path, const std::string& value);

 private:
  std::string ModemPath(const std::string& name) const { return "modem/" + modemPort_ + "/" + name; }
  std::string Read(const std::string& path);

  ReceiverParametersPtr receiver_;
  GprsProfile profile_;
  std::string modemPort_ = "c";
};

}  // namespace Gprs
