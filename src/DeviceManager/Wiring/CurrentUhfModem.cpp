#include "DeviceManager/Wiring/CurrentUhfModem.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"

namespace UhfSettingsBridge {
namespace {

// Without a modem there is nothing to carry the settings to.
template <class Action>
void OnCurrent(Action action) {
  if (const std::shared_ptr<WQUhfModem> modem = CurrentUhfModem()) action(*modem);
}

}  // namespace

std::shared_ptr<WQUhfModem> CurrentUhfModem() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetUhfModem() : nullptr;
}

void ApplyUhfLinkSettings() { OnCurrent([](WQUhfModem& m) { ApplyUhfLinkSettings(m); }); }
void ApplyUhfProtocolSettings() { OnCurrent([](WQUhfModem& m) { ApplyUhfProtocolSettings(m); }); }
void ApplyUhfOutputPower() { OnCurrent([](WQUhfModem& m) { ApplyUhfOutputPower(m); }); }
void ApplyUhfOutputPowerHigh() { OnCurrent([](WQUhfModem& m) { ApplyUhfOutputPowerHigh(m); }); }
void ApplyUhfOutputPower404() { OnCurrent([](WQUhfModem& m) { ApplyUhfOutputPower404(m); }); }
void ApplyUhfAntennaType() { OnCurrent([](WQUhfModem& m) { ApplyUhfAntennaType(m); }); }
void ApplyUhfRepeaterSetting() { OnCurrent([](WQUhfModem& m) { ApplyUhfRepeaterSetting(m); }); }

}  // namespace UhfSettingsBridge
