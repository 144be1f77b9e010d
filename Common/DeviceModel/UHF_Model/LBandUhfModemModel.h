#pragma once
// The internal module with the plain command language (modem type 3, the L-band receiver's
// module): the plain model as it stands, a class of its own so the type shows in the object.

#include "DeviceModel/UHF_Model/UhfModemModel.h"

class LBandUhfModemModel : public UhfModemModel {
 public:
  using UhfModemModel::UhfModemModel;
};
