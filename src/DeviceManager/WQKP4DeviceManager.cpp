#include "DeviceManager/WQKP4DeviceManager.h"

#include "Camera/FakeCameraDriver.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Ports/ReceiverPorts.h"
#include "Core/Settings/SettingAccessors.h"
#include "Sound/DummyAudio.h"
#include "Sound/WQAudio.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace {

// The port logs follow their settings from the start, so the connection of a board that never
// gets to its work is on file too; the setting mappers follow the later changes.
void SwitchPortLogs(WQRM::WQReceiver& receiver) {
  static const char* const kPorts[] = {"CommandPort", "RawDataPort", "CorrectionsPort"};
  for (int port = 0; port < 3; ++port) {
    WQRM::ReceiverModelLogger* logger = receiver.GetStreamLogger(port);
    const std::string folder = std::string("Stng/Gnss/Logging/") + kPorts[port];
    logger->SetLogInput(Settings::GetValueBoolById(folder + "/InputData"));
    logger->SetLogOutput(Settings::GetValueBoolById(folder + "/OutputData"));
  }
}

}  // namespace

std::atomic<WQKP4DeviceManager*> WQKP4DeviceManager::instance_{nullptr};

WQKP4DeviceManager::WQKP4DeviceManager() {
  state_.SetAudioSource([this] { return GetAudio(); });
  instance_.store(this);
}

