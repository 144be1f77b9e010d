#pragma once
// The communication board's device object: it owns the board model of the device manager's
// controlling mode (1 over the board's own port, 2 through the GNSS board) and forwards every
// request to it. After a firmware update it restarts the board: reset, power off and on through
// the power board (100 ms each), resume, connect.

#include <functional>
#include <memory>
#include <string>

#include "DeviceModel/ComBoard_Model/BaseComBoardModel.h"
#include "DeviceModel/UHF_Model/IReceiverParameters.h"
#include "Utils/Versions/CVersion.h"

class WQKP4IUpgradable;

class WQComBoard {
 public:
  static constexpr int kPowerStepMs = 100;
  // Switches the board's supply; true when the power board did.
  using PowerSwitch = std::function<bool(bool on)>;

  struct Setup {
    int controllingMode = 1;
    std::wstring address;                 // the board's port ("Serial:COM3:115200")
    ReceiverParametersPtr receiver;       // mode 2
    PowerSwitch power;
    Util::ISleeper* sleeper = nullptr;    // null: real waits
  };

  explicit WQComBoard(Setup setup);
  ~WQComBoard();
  WQComBoard(const WQComBoard&) = delete;
  WQComBoard& operator=(const WQComBoard&) = delete;

  bool SelectAntenna(bool external) { return model_->SelectAntenna(external ? 1 : 0); }
  void SetSuspended(bool suspended) { model_->SetSuspended(suspended); }
  bool SwitchModule(int module, bool on) { return model_->SwitchModule(module, on); }
  // The state text of the board's modules, read once so that several modules are judged from one
  // answer; empty when the board did not answer.
  void ReadModuleStates(std::wstring& states) { states = model_->GetTestState(); }
  // Module 0 the UHF modem, 1 the phone, 2 the Bluetooth and Wi-Fi power, 3 Bluetooth, 4 Wi-Fi.
  bool IsModuleOn(int module, const std::wstring& states) { return model_->IsModuleOnInState(module, states); }
  bool SwitchSim(int n) { return model_->SelectSim(n); }
  int GetSimSlot() const { return model_->GetCurrentSim(); }
  // The software information behind its ten-character head (" 1.4 Rev 02 B7" of "FW Version
  // 1.4 Rev 02 B7"), asked a second time when the first reply holds no "FW Version"; empty when
  // neither does.
  std::wstring GetFirmwareVersionText();
  // The same version as four numbers ("1.4 Rev 02 B7" is 1.4.2.7); unset parts when the board did
  // not answer.
  Util::CVersion GetFWVersion();
  // The hardware information from its eleventh character on (" 2.0" of "HW Version 2.0"), asked
  // a second time when the first reply holds no "HW"; empty when neither does.
  std::wstring GetHWVersionText();
  // The board's own temperature answer ("STATE TEMP"), kept for three reply time-outs; empty
  // when the board gives none.
  std::wstring GetTemperatureText() { return model_->GetTemperature(); }
  // The board's readings ("STATE" + name): the Bluetooth and Wi-Fi supply, the 3.6 V line, the
  // modem's supply and current (NaN when the board cannot be reached, 0 while it is left alone),
  // and whether its PLL reports "YES".
  double GetBTWFADC() { return model_->GetStateValue("BTWFADC"); }
  double Get3V6ADC() { return model_->GetStateValue("3V6ADC"); }
  double GetMDMADC() { return model_->GetStateValue("MDMADC"); }
  double GetMDMCURRADC() { return model_->GetStateValue("MDMCURRADC"); }
  bool IsPLLLocked() { return model_->IsStateEqual("PLL", L"YES"); }

  // Readies the board for an upload: the model is suspended (no traffic of its own on the port)
  // until the upload ends or the board is restarted. 0 ready, -1 not (the board over the GNSS
  // board takes no firmware).
  int PrepareFirmwareUpdate();
  // Uploads the file through the board model; 0 success, -1 failure.
  int UpdateFirmware(const std::wstring& file);
  // Reset, power off, 100 ms, power on, 100 ms, resume, connect; 0 when the board connected
  // again, -1 otherwise.
  int FinishFirmwareUpdate();

  // The update area's application of this board, owned by the caller; null until the program
  // has installed how it is made (the device knows nothing of the update).
  std::shared_ptr<WQKP4IUpgradable> CreateApplication();
  static void InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory);

  BaseComBoardModel& GetModel() { return *model_; }
  int GetControllingMode() const { return mode_; }

 private:
  int mode_;
  PowerSwitch power_;
  Util::ISleeper& sleeper_;
  std::unique_ptr<BaseComBoardModel> model_;
};
