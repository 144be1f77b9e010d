#pragma once
// The UHF radio settings carried to the modem the device manager hands out at the moment of the
// call: the bridge's apply functions without a modem argument. Each does nothing while the
// manager has no modem.

#include <memory>

#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"

namespace UhfSettingsBridge {

// The device manager's current modem; null when there is none.
std::shared_ptr<WQUhfModem> CurrentUhfModem();

void ApplyUhfLinkSettings();
void ApplyUhfProtocolSettings();
void ApplyUhfOutputPower();
void ApplyUhfOutputPowerHigh();
void ApplyUhfOutputPower404();
void ApplyUhfAntennaType();
void ApplyUhfRepeaterSetting();

}  // namespace UhfSettingsBridge
