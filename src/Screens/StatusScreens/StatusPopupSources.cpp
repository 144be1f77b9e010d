/*
 * Copies device-manager state and settings into plain snapshots, from which the row builders make
 * their tables. Each read starts from the snapshot's defaults and overwrites what it can obtain,
 * so a null device manager yields little more than those defaults. Setting texts are held as UTF-8
 * and widened when a row shows them. One stateless source object serves the program until a
 * replacement is installed.
 */
#include "Screens/StatusScreens/StatusPopupSources.h"

#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsKordaModem.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/Network/WQEthernet.h"
#include "Devices/Network/WQWiFi.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/Text/TextConversion.h"

using namespace StatusTables;

namespace {

std::string Text(const std::string& id) { return Util::WideToUtf8(Settings::GetValueTextById(id)); }

class DeviceManagerSources : public IStatusPopupSources {
 public:
  BluetoothSnapshot ReadBluetooth(bool adapter) override {
    BluetoothSnapshot s;
    // What the adapter's reads give while no stack answers (no device, no adapter).
    if (adapter) {
      s.localAddress = L"--";
      s.stack = L"SERVICE NOT ACTIVE";
    }
    WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
    if (!dm) return s;
    s.linkValue = dm->GetSystemState().bluetoothState.load();
    s.internetConnectionType = dm->GetInternetConnectionType();
    dm->GetSystemState().GetUhfLinkQuality(s.links);
    s.remoteName = Text("Stng/Connection/Bluetooth/DeviceName");
    s.remoteAddress = Text("Stng/Connection/Bluetooth/DeviceBTAddress");
    if (WQBluetooth* bt = dm->GetBluetooth()) {
      s.portRegistered = bt->IsVirtualPortRegistered();
      // Tick 0 means no connection so far and leaves the optional empty, which LinkDuration shows
      // as "--". Otherwise a difference of 12500 ticks gives 12 seconds, the fraction being
      // dropped.
      const std::uint32_t since = bt->GetModel().GetConnectedSinceTick();
      if (since != 0) s.secondsSinceConnection = (bt->GetModel().NowTick() - since) / 1000u;
      // What the remote and duration rows need is copied by now. A refresh without `adapter`
      // returns here with empty local texts and versions of 0, so a caller that goes on showing
      // them must keep those of an earlier read.
      if (!adapter) return s;
      s.localName = bt->GetLocalDeviceName();
      s.localAddress = bt->GetLocalAddressText();
      s.manufacturer = bt->GetManufacturerText();
      s.stack = bt->GetHardwareStatusText();
      Bluetooth::LocalVersion version{};
      bt->ReadLocalVersion(version);
      s.hciVersion = version.hciVersion;
      s.hciRevision = version.hciRevision;
      s.lmpVersion = version.lmpVersion;
      s.lmpSubversion = version.lmpSubversion;
    }
    return s;
  }

  void OpenUhfDataStream() override {
    WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
    if (!dm) return;
    // The local shared_ptr shares ownership, so the modem cannot be destroyed during the call even
    // if the manager drops it meanwhile.
    if (const std::shared_ptr<WQUhfModem> modem = dm->GetUhfModem()) modem->GetDataStream();
  }

  // The flag is ignored: LAN and Wi-Fi fields are both filled, and LanRows and WifiRows each pick
  // what they need.
  NetworkSnapshot ReadNetwork(bool) override {
    NetworkSnapshot s;
    WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
    if (!dm) return s;
    SystemState& state = dm->GetSystemState();
    s.lanLink = state.lanLink.load() != 0;
    state.GetUhfLinkQuality(s.links);
    s.internetConnectionType = dm->GetInternetConnectionType();
    s.wifiFormat = Text("Stng/Gnss/ReceiveData/WIFIFormat");
    if (WQGprsModem* gprs = dm->GetGprsModem()) s.gprsConnected = gprs->IsConnected();
    if (WQNetworkAdapterManager* adapters = dm->GetNetworkAdapterManager()) {
      // The address of the adapter the table shows, which its adapter rows pointed the object
      // at; and the object's cable flag, which the program's connection set up when it chose
      // the adapter (set while that connection runs over the cable, cleared when the cable
      // adapter was found not operational).
      s.ipAddress = adapters->GetEthernet()->GetIpAddress();
      s.overCable = adapters->GetEthernet()->IsLanInUse();
    }
    if (WQNetworkServiceManager* services = dm->GetNetworkServiceManager()) {
      s.clientType = services->GetClientTypeText();
      s.ntripStatus = services->GetNtripClientStatusText();
    }
    WQNetworkAdapterManager* adapters = dm->GetNetworkAdapterManager();
    if (Devices::WQWiFi* device = adapters ? adapters->GetWiFi() : nullptr) {
      s.wifiActive = device->IsActive();
      s.hasNetworks = device->GetModel().GetVisibleCount() > 0;
      const Devices::WiFiNetwork network = device->GetModel().GetAssociatedNetworkInfo();
      s.accessPoint = network.ssid;
      s.authMode = network.authMode;
      s.signalDbm = network.rssi;
    }
    return s;
  }

