#pragma once
// The internal frequency-hopping module: "+++" alone enters command mode (then the
// command-switching time), "DATAMODE\n" leaves it, and its spectrum scan is "SCAN".

#include "DeviceModel/UHF_Model/UhfModemModel.h"

class Fq915UhfModemModel : public UhfModemModel {
 public:
  using UhfModemModel::UhfModemModel;

  int EnterCommandMode(bool direct) override;
  int LeaveCommandMode(bool direct) override;
  int StartSpectrumScan() override;
};
