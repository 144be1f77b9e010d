#pragma once
// The device manager: the one object that owns every device object of the program. It is built
// empty, before the settings exist; Init creates the devices (power board, device object, sound
// input, receiver) and Close closes them in the reverse order, each with its " closing" and
// " closing success" log lines, and joins every thread they ran. GetInstance answers the manager
// between construction and Close, null before and after.
//
// Devices of later work (communication board, modems, Bluetooth, Wi-Fi, network managers and
// servers, camera) answer null from their getters until they exist; callers check.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DeviceManager/DataStreamRouter.h"
#include "Core/Events/DeviceEvents.h"
#include "DeviceManager/IGsmDevices.h"
#include "DeviceManager/IUhfDevices.h"
#include "DeviceManager/NetworkServiceSlots.h"
#include "DeviceManager/StorageStatus.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4PortManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Sound/AlsaSettings.h"
#include "Sound/IAudioPlayback.h"
#include "Sound/SoundIn.h"

class WQBluetooth;
class WQComBoard;
class WQUhfModem;
class WQGsmModem;
class WQGprsModem;
class WQLBandModem;
class WQNetworkAdapterManager;
class WQNetworkServiceManager;
class WQNetworkServers;
class WQUhfTestModel;
namespace Gprs {
class WQGprsKordaModem;
}
namespace Devices {
class WQWiFi;
}

// What the start-up gives the device manager at Init.
struct DeviceManagerHost {
  // Given to WQReceiver::Create; the power board's clock setter is filled in by the manager.
  WQRM::ReceiverHost receiver;
  // ALSA devices of playback, capture and mixer (the system's own without a configuration).
  Sound::AlsaSettings alsa;
  // Seconds of the usage counters; empty means the program's monotonic clock.
  std::function<std::int64_t()> nowSeconds;
  std::string backlightFolder = WQKP4Device::kBacklightFolder;
  // The camera's driver (empty: the test double) and its view of the program (empty device
  // kind: the program's own query).
  std::function<std::unique_ptr<CameraDriver::ICameraDriver>()> cameraDriver;
  CameraHost camera;
  // True when automatic pictures are on for either camera: the getter then starts the stream.
  std::function<bool()> cameraPhotosEnabled;
  // The UHF modem devices (DeviceManager/Wiring: MakeUhfDevices); empty: none.
  std::function<std::unique_ptr<IUhfDevices>(WQKP4DeviceManager&)> uhfDevices;
  // The communication board and the GSM modem (DeviceManager/Wiring: MakeGsmDevices); empty:
  // none.
  std::function<std::unique_ptr<IGsmDevices>(WQKP4DeviceManager&)> gsmDevices;
  // The GPRS modem the receiver runs (Devices/CommunicationDevices/Gprs), made at the first
  // GetGprsKordaModem; empty: none.
  std::function<std::shared_ptr<Gprs::WQGprsKordaModem>()> gprsKordaModem;
  // The GPRS modem of the phone module (DeviceManager/Wiring: MakeGprsModem), made
  // at the first GetGprsModem; empty: none.
  std::function<std::shared_ptr<WQGprsModem>(WQKP4DeviceManager&)> gprsModem;
  // The Bluetooth device (DeviceManager/Wiring: MakeBluetoothDevice), made at the first
  // GetBluetooth over the port "Serial:COM0:115200"; empty: none.
  std::function<std::shared_ptr<WQBluetooth>(WQKP4DeviceManager&)> bluetooth;
};

class WQKP4DeviceManager {
 public:
  enum ControllingMode : int { NoReceiver = 0, InternalReceiver = 1, ExternalReceiver = 2 };

  WQKP4DeviceManager();
  ~WQKP4DeviceManager();
  WQKP4DeviceManager(const WQKP4DeviceManager&) = delete;
  WQKP4DeviceManager& operator=(const WQKP4DeviceManager&) = delete;

  static WQKP4DeviceManager* GetInstance();

  // Creates the devices once; a second call does nothing.
  void Init(DeviceManagerHost host = {});
  // Detaches the event sink, then closes the devices in reverse order; GetInstance is null after.
  void Close();
  bool IsInitialized() const { return initialized_.load(); }

  // Not owned; null removes it and waits for a publication in progress.
  void SetEventSink(IDeviceEventSink* sink) { state_.SetEventSink(sink); }

  SystemState& GetSystemState() { return state_; }
  WQKP4PortManager& GetPortManager() { return ports_; }
  DataStreamRouter& GetDataStreamRouter() { return router_; }
  StorageDevice& GetStorageDevice() { return storage_; }
  // Null before Init and after Close.
  WQRM::WQReceiver* GetReceiver() { return receiver_.get(); }
  // The raw-data recorder over the receiver's ports; it lives as long as the receiver.
  WQPowerBoard* GetPowerBoard() { return powerBoard_.get(); }
  WQKP4Device* GetDevice() { return device_.get(); }
  SoundIn* GetSoundIn() { return soundIn_.get(); }
  WinCeBoardModel* GetWinCeBoardModel() { return winCeBoard_.get(); }
  UsageCounters* GetUsageCounters() { return device_ ? &device_->GetUsageCounters() : nullptr; }

  // The real audio device while audio is enabled, else one that does nothing; the device is made
  // again when the flag changed since the last call. Devices handed out stay valid until Close.
  IAudioPlayback* GetAudio();
  void SetAudioEnabled(bool enabled) { audioEnabled_.store(enabled); }
  bool IsAudioEnabled() const { return audioEnabled_.load(); }

