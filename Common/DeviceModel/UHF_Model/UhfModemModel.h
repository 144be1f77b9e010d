#pragma once
// The modem with the plain command language (the external radio, and the base of the internal
// modules): command mode with "+++" and a line end, back with "\r\nDATAMODE\r"; the parameter
// dispatchers (ids 0-19), the queries, identification, channel map, status lines, spectrum scan,
// storage and firmware installation.

#include "DeviceModel/UHF_Model/IUhfFirmwareInstaller.h"
#include "DeviceModel/UHF_Model/IUhfModemModel.h"

#include <string>

// The item lines of the modem's information query, by item number ("INFO " and the line make the
// whole command), and the names of its data port's flow-control modes 0, 1 and 2. Each including
// source file holds its own copies.
const std::string UhfModemInfoItems[5] = {"ID\r\n", "SN\r\n", "HW\r\n", "SW\r\n", "BL\r\n"};
const std::string UhfModemFlowNone = "NONE";
const std::string UhfModemFlowSoftware = "SOFTWARE";
const std::string UhfModemFlowHardware = "HARDWARE";

class UhfModemModel : public IUhfModemModel {
 public:
  static constexpr int kInstallTries = 5;

  explicit UhfModemModel(BasicPort* port, Util::ISleeper& sleeper = Util::DefaultSleeper());

  int GetParameter(int id, std::string& out) override;
  int SetParameter(int id, const std::string& value) override;
  int EnterCommandMode(bool direct) override;
  int LeaveCommandMode(bool direct) override;
  std::string GetInfo(std::string& out, int item) override;
  std::string ReadSpectrumText(std::string& out) override;
  std::string GetChannelMap(std::string& out) override;
  int GetStatusLines(std::vector<std::string>& lines, int count) override;
  int InstallFirmware(const std::string& path) override;
  int ProbeCommandPort() override;
  int StartSpectrumScan() override;

  // The upload step of InstallFirmware; without one the installation stops after the modem
  // confirmed command mode.
  void SetFirmwareInstaller(UhfFirmwareInstallerPtr installer) { installer_ = std::move(installer); }

  bool GetRxFrequency(int& hz);
  bool GetPowerLevel(int& value);
  bool GetProtocol(int& value);
  bool GetModulation(int& value);
  bool GetChannelSpacing(double& khz);
  bool GetFec(int& value);
  bool GetScrambling(int& value);
  bool GetRssi(int& value);
  bool GetBluetoothName(std::string& out);
  bool GetBluetoothAddress(std::string& out);
  bool SetStationMode(int on);
  // The modem's time to write its storage after "SAVE" and after "MAP SAVE".
  static constexpr int kSaveWaitMs = 3000;
  static constexpr int kMapSaveWaitMs = 7000;
  bool Save();
  bool SaveChannelMap();
  bool SetFlowControl(const std::string& mode);

 private:
  bool QueryLine(const std::string& line, std::string& text, bool readCheck);

  UhfFirmwareInstallerPtr installer_;
};
