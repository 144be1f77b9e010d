/*
 * Answers the status bar's questions from the device manager, or from a source installed in its
 * place. The adapter keeps no device pointers: each getter asks for the manager again and falls
 * back to null or a fixed value while there is none. The map text is the exception, as it comes
 * from map commands. GetStatusBarDevices chooses the source on every call, so a change made by
 * SetStatusBarDevices shows at the next call.
 */
#include "Screens/StatusScreens/StatusBarDevices.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"
#include "Devices/Network/WQWiFi.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Survey/SurveySetting.h"
#include "Devices/Bluetooth/WQBluetooth.h"

namespace {

// Holds no state of its own, so a manager or device that appears later is found without any
// refresh.
class DeviceManagerStatusDevices : public IStatusBarDevices {
 public:
  SystemState* GetSystemState() override { return Manager() ? &Manager()->GetSystemState() : nullptr; }
  WQRM::WQReceiver* GetReceiver() override { return Manager() ? Manager()->GetReceiver() : nullptr; }
  WQPowerBoard* GetPowerBoard() override { return Manager() ? Manager()->GetPowerBoard() : nullptr; }
  WQKP4Device* GetDevice() override { return Manager() ? Manager()->GetDevice() : nullptr; }
  IAudioPlayback* GetAudio() override { return Manager() ? Manager()->GetAudio() : nullptr; }
  WQCamera* GetCamera() override { return Manager() ? Manager()->GetCamera() : nullptr; }
  WQGsmModem* GetGsmModem() override { return Manager() ? Manager()->GetGsmModem() : nullptr; }
  WQGprsModem* GetGprsModem() override { return Manager() ? Manager()->GetGprsModem() : nullptr; }
  std::shared_ptr<WQUhfModem> GetUhfModem() override { return Manager() ? Manager()->GetUhfModem() : nullptr; }
  // Without a manager the type is 1, not 0 as in the two getters below.
  int GetUhfModemType() override { return Manager() ? Manager()->GetUhfModemType() : 1; }
  int GetControllingMode() override { return Manager() ? Manager()->GetControllingMode() : 0; }
  int GetInternetConnectionType() override { return Manager() ? Manager()->GetInternetConnectionType() : 0; }
  bool IsBluetoothPortRegistered() override {
    WQBluetooth* bluetooth = Manager() ? Manager()->GetBluetooth() : nullptr;
    return bluetooth && bluetooth->IsVirtualPortRegistered();
  }
  bool HasWifiNetworks() override {
    WQNetworkAdapterManager* adapters = Manager() ? Manager()->GetNetworkAdapterManager() : nullptr;
    Devices::WQWiFi* wifi = adapters ? adapters->GetWiFi() : nullptr;
    // True when the preferred list has an entry; this says nothing about a network being in range.
    return wifi && !wifi->GetPreferredList().empty();
  }
  std::string GetReceiverModemStatus() override {
    // The texts the modem task cached; asking the modem itself would reach the receiver.
    Gprs::WQGprsKordaModem* modem = Manager() ? Manager()->GetGprsKordaModem() : nullptr;
    if (!modem) return std::string();
    const std::string network = modem->GetNetworkText();
    // Only "--" is translated; other texts, an empty one included, pass through unchanged.
    return network == "--" ? std::string("off") : network;
  }

  std::wstring ReadCurrentMapText() override {
    auto factory = MapAccess::GetMapCommandFactory();
    if (!factory) return std::wstring();
    bool connected = false;
    // Two separate failures end here: the command did not run, or it ran and reported no
    // connection. The flag counts only after a successful command.
    if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)) || !connected)
      return std::wstring();
    boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
    // A read can also succeed without delivering a map, so the pointer is tested before its names
    // are used.
    if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) || !map) return std::wstring();
    const std::wstring brief = map->BriefName.GetValue();
    // A name shorter than three characters is taken whole, and "Forest" gives "For".
    return brief.empty() ? map->Name.GetValue().substr(0, 3) : brief;
  }
  int GetSurveyLayerIndex() override { return SURVEY::GetSurveyLayerIndex(); }

 private:
  static WQKP4DeviceManager* Manager() { return WQKP4DeviceManager::GetInstance(); }
};

// Returns a reference to the pointer itself, so the getter and the setter below share one
// variable, set to null on first use.
IStatusBarDevices*& Installed() {
  static IStatusBarDevices* installed = nullptr;
  return installed;
}

}  // namespace

IStatusBarDevices& GetStatusBarDevices() {
  // Created at the first call and kept until the program ends, so a reference to it stays valid
  // when another source is installed.
  static DeviceManagerStatusDevices program;
  return Installed() ? *Installed() : program;
}

// Only the pointer is stored and nothing is deleted here: the caller keeps ownership and must
// install null or another source before destroying the object.
void SetStatusBarDevices(IStatusBarDevices* devices) { Installed() = devices; }
