#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"

#include <string>

int Fq915UhfModemModel::EnterCommandMode(bool direct) {
  EnsurePortOpen();
  if (!WriteTo(direct, "+++")) return 0;
  if (!direct) {
    Sleep(commandSwitchingMs_);
    std::string arrived;
    ReadStream(arrived);
    DropEntryText(arrived);
  }
  return 1;
}

int Fq915UhfModemModel::LeaveCommandMode(bool direct) {
  EnsurePortOpen();
  return WriteTo(direct, "DATAMODE\n") ? 1 : 0;
}

int Fq915UhfModemModel::StartSpectrumScan() {
  return SendCommand("SCAN " + std::to_string(scanStart_) + " " + std::to_string(scanStop_) + " " + std::to_string(scanStep_) +
                     "\n");
}