  // Later devices: null until their work lands.
  // Made through the host's factory at the first call; null without one.
  WQBluetooth* GetBluetooth();
  // The communication board and the GSM modem of the controlling mode; null without the set.
  WQComBoard* GetComBoard();
  // The modem of the selected UHF modem type; null without the UHF devices. Callers hold the
  // handle while they use the modem.
  std::shared_ptr<WQUhfModem> GetUhfModem() { return GetUhfModemByType(uhfModemType.load()); }
  std::shared_ptr<WQUhfModem> GetUhfModemByType(int type);
  // Replaces the modem of the current type: an exchange under way ends first, the old one's port
  // is closed, and the new modem is made and opens its port at once, so a changed port or type
  // takes effect (and a port that does not open shows in the log) now, not on the next use. A
  // holder of the old handle keeps its object until it lets go.
  void ReleaseUhfModem();
  // A new type clears the frequency the modem of the previous type read and releases that
  // modem's object (its port closed after an exchange under way); a holder of the old handle
  // keeps its object until it lets go.
  void SetUhfModemType(int type);
  int GetUhfModemType() const { return uhfModemType.load(); }
  WQGsmModem* GetGsmModem();
  // Made through the host's factory at the first call; null without one.
  WQGprsModem* GetGprsModem();
  // Made through the host's factory at the first call; null without one.
  Gprs::WQGprsKordaModem* GetGprsKordaModem();
  WQLBandModem* GetLBandModem();
  WQNetworkAdapterManager* GetNetworkAdapterManager() { return networkSlots_.adapters.load(); }
  WQNetworkServiceManager* GetNetworkServiceManager() { return networkSlots_.GetServiceManager(); }
  WQNetworkServers* GetNetworkServers() { return networkSlots_.servers.load(); }
  // Filled by the network services' owner (NetworkServices/Services/NetworkServicesHost.h).
  NetworkServiceSlots& GetNetworkServiceSlots() { return networkSlots_; }
  // Initialises the camera in mode 0 whenever it is not yet initialised.
  WQCamera* GetCamera();
  WQUhfTestModel* GetUhfTestModel();

  // Controlling mode: written by the core's connection-mode logic, applied by
  // ApplyControllingMode (receiver disconnected, three-port mode exactly in mode 1).
  void SetControllingMode(int mode) { controllingMode_.store(mode); }
  int GetControllingMode() const { return controllingMode_.load(); }
  void ApplyControllingMode();
  // The receiver port the selected correction source comes in on, as the receive-data settings
  // and the controlling mode name it: "/dev/ser/a" for every source with the built-in board.
  std::wstring GetCorrectionsInputPort() const;

  // The selected UHF modem type as the caller numbers it, the connection kind and the current
  // input and output kinds, read and written directly.
  std::atomic<int> uhfModemType{1};
  std::atomic<int> connectionKind{2};
  std::atomic<int> currentOutputKind{1};  // 1: no channel configured yet
  std::atomic<int> currentInputKind{1};
  // A stored 5 reads as 4 while the Wi-Fi adapter's flag is set.
  int GetInternetConnectionType() const;
  // Stands for the Wi-Fi adapter's flag until the network adapter manager exists.
  void SetWiFiAdapterFlag(bool on) { wifiFlag_.store(on); }
  // The Wi-Fi device (Devices/Network), installed and removed by its owner at start-up and
  // close; null without one.
  Devices::WQWiFi* GetWiFi() const { return wifi_.load(); }
  void SetWiFi(Devices::WQWiFi* wifi) { wifi_.store(wifi); }

 private:
  template <class Step>
  void CloseStep(const char* name, Step step);

  static std::atomic<WQKP4DeviceManager*> instance_;

  std::mutex initLock_;
  std::atomic<bool> initialized_{false};
  std::atomic<bool> closed_{false};
  DeviceManagerHost host_;
  SystemState state_;
  WQKP4PortManager ports_;
  DataStreamRouter router_;
  StorageDevice storage_;
  std::unique_ptr<WQPowerBoard> powerBoard_;
  std::unique_ptr<WQKP4Device> device_;
  std::unique_ptr<WinCeBoardModel> winCeBoard_;
  std::unique_ptr<SoundIn> soundIn_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
  std::unique_ptr<WQCamera> camera_;

  std::mutex audioLock_;
  // Guards the camera pointer between the getter and Close.
  std::mutex cameraLock_;
  std::atomic<bool> audioEnabled_{true};
  std::unique_ptr<IAudioPlayback> audio_;
  std::vector<std::unique_ptr<IAudioPlayback>> retiredAudio_;

  std::atomic<int> controllingMode_{InternalReceiver};
  std::atomic<bool> wifiFlag_{false};
  std::atomic<Devices::WQWiFi*> wifi_{nullptr};
  NetworkServiceSlots networkSlots_;
  // Guards the pointer; the set guards its own devices.
  std::mutex uhfLock_;
  // Shared so that a release under way keeps the set while Close lets go of it.
  std::shared_ptr<IUhfDevices> uhf_;
  std::mutex gsmLock_;
  std::unique_ptr<IGsmDevices> gsm_;
  std::mutex gprsLock_;
  std::shared_ptr<Gprs::WQGprsKordaModem> gprsKorda_;
  std::shared_ptr<WQGprsModem> gprsModem_;
  std::mutex bluetoothLock_;
  std::shared_ptr<WQBluetooth> bluetooth_;
};