WQKP4DeviceManager::~WQKP4DeviceManager() {
  Close();
  WQKP4DeviceManager* self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

WQKP4DeviceManager* WQKP4DeviceManager::GetInstance() { return instance_.load(); }

void WQKP4DeviceManager::Init(DeviceManagerHost host) {
  std::lock_guard<std::mutex> guard(initLock_);
  if (initialized_.load() || closed_.load()) return;
  host_ = std::move(host);
  Util::Log("WQKP4DeviceManager::Init power board");
  powerBoard_ = std::make_unique<WQPowerBoard>();
  Util::Log("WQKP4DeviceManager::Init device");
  device_ = std::make_unique<WQKP4Device>(&state_, host_.nowSeconds, host_.backlightFolder);
  winCeBoard_ = std::make_unique<WinCeBoardModel>();
  Util::Log("WQKP4DeviceManager::Init camera");
  {
    std::unique_ptr<CameraDriver::ICameraDriver> driver;
    if (host_.cameraDriver) driver = host_.cameraDriver();
    if (!driver) driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    CameraHost cameraHost = host_.camera;
    if (!cameraHost.deviceKind) cameraHost.deviceKind = [] { return GetDeviceKind(); };
    if (!cameraHost.receiverModel) {
      cameraHost.receiverModel = [this]() -> WQRM::ReceiverModelPtr {
        return receiver_ ? receiver_->GetReceiverManager().GetReceiverModel() : nullptr;
      };
    }
    camera_ = std::make_unique<WQCamera>(std::move(driver), std::move(cameraHost));
  }
  // Only "Total" continues from its stored times, stamped on this run's clock; the other four
  // count this run only, and their stored values give way at the first store.
  device_->GetUsageCounters().Reload(UsageCounters::Total);
  device_->GetUsageCounters().RestampAll();
  device_->GetUsageCounters().ResetUsage(UsageCounters::Last);
  state_.SetStorageCardPresent(storage_.Refresh());
  Util::Log("WQKP4DeviceManager::Init sound input");
  soundIn_ = std::make_unique<SoundIn>(host_.alsa);
  if (host_.uhfDevices) {
    Util::Log("WQKP4DeviceManager::Init L-band modem");
    std::unique_ptr<IUhfDevices> uhf = host_.uhfDevices(*this);
    std::lock_guard<std::mutex> uhfGuard(uhfLock_);
    uhf_ = std::move(uhf);
  }
  if (host_.gsmDevices) {
    std::unique_ptr<IGsmDevices> gsm = host_.gsmDevices(*this);
    std::lock_guard<std::mutex> gsmGuard(gsmLock_);
    gsm_ = std::move(gsm);
  }
  Util::Log("WQKP4DeviceManager::Init receiver");
  WQRM::ReceiverHost receiverHost = host_.receiver;
  receiverHost.registerables.push_back(&networkSlots_.serviceRegisterable);
  // The board's time goes into the power board's own clock only on the kind whose board keeps one.
  if (!receiverHost.isRodellYQ) receiverHost.isRodellYQ = IsRodellYQ();
  if (!receiverHost.setPowerBoardClock) {
    WQPowerBoard* board = powerBoard_.get();
    receiverHost.setPowerBoardClock = [board](const SYSTEMTIME& utc) { board->SetClock(utc); };
  }
  receiver_ = WQRM::WQReceiver::Create(receiverHost);
  receiver_->SetThreePortMode(controllingMode_.load() == InternalReceiver);
  SwitchPortLogs(*receiver_);
  initialized_.store(true);
  IUhfDevices* uhf = nullptr;
  {
    std::lock_guard<std::mutex> uhfGuard(uhfLock_);
    uhf = uhf_.get();
  }
  if (uhf) uhf->InitAtStartup();
}

template <class Step>
void WQKP4DeviceManager::CloseStep(const char* name, Step step) {
  Util::Log(std::string(name) + " closing");
  step();
  Util::Log(std::string(name) + " closing success");
}

void WQKP4DeviceManager::Close() {
  std::lock_guard<std::mutex> guard(initLock_);
  if (closed_.exchange(true)) return;
  // No device thread may publish into an event hub that goes after this.
  state_.SetEventSink(nullptr);
  WQKP4DeviceManager* self = this;
  instance_.compare_exchange_strong(self, nullptr);
  CloseStep("Data stream router", [this] { router_.RemoveAll(); });
  {
    // Its virtual port and serial service go while the ports and the receiver still exist.
    std::shared_ptr<WQBluetooth> bluetooth;
    {
      std::lock_guard<std::mutex> bluetoothGuard(bluetoothLock_);
      bluetooth = std::move(bluetooth_);
    }
    if (bluetooth) CloseStep("Bluetooth", [&bluetooth] { bluetooth.reset(); });
  }
  {
    // Its link is hung up and its phone switched off while the communication board still exists.
    std::shared_ptr<WQGprsModem> gprs;
    {
      std::lock_guard<std::mutex> gprsGuard(gprsLock_);
      gprs = std::move(gprsModem_);
    }
    if (gprs) CloseStep("GPRS modem", [&gprs] { gprs.reset(); });
  }
  {
    std::unique_ptr<IGsmDevices> gsm;
    {
      std::lock_guard<std::mutex> gsmGuard(gsmLock_);
      gsm = std::move(gsm_);
    }
    // The call worker routes the receiver's corrections stream: it ends before the receiver.
    if (gsm) CloseStep("GSM modem and communication board", [&gsm] {
        gsm->Close();
        gsm.reset();
      });
  }
  if (receiver_) {
    CloseStep("Receiver", [this] {
      receiver_->BeginClosing();
      receiver_->Disconnect(false);
      receiver_.reset();
    });
  }
  if (camera_) CloseStep("Camera", [this] {
      std::lock_guard<std::mutex> cameraGuard(cameraLock_);
      camera_.reset();
    });
  {
    std::shared_ptr<IUhfDevices> uhf;
    {
      std::lock_guard<std::mutex> uhfGuard(uhfLock_);
      uhf = std::move(uhf_);
    }
    // Outside the lock: the modems' workers may ask for the current modem while they end.
    if (uhf) CloseStep("UHF modems", [&uhf] {
        uhf->ClosePorts();
        uhf.reset();
      });
  }
  if (soundIn_) CloseStep("Sound input", [this] { soundIn_.reset(); });
  CloseStep("Audio", [this] {
    std::lock_guard<std::mutex> audioGuard(audioLock_);
    audio_.reset();
    retiredAudio_.clear();
  });
  if (device_) CloseStep("Device", [this] {
      device_->GetUsageCounters().Store();
      winCeBoard_.reset();
      device_.reset();
    });
  if (powerBoard_) CloseStep("Power board", [this] { powerBoard_.reset(); });
  CloseStep("Port manager", [this] { ports_.CloseAll(); });
  initialized_.store(false);
}

WQComBoard* WQKP4DeviceManager::GetComBoard() {
  std::lock_guard<std::mutex> guard(gsmLock_);
  return gsm_ ? gsm_->GetComBoard() : nullptr;
}

WQGsmModem* WQKP4DeviceManager::GetGsmModem() {
  std::lock_guard<std::mutex> guard(gsmLock_);
  return gsm_ ? gsm_->GetGsmModem() : nullptr;
}

WQBluetooth* WQKP4DeviceManager::GetBluetooth() {
  std::lock_guard<std::mutex> guard(bluetoothLock_);
  if (!bluetooth_ && host_.bluetooth && !closed_.load()) bluetooth_ = host_.bluetooth(*this);
  return bluetooth_.get();
}

WQGprsModem* WQKP4DeviceManager::GetGprsModem() {
  std::lock_guard<std::mutex> guard(gprsLock_);
  if (!gprsModem_ && host_.gprsModem) gprsModem_ = host_.gprsModem(*this);
  return gprsModem_.get();
}

Gprs::WQGprsKordaModem* WQKP4DeviceManager::GetGprsKordaModem() {
  std::lock_guard<std::mutex> guard(gprsLock_);
  if (!gprsKorda_ && host_.gprsKordaModem) gprsKorda_ = host_.gprsKordaModem();
  return gprsKorda_.get();
}

std::shared_ptr<WQUhfModem> WQKP4DeviceManager::GetUhfModemByType(int type) {
  std::lock_guard<std::mutex> guard(uhfLock_);
  return uhf_ ? uhf_->GetUhfModemByType(type) : nullptr;
}

void WQKP4DeviceManager::ReleaseUhfModem() {
  std::shared_ptr<IUhfDevices> uhf;
  {
    std::lock_guard<std::mutex> guard(uhfLock_);
    uhf = uhf_;
  }
  if (!uhf) return;
  // Not under the manager's lock: the exchange it waits for may ask the manager for a modem.
  uhf->ReleaseUhfModem(uhfModemType.load());
  // Made again only after the old port was closed: both objects reach the radio through the same
  // port, and the new model opens it as it is made.
  const int type = uhfModemType.load();
  if (GetUhfModem())
    Util::Log("ReleaseUhfModem: the UHF modem of type " + std::to_string(type) + " is made again");
  else
    Util::Log("ReleaseUhfModem: no UHF modem could be made for type " + std::to_string(type));
}

void WQKP4DeviceManager::SetUhfModemType(int type) {
  const int previous = uhfModemType.exchange(type);
  if (previous == type) return;
  std::shared_ptr<IUhfDevices> uhf;
  {
    std::lock_guard<std::mutex> guard(uhfLock_);
    uhf = uhf_;
  }
  if (!uhf) return;
  uhf->ClearFrequency(previous);
  // The old type's object goes, so the next request makes the model of the new type (the
  // internal types share one object, made for whichever was asked first). Not under the
  // manager's lock: the release waits for an exchange under way, which may ask for a modem.
  uhf->ReleaseUhfModem(previous);
}

WQLBandModem* WQKP4DeviceManager::GetLBandModem() {
  std::lock_guard<std::mutex> guard(uhfLock_);
  return uhf_ ? uhf_->GetLBandModem() : nullptr;
}

WQUhfTestModel* WQKP4DeviceManager::GetUhfTestModel() {
  std::lock_guard<std::mutex> guard(uhfLock_);
  return uhf_ ? uhf_->GetUhfTestModel() : nullptr;
}

WQCamera* WQKP4DeviceManager::GetCamera() {
  std::lock_guard<std::mutex> guard(cameraLock_);
  if (!camera_) return nullptr;
  if (!camera_->IsInitialized()) {
    camera_->Initialize(0);
    if (host_.cameraPhotosEnabled && host_.cameraPhotosEnabled()) camera_->Start();
  }
  return camera_.get();
}

IAudioPlayback* WQKP4DeviceManager::GetAudio() {
  std::lock_guard<std::mutex> guard(audioLock_);
  if (closed_.load()) return nullptr;
  const bool enabled = audioEnabled_.load();
  if (!audio_ || audio_->IsReal() != enabled) {
    if (audio_) retiredAudio_.push_back(std::move(audio_));
    if (enabled)
      audio_ = std::make_unique<WQAudio>(host_.alsa, soundIn_.get());
    else
      audio_ = std::make_unique<DummyAudio>();
  }
  return audio_.get();
}

void WQKP4DeviceManager::ApplyControllingMode() {
  const int mode = controllingMode_.load();
  Util::Log("WQKP4DeviceManager::ApplyControllingMode " + std::to_string(mode));
  if (receiver_) {
    receiver_->Disconnect(false);
    receiver_->SetThreePortMode(mode == InternalReceiver);
  }
}

std::wstring WQKP4DeviceManager::GetCorrectionsInputPort() const {
  return Util::Utf8ToWide(GetReceiverInputPortName());
}

int WQKP4DeviceManager::GetInternetConnectionType() const {
  const int kind = currentInputKind.load();
  return kind == 5 && wifiFlag_.load() ? 4 : kind;
}