  GsmSnapshot ReadGsm(bool addresses) override {
    GsmSnapshot s;
    WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
    if (!dm) return s;
    s.controllingMode = dm->GetControllingMode();
    s.internetConnectionType = dm->GetInternetConnectionType();
    dm->GetSystemState().GetUhfLinkQuality(s.links);
    s.transmitFormat = Text("Stng/Gnss/TransmitData/GSMFormat");
    s.receiveFormat = Text("Stng/Gnss/ReceiveData/GSMFormat");
    s.simCard1 = Settings::GetValueBoolById("Stng/Communication/GSM_GPRS/UseSimCard/simcard1");
    // The setting picks the profile to show: with simcard1 true the access point name comes from
    // "Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/APName", otherwise from the SimCard2
    // branch.
    const std::string card = s.simCard1 ? "1" : "2";
    const std::string profile = "Stng/Communication/GSM_GPRS/SimCard" + card + "/Profile/GPRS/";
    s.number = Text(profile + "Number");
    s.apn = Text(profile + "APName");
    s.user = Text(profile + "Username");
    s.password = Text(profile + "Password");
    // Has to come before the GSM modem is asked, because GetProfileTexts takes the slot. Without a
    // board the default slot 1 is used.
    if (WQComBoard* board = dm->GetComBoard()) s.simSlot = board->GetSimSlot();
    if (WQGsmModem* gsm = dm->GetGsmModem()) {
      s.dataCallMode = gsm->IsDataCallMode();
      s.callRole = gsm->GetCallRole();
      s.dialState = gsm->GetDialState();
      s.answerState = gsm->GetAnswerState();
      // Filled beforehand, so a text that GetProfileTexts does not write reads "--"; the 4 below
      // is the size of the profile array.
      for (std::wstring& text : s.profile) text = L"--";
      gsm->GetProfileTexts(s.profile, 4, s.simSlot);
    }
    if (WQGprsModem* gprs = dm->GetGprsModem()) {
      s.gprsConnected = gprs->IsConnected();
      s.gprsState = gprs->GetState();
      s.moduleType = gprs->GetModuleType();
      s.simStatus = gprs->GetSimStatusText();
      s.operatorText = gprs->GetOperatorText();
      s.operatorDetail = gprs->GetOperatorDetailText();
      s.network = gprs->GetNetworkText();
      s.rssi = gprs->GetRssiText();
      s.gprsNetwork = gprs->GetGprsNetworkText();
      s.imei = gprs->GetImeiText();
    }
    if (Gprs::WQGprsKordaModem* korda = dm->GetGprsKordaModem()) {
      // Must stay the exact opposite of directModem in GsmRows, which shows receiverState only
      // under this condition: mode 2 with connection type 5 is the receiver side, mode 2 with type
      // 2 is not.
      const bool receiverSide = s.controllingMode == 2 && s.internetConnectionType != 2;
      if (receiverSide) {
        s.receiverState = korda->GetStateTexts();
        // The state is handed over before the four texts below are fetched, since they are to
        // belong to it. GsmRows displays the same upper-case form.
        korda->UpdateStatusTexts(Upper(s.receiverState.first));
      }
      s.receiverSim = korda->GetSimText();
      s.receiverOperator = korda->GetOperatorText();
      s.receiverOperatorDetail = korda->GetOperatorDetailText();
      s.receiverNetwork = korda->GetNetworkText();
    }
    if (WQNetworkAdapterManager* adapters = dm->GetNetworkAdapterManager()) {
      // Relies on gprsConnected having been set above. GsmRows looks at these three texts under
      // that flag only, so they may stay empty while there is no packet connection.
      if (addresses && s.gprsConnected) {
        s.adapterIp = adapters->GetIpAddress();
        s.adapterMask = adapters->GetSubnetMask();
        s.adapterGateway = adapters->GetDefaultGateway();
      }
    }
    if (WQNetworkServiceManager* services = dm->GetNetworkServiceManager()) {
      s.clientType = services->GetClientTypeText();
      s.ntripStatus = services->GetNtripClientStatusText();
      s.receiverClientStatus = services->GetReceiverClientStatusText();
    }
    return s;
  }

  // Also selects the adapter whose address ReadNetwork returns, so a table fills these rows before
  // it takes its snapshot.
  bool FillAdapterRows(CGUITableModel& model, const std::wstring& adapterName) override {
    WQKP4DeviceManager* dm = WQKP4DeviceManager::GetInstance();
    WQNetworkAdapterManager* adapters = dm ? dm->GetNetworkAdapterManager() : nullptr;
    if (!adapters) return false;
    FillTextRows(model, 11, adapters->AdapterRows(adapterName));
    return true;
  }
};

DeviceManagerSources programSources;
IStatusPopupSources* installed = nullptr;

}  // namespace

// The installed pointer is not owned: a replacement has to stay alive until another one, or null,
// is set.
IStatusPopupSources& GetStatusPopupSources() { return installed ? *installed : programSources; }
void SetStatusPopupSources(IStatusPopupSources* sources) { installed = sources; }
