#include "Platform/kp4_wince/DeviceManagerLinks.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Core/Audio/AudioOutput.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/GnssReceiverLink.h"
#include "Core/Controllers/PowerBoardPort.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Events/CoreEventHub.h"
#include "DeviceManager/DeviceManagerAudioOutput.h"
#include "DeviceManager/DeviceManagerControllerServices.h"
#include "DeviceManager/DeviceManagerDeviceStatus.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/HardwareValueRefresh.h"
#include "DeviceManager/PowerStatisticsSampler.h"
#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "DeviceManager/Wiring/GprsModemFactory.h"
#include "DeviceManager/Wiring/GsmDeviceSet.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "NetworkServices/Manager/NetworkServiceManagerHost.h"
#include "NetworkServices/Services/NetworkServicesHost.h"
#include "Platform/kp4_wince/DeviceServices.h"
#include "Platform/kp4_wince/ProgramBluetooth.h"
#include "Platform/kp4_wince/ProgramCommDevices.h"
#include "Platform/kp4_wince/ProgramGprsModem.h"
#include "Platform/kp4_wince/ProgramMapReceiver.h"
#include "Platform/kp4_wince/ProgramModuleRequests.h"
#include "Platform/kp4_wince/ProgramSpectrum.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Utils/Time/ProgramPause.h"
#include "Utils/Time/Sleeper.h"
#include "Platform/kp4_wince/ProgramTimeReaders.h"
#include "ScreenModel/Receiver/SatelliteLists.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

namespace {

// Receiver state changes of the devices reach the core's hub.
class HubSink : public IDeviceEventSink {
 public:
  explicit HubSink(CoreEventHub* hub) : hub_(hub) {}
  void Publish(const YQcore::Events::ReceiverStateEvent& event) override { hub_->Publish(event); }
  void Publish(const YQcore::Events::ApplicationClosingEvent& event) override { hub_->Publish(event); }

 private:
  CoreEventHub* hub_;
};

class GnssLink : public Core::IGnssReceiverLink {
 public:
  explicit GnssLink(WQKP4DeviceManager& devices) : devices_(devices) {}

