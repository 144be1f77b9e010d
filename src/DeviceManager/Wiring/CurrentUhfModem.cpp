#include "DeviceManager/Wiring/CurrentUhfModem.h"

#include <string>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Utils/Logging/Log.h"

namespace UhfSettingsBridge {
namespace {

template <class Action>
void OnCurrent(const char* name, Action action) {
  if (const std::shared_ptr<WQUhfModem> modem = CurrentUhfModem()) {
    action(*modem);
  } else {
    Util::Log(std::string(name) + ": no UHF modem, nothing applied");
  }
}

}  // namespace

std::shared_ptr<WQUhfModem> CurrentUhfModem() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetUhfModem() : nullptr;
}

void ApplyUhfLinkSettings() { OnCurrent("ApplyUhfLinkSettings", [](WQUhfModem& m) { ApplyUhfLinkSettings(m); }); }
void ApplyUhfProtocolSettings() { OnCurrent("ApplyUhfProtocolSettings", [](WQUhfModem& m) { ApplyUhfProtocolSettings(m); }); }
void ApplyUhfOutputPower() { OnCurrent("ApplyUhfOutputPower", [](WQUhfModem& m) { ApplyUhfOutputPower(m); }); }
void ApplyUhfOutputPowerHigh() { OnCurrent("ApplyUhfOutputPowerHigh", [](WQUhfModem& m) { ApplyUhfOutputPowerHigh(m); }); }
void ApplyUhfOutputPower404() { OnCurrent("ApplyUhfOutputPower404", [](WQUhfModem& m) { ApplyUhfOutputPower404(m); }); }
void ApplyUhfAntennaType() { OnCurrent("ApplyUhfAntennaType", [](WQUhfModem& m) { ApplyUhfAntennaType(m); }); }
void ApplyUhfRepeaterSetting() { OnCurrent("ApplyUhfRepeaterSetting", [](WQUhfModem& m) { ApplyUhfRepeaterSetting(m); }); }

}  // namespace UhfSettingsBridge
