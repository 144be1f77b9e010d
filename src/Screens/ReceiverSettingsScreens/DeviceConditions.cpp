/*
 * Gathers the device's state into one plain struct for the lock computation and the captions.
 * CurrentDeviceConditions asks the replaceable source if one is set and the device manager
 * otherwise, anew on each call, so a result is a snapshot.
 */
#include "Screens/ReceiverSettingsScreens/DeviceConditions.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"

namespace ReceiverSettings {
namespace {

// A static inside the function is built on first use, so a source can be set even while other
// static objects are being constructed.
std::function<DeviceConditions()>& Source() {
  static std::function<DeviceConditions()> source;
  return source;
}

DeviceConditions FromDeviceManager() {
  DeviceConditions conditions;
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  // Without a device manager the struct's defaults stand: modem type 1, mode 1, no network and no
  // test.
  if (!devices) return conditions;
  conditions.uhfModemType = devices->GetUhfModemType();
  conditions.controllingMode = devices->GetControllingMode();
  if (WQNetworkServiceManager* network = devices->GetNetworkServiceManager()) conditions.rtnActive = network->IsRtnActive();
  conditions.uhfTestMode = IsUhfTestModeActive();
  return conditions;
}

}  // namespace

bool IsUhfTestModeActive() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQUhfTestModel* test = devices ? devices->GetUhfTestModel() : nullptr;
  return test && test->IsTestActive();
}

DeviceConditions CurrentDeviceConditions() { return Source() ? Source()() : FromDeviceManager(); }

void SetDeviceConditionsSource(std::function<DeviceConditions()> source) { Source() = std::move(source); }

const wchar_t* RadioCaption(int uhfModemType, const wchar_t* otherwise) {
  if (uhfModemType == 2) return L"FQ915";
  if (uhfModemType == 3) return L"L-Band";
  return otherwise;
}

}  // namespace ReceiverSettings