  bool IsUpdatingFirmware() override { return Receiver() && Receiver()->IsUpdatingFirmware(); }
  bool IsPortModelConnected(int port) override { return Receiver() && Receiver()->IsModelConnected(port); }
  bool IsPortConnected(int port) override { return Receiver() && Receiver()->IsPortConnected(port); }
  int GetPortConnectionState(int port) override { return Receiver() ? Receiver()->GetConnectionWorkerState(port) : 0; }
  void Connect(int port, const std::wstring& address) override {
    if (Receiver()) Receiver()->Connect(address, port);
  }
  void OpenPort(int port, const std::wstring& address) override {
    if (Receiver()) Receiver()->OpenPort(address, port);
  }
  void CompleteConnection(int port) override {
    if (Receiver()) Receiver()->CompletePortConnection(port);
  }
  bool StartWork() override { return Receiver() && Receiver()->StartWork(); }
  // The board's identity to the registry and the device's settings file, the start's mappers.
  void OnReceiverWorkStarted() override {
    std::shared_ptr<WQUhfModem> modem;
    if (Receiver()) modem = SettingMappers::OnReceiverWorkStarted(*Receiver());
    std::lock_guard<std::mutex> guard(startedModemLock_);
    startedModem_ = std::move(modem);
  }
  void ApplyUhfLinkSettings() override {
    std::shared_ptr<WQUhfModem> modem;
    {
      std::lock_guard<std::mutex> guard(startedModemLock_);
      modem = std::move(startedModem_);
    }
    if (modem) UhfSettingsBridge::ApplyUhfLinkSettings(*modem);
  }
  // The modem must not outlive the device manager's close in this link (a tick may still run).
  void ForgetStartedModem() {
    std::lock_guard<std::mutex> guard(startedModemLock_);
    startedModem_.reset();
  }
  long long MillisecondsSinceNvramClear() override {
    const int age = Receiver() ? Receiver()->GetNvramCleanAge() : 0;
    return age > 0 ? age : -1;
  }
  void ForgetNvramClear() override {
    if (Receiver()) Receiver()->ClearNvramCleanTime();
  }
  // Without a Bluetooth device an external receiver over Bluetooth is never usable.
  void RegisterBluetoothVirtualPort() override { ConnectVirtualSerialPort(devices_); }
  bool IsBluetoothVirtualPortRegistered() override {
    WQBluetooth* bluetooth = devices_.GetBluetooth();
    return bluetooth && bluetooth->IsVirtualPortRegistered();
  }
  bool IsDataTimedOut() override { return Receiver() && Receiver()->IsDataTimedOut(); }
  bool ProbeCommandPort() override {
    if (!Receiver()) return false;
    std::string reply;
    return Receiver()->GetReceiverManager().ExecuteCommand("", reply) == 1;
  }
  // The board answered but sent no epochs: its output is stopped and the polled values dropped
  // before the message set is ordered again, so the set starts from nothing.
  void RestartDataStreams() override {
    if (!Receiver()) return;
    Receiver()->StopDataStreams(true);
    Receiver()->ConfigureOutputMessages();
  }
  void DisconnectWithoutClosing() override {
    if (Receiver()) Receiver()->Disconnect(false);
  }
  // The board's own serial port, set through the command port's model; the answers are not asked.
  void SetControllerPortRate(const std::string& port, int baudRate) override {
    if (Receiver()) ReceiverParameters::SetPortRate(Receiver()->GetReceiverManager().GetReceiverModel(), port, baudRate);
  }
  void SetControllerPortRtsCts(const std::string& port) override {
    if (Receiver()) ReceiverParameters::SetPortFlowControl(Receiver()->GetReceiverManager().GetReceiverModel(), port, true);
  }
  // The board's own thermometer ("/par/pwr/thermo", else "/par/dev/thermo/out", as its identity
  // says), from the values the receiver polls.
  bool ReadBoardTemperature(double& degrees) override {
    return Receiver() && Receiver()->GetReceiverManager().GetBoardTemperature(degrees);
  }
  // Asked of the board each time (1 internal, 2 external; 1 without an answer): the screens that
  // offer the external antenna's calibration follow what is plugged in now.
  int ReadAntennaInput() override { return Receiver() ? Receiver()->GetReceiverManager().GetAntennaInput(true) : 1; }
  std::wstring InternalAntennaId() override {
    return Receiver() ? Util::Utf8ToWide(Receiver()->GetReceiverManager().GetInfo().internalAntennaName) : L"";
  }
  void SetReferenceAntennaId(const std::wstring& id) override {
    if (Receiver()) Receiver()->GetReceiverManager().SetParameter("/par/ref/ant/id", Util::WideToUtf8(id));
  }
  int GetGnssBoardState() override { return devices_.GetSystemState().GetGnssBoardState(); }
  void SetGnssBoardState(int state) override { devices_.GetSystemState().SetGnssBoardState(state); }
  void SetBoardTemperature(double degrees) override { devices_.GetSystemState().boardTemperature.store(degrees); }
  void SetAntennaInput(int input) override { devices_.GetSystemState().antennaInput.store(input); }
  void SetControllingMode(int mode) override { devices_.SetControllingMode(mode); }
  void ApplyControllingMode() override { devices_.ApplyControllingMode(); }
  void StopAndEndSurvey() override {
    if (SURVEY::SurveyManager::GetInstance()) SURVEY::StopAndEndSurvey();
  }

 private:
  WQRM::WQReceiver* Receiver() { return devices_.GetReceiver(); }
  WQKP4DeviceManager& devices_;
  std::mutex startedModemLock_;
  std::shared_ptr<WQUhfModem> startedModem_;
};

class ProgramDeviceManager : public ICoreDeviceManager {
 public:
  ProgramDeviceManager()
      : devices_(std::make_unique<WQKP4DeviceManager>()), link_(*devices_), status_(*devices_) {
    Core::SetGnssReceiverLink(&link_);
    Core::SetReceiverPortHost(&portHost_);
    Core::SetSystemStateRecords(&devices_->GetSystemState());
    Core::SetAudioOutput(&audio_);
    // The status controllers read the devices through the manager; a device made later is found
    // at its first reading.
    Core::SetDeviceStatus(&status_);
    // Before the service modules chain their own services to it.
    DeviceManagerControllerServices::Instance().SetModuleRequests(ProgramModuleRequests());
    DeviceManagerControllerServices::Instance().Attach(*devices_);
  }
  ~ProgramDeviceManager() override { Close(); }

