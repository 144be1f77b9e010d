#pragma once
// The communication board as seen through the GNSS board (the device manager's controlling mode
// 2): the modem is switched through the receiver's parameters, Bluetooth still through the board
// port, and every other operation answers with its neutral value. No lock: the receiver model
// serialises its own parameter traffic.

#include "DeviceModel/ComBoard_Model/BaseComBoardModel.h"
#include "DeviceModel/UHF_Model/IReceiverParameters.h"

class ComBoardKordaModel : public BaseComBoardModel {
 public:
  static constexpr int kParameterTimeoutMs = 3000;

  explicit ComBoardKordaModel(Util::ISleeper& sleeper = Util::DefaultSleeper()) : BaseComBoardModel(sleeper) {}
  ~ComBoardKordaModel() override { receiver_.reset(); }

  void SetReceiverModel(ReceiverParametersPtr receiver) { receiver_ = std::move(receiver); }

  int GetErrorCount() override { return 0; }
  bool SelectSim(int n) override {
    currentSim_.store(n);
    return false;
  }
  bool IsSimSelected() override { return false; }
  void SetSimSelected(bool) override {}
  bool SendSimSelection(int) override { return false; }
  bool SwitchModule(int module, bool on) override;
  std::wstring GetTestState() override { return {}; }
  bool IsModuleOn(int module) override { return module == 0; }
  bool IsModuleOnInState(int, const std::wstring&) override { return false; }
  bool SelectAntenna(int) override { return false; }
  std::wstring GetTemperature() override { return {}; }
  std::wstring GetSoftwareInfo() override { return {}; }
  std::wstring GetHardwareInfo() override { return {}; }
  double GetStateValue(const std::string&) override { return 0.0; }
  bool IsStateEqual(const std::string&, const std::wstring&) override { return false; }
  bool IsRejecting() override { return false; }
  bool Suspend() override { return false; }
  bool InstallFirmware(const std::wstring&) override { return false; }
  bool Resume() override { return false; }
  void SetSuspended(bool) override {}

 private:
  ReceiverParametersPtr receiver_;
};
