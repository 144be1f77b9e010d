#pragma once
// The GSM modem as the GNSS board runs it (the device manager's controlling mode 2): the model
// hands the board the call profile under "modem/<port>/..." and tells it to call ("master"),
// answer ("slave") or stop ("off"). No AT commands, no port, no routing of its own.

#include <string>

#include "DeviceModel/GSM_Model/BaseGSMModel.h"
#include "DeviceModel/UHF_Model/IReceiverParameters.h"

class GSMKordaModel : public BaseGSMModel {
 public:
  static constexpr int kParameterTimeoutMs = 3000;

  GSMKordaModel() = default;
  ~GSMKordaModel() override;

  void SetReceiverModel(ReceiverParametersPtr receiver) { receiver_ = std::move(receiver); }

  bool IsPortReady() override { return false; }
  Util::IExtDataStream* GetDataStream() override { return nullptr; }
  void Close() override {}
  bool SetBearerService(bool) override { return false; }
  bool IsResponding() override { return false; }
  int GetPinState() override { return 0; }
  int GetRegistrationState(bool) override { return 0; }
  int GetSignalLevel() override { return 0; }
  std::wstring GetPacketService() override { return {}; }
  std::wstring GetOperatorName() override { return {}; }
  std::wstring GetManufacturer() override { return {}; }
  std::wstring GetRevision() override { return {}; }
  std::wstring GetImei() override { return {}; }
  std::wstring GetModelName() override { return {}; }
  bool EnterPin() override { return false; }
  bool IsModemReady() override { return false; }
  bool Start() override;
  bool Stop() override;
  void SetPacketQos() override {}
  void SelectModemPort(int n) override { modemPort_ = n == 1 ? "b" : "c"; }

  // False without a receiver model, else true whatever the board replied.
  bool SetModemParameter(const std::string& name, const std::string& value);
  bool SetModemMode(const std::string& value) { return SetModemParameter("mode", value); }
  bool SelectSimSlot(int n) { return SetModemParameter("sim", std::to_string(n)); }
  // Writes the profile, then "mode" = "off". A PIN or dial number holding a control character
  // (it would end the board's command line) is not written, and nothing is logged of it; any
  // other number, an empty one too, is the board's to judge.
  bool ApplyProfile();
  bool IsModemIdle();
  const std::string& GetModemPort() const { return modemPort_; }

 private:
  ReceiverParametersPtr receiver_;
  bool profileApplied_ = false;
  std::string modemPort_ = "c";
};