  void SetEventHub(CoreEventHub* hub) override {
    sink_ = hub ? std::make_unique<HubSink>(hub) : nullptr;
    devices_->SetEventSink(sink_.get());
  }
  void Init() override {
    DeviceManagerHost host;
    host.uhfDevices = [](WQKP4DeviceManager& manager) {
      UhfDevice::UhfDeviceOptions options;
      // The modem's link statistics show how far the base is; the survey engine knows.
      options.distanceToBase = [](double& metres) { return SURVEY::GetDistanceToBase(metres); };
      return UhfDevice::MakeUhfDevices(manager, std::move(options));
    };
    host.gsmDevices = [](WQKP4DeviceManager& manager) {
      // The phone's power cycle and wake tries wait for a module to come up: at the program's
      // pause factor, which is 1 unless a walk on a simulated module asks for less.
      GsmDevice::GsmDeviceOptions options;
      static Util::ScaledSleeper paced(Util::ProgramPauseFactor());
      if (Util::ProgramPauseFactor() < 1.0) options.sleeper = &paced;
      return GsmDevice::MakeGsmDevices(manager, std::move(options));
    };
    host.gprsModem = ProgramGprsModemFactory();
    host.gprsKordaModem = [this] { return Gprs::MakeGprsKordaModem(*devices_); };
    host.bluetooth = ProgramBluetoothFactory();
    host.receiver.spectrumRadios = std::make_shared<ProgramSpectrumRadios>(*devices_);
    // Off the device the camera is the test double; YQ_CAMERA_PICTURES names a folder of
    // pictures ("sensor0", "sensor1") it serves in place of its colour bars.
    host.cameraDriver = []() -> std::unique_ptr<CameraDriver::ICameraDriver> {
      const char* folder = std::getenv("YQ_CAMERA_PICTURES");
      if (folder == nullptr || *folder == '\0') return nullptr;
      auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
      if (!driver->ServePictures(folder)) return nullptr;
      return driver;
    };
    // The camera's first user starts its stream when pictures are taken by themselves.
    host.cameraPhotosEnabled = [] { return Media::IsAutoPictureEnabled(); };
    devices_->Init(std::move(host));
    // The power controller's board exists from Init on (the dummy until a real board answers).
    Core::SetPowerBoardPort(devices_->GetPowerBoard());
    HardwareValues::InstallRefreshSteps(*devices_);
    WQKP4DeviceManager* sampled = devices_.get();
    powerSampler_ = std::make_unique<PowerStatisticsSampler>(sampled->GetSystemState().GetPowerHistory(),
                                                             [sampled] { return ReadPowerQuantities(*sampled); });
    powerSampler_->SetSlowReader([sampled] { return ReadSlowPowerQuantities(*sampled); },
                                 kSlowPowerQuantitiesEveryRecords);
    powerSampler_->Start(std::chrono::seconds(1));
    InstallEnvironmentMeasurementService(*devices_);
    // The RTK-flags monitor orders the screen models' recorder message set, as the data recorders
    // do (the receiver was made by Init, as for the measurement service).
    devices_->GetReceiver()->GetRtkMultiEngine().SetFlagMessageSwitch(
        [](bool on) { return SCREEN_MODEL::EnableRecorderMessageSet(on); });
    InstallMapReceiver(*devices_);
    InstallTimeReaders(*devices_);
    StartNetworkServices();
    DeviceServices services;
    WQKP4DeviceManager* devices = devices_.get();
    services.readDateTime = [devices](SYSTEMTIME& time) {
      return devices->GetPowerBoard() && devices->GetPowerBoard()->GetClock(time);
    };
    services.setPowerState = [devices](int device, bool on, int mode) {
      if (devices->GetPowerBoard()) devices->GetPowerBoard()->SetPowerState(device, on, mode);
    };
    services.getPowerState = [devices](int device, bool& on) {
      if (!devices->GetPowerBoard() || !devices->GetPowerBoard()->IsConnected()) return false;
      on = devices->GetPowerBoard()->GetPowerState(device);
      return true;
    };
    services.beep = [devices] {
      if (IAudioPlayback* audio = devices->GetAudio()) audio->Beep();
    };
    services.setVolume = [devices](int percent) {
      if (IAudioPlayback* audio = devices->GetAudio()) audio->SetVolume(percent);
    };
    services.setBrightness = [devices](int percent) {
      if (devices->GetDevice()) devices->GetDevice()->SetBrightness(percent);
    };
    services.isTestMode = [devices] { return devices->GetSystemState().IsTestMode(); };
    services.setReceiverPowerOff = [devices] {
      if (WQRM::WQReceiver* receiver = devices->GetReceiver()) {
        receiver->GetReceiverManager().SetParameter("/par/power", "off");
      }
    };
    services.isCameraInUse = [] { return Media::IsAutoPictureEnabled(); };
    services.startCamera = [devices] {
      if (WQCamera* camera = devices->GetCamera())
        if (!camera->IsRunning()) camera->Start();
    };
    services.stopCamera = [devices] {
      if (WQCamera* camera = devices->GetCamera()) camera->Shutdown();
    };
    SetDeviceServices(services);
  }
  // The first step of the program's close: from here on the receiver neither connects nor starts.
  void BlockReceiverStartWork() override {
    if (WQRM::WQReceiver* receiver = devices_->GetReceiver()) receiver->BeginClosing();
  }
  void StopReceiverDataStreams() override {
    if (WQRM::WQReceiver* receiver = devices_->GetReceiver()) receiver->StopDataStreams(true);
  }
  void DisconnectReceiver(bool negotiate) override {
    if (WQRM::WQReceiver* receiver = devices_->GetReceiver()) receiver->Disconnect(negotiate);
  }
  void Close() override {
    if (closed_) return;
    closed_ = true;
    DeviceManagerControllerServices::Instance().Detach();
    DeviceManagerControllerServices::Instance().SetModuleRequests({});
    Core::SetPowerBoardPort(nullptr);
    Core::SetDeviceStatus(nullptr);
    SetDeviceServices(DeviceServices{});
    powerSampler_.reset();
    RemoveEnvironmentMeasurementService();
    RemoveMapReceiver();
    RemoveTimeReaders();
    Core::SetGnssReceiverLink(nullptr);
    link_.ForgetStartedModem();
    Core::SetReceiverPortHost(nullptr);
    Core::SetSystemStateRecords(nullptr);
    Core::SetAudioOutput(nullptr);
    StopNetworkServices();
    devices_->SetEventSink(nullptr);
    devices_->Close();
    sink_.reset();
  }

