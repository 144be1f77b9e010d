#pragma once
// The internal UHF radio that the GNSS board manages (modem type 1): link parameters are the
// board's modem parameters ("/par/modem/a/uhf/link/..."), read and written through the receiver
// model; mode switches, channel map, call sign and firmware have no counterpart and succeed
// without doing anything.

#include "DeviceModel/UHF_Model/IUhfModemModel.h"

class ReceiverUhfModemModel : public IUhfModemModel {
 public:
  static constexpr int kBoardTimeoutMs = 3000;

  explicit ReceiverUhfModemModel(BasicPort* port, Util::ISleeper& sleeper = Util::DefaultSleeper());

  int GetParameter(int id, std::string& out) override;
  int SetParameter(int id, const std::string& value) override;
  int EnterCommandMode(bool) override { return 1; }
  int LeaveCommandMode(bool) override { return 1; }
  std::string GetInfo(std::string& out, int item) override;
  std::string ReadSpectrumText(std::string& out) override { return out = std::string(); }
  std::string GetChannelMap(std::string& out) override { return out = std::string(); }
  int SetCallSign(const char*, int) override { return 1; }
  int MapChannel(int, int) override { return 1; }
  int GetStatusLines(std::vector<std::string>& lines, int count) override;
  int InstallFirmware(const std::string&) override { return 1; }
  int ProbeCommandPort() override { return 0; }
  int StartSpectrumScan() override { return 0; }
  void SetScanRange(int, int, int) override {}

  // The link protocol "prot" switched to its receive or transmit form.
  bool SetLinkDirection(bool receive);

  // "/par/modem/" + letter + "/uhf/link/" + name.
  std::string LinkPath(const std::string& name) const;

 private:
  // A link-quality value of the board (empty when the board did not answer); its "unknown" reads
  // as `unknownText`. False only without a receiver model.
  bool ReadLinkValue(const char* path, const char* unknownText, std::string& out);
  using Getter = bool (ReceiverUhfModemModel::*)(std::string&);
  using Setter = bool (ReceiverUhfModemModel::*)(const std::string&);

  std::string Read(const std::string& path);
  void Write(const std::string& path, const std::string& value);
  // The protocol number the board's "prot" names; false when it names none.
  bool ReadProtocol(int& protocol);
  // "protst/<group>/" of the current protocol; false without a protocol, empty group when the
  // protocol has no group of its own.
  bool GroupPath(const std::string& name, std::string& path);
  bool ReadRssi(std::string& out);
  bool ReadBer(std::string& out);

  bool GetFrequency(std::string& out);
  bool GetPower(std::string& out);
  bool GetProtocolNumber(std::string& out);
  bool GetModulation(std::string& out);
  bool GetSpacing(std::string& out);
  bool GetFec(std::string& out);
  bool GetScrambling(std::string& out);
  bool GetRssiText(std::string& out);
  bool SetFrequencyValue(const std::string& value);
  bool SetPowerValue(const std::string& value);
  bool SetProtocolValue(const std::string& value);
  bool SetModulationValue(const std::string& value);
  bool SetSpacingValue(const std::string& value);
  bool SetFecValue(const std::string& value);
  bool SetScramblingValue(const std::string& value);

  std::string modemLetter_ = "a";
  Getter getters_[8];
  Setter setters_[7];
};