 private:
  // The TCP server's host and the service manager's, each with a settings cache of its own (a
  // cache is read on one thread); the status controller reaches the manager's upkeep.
  void StartNetworkServices() {
    WQRM::WQReceiver* receiver = devices_->GetReceiver();
    network_ = std::make_unique<NetworkServicesHost>(*devices_, receiver ? receiver->GetPortDataStream(2) : nullptr,
                                                     serverSettings_);
    services_ = std::make_unique<NetworkServiceManagerHost>(*devices_, serviceSettings_, &network_->GetAdapters());
    comm_ = std::make_unique<ProgramCommDevices>(*devices_);
    Core::SetCommDevices(comm_.get());
  }
  // Before the device manager closes: the manager's host goes before the adapters it reads.
  void StopNetworkServices() {
    Core::SetCommDevices(nullptr);
    if (comm_) comm_->Detach();
    services_.reset();
    network_.reset();
  }

  std::unique_ptr<WQKP4DeviceManager> devices_;
  SettingViewCache serverSettings_;
  SettingViewCache serviceSettings_;
  std::unique_ptr<NetworkServicesHost> network_;
  std::unique_ptr<NetworkServiceManagerHost> services_;
  std::unique_ptr<ProgramCommDevices> comm_;
  // The power statistics screen's history, read once a second while the devices are open.
  std::unique_ptr<PowerStatisticsSampler> powerSampler_;
  GnssLink link_;
  DeviceManagerDeviceStatus status_;
  DeviceManagerReceiverPortHost portHost_;
  DeviceManagerAudioOutput audio_;
  std::unique_ptr<HubSink> sink_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<ICoreDeviceManager> CreateProgramDeviceManager() { return std::make_unique<ProgramDeviceManager>(); }

}  // namespace AppStartup
