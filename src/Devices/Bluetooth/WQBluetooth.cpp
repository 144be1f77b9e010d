/*
 * Ties the model to the rest of the program through the callbacks in the host. Connecting pairs if
 * asked, registers the virtual port and then sets up the routes between the private stream and the
 * corrections stream. Link readings are handed to the supervision methods, which count them and
 * reconnect, close or restore the radio link, or restart the stack. lock_ guards modes, counters
 * and the secured address, and is released before any callback or model call.
 */
#include "Devices/Bluetooth/WQBluetooth.h"

#include "Utils/Logging/ProgramLog.h"

WQBluetooth::WQBluetooth(BasicPort* port, std::shared_ptr<Bluetooth::IBluetoothStack> stack, BluetoothHost host)
    : stack_(std::move(stack)), host_(std::move(host)) {
  // The stack is dereferenced here, so it must not be null.
  model_ = std::make_unique<BTModel>(port, *stack_, host_.tickMs, host_.sleeper ? *host_.sleeper : Util::DefaultSleeper(),
                                     host_.registry);
  model_->Init();
}

WQBluetooth::~WQBluetooth() {
  // Routes first: the router must stop reading the private stream before it goes.
  {
    std::lock_guard<std::mutex> guard(lock_);
    receiveMode_ = kNoneMode;
    transmitMode_ = kNoneMode;
  }
  ApplyRoute(kNoneMode, true);
  ApplyRoute(kNoneMode, false);
  model_.reset();
}

bool WQBluetooth::IsHardwareRunning() { return model_->GetHardwareState() == Bluetooth::HardwareState::Running; }

// Refuses while a port is registered, so an existing binding is not replaced. The port is secure
// only for the address last connected securely, which lets a reconnection keep that level.
bool WQBluetooth::RegisterVirtualPort(const std::string& addressText) {
  if (model_->IsVirtualPortRegistered() || addressText.empty()) return false;
  const auto address = Bluetooth::ParseSettingAddress(addressText);
  if (!address || *address == 0) return false;
  bool secure = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    secure = securedAddress_ == *address;
  }
  return model_->RegisterVirtualPort(*address, secure);
}

// A missing, unreadable or zero address gives the same value as a silent link.
int WQBluetooth::ReadLinkQuality(const std::string& addressText) {
  if (addressText.empty()) return BTModel::kNoLink;
  const auto address = Bluetooth::ParseSettingAddress(addressText);
  if (!address || *address == 0) return BTModel::kNoLink;
  return model_->ReadRssi(*address);
}

void WQBluetooth::ApplyRoute(int mode, bool toReceiver) {
  Util::IDataStream* corrections = host_.correctionsStream ? host_.correctionsStream() : nullptr;
  // Taking the private stream opens the port, whether or not there is a receiver to route to.
  Util::IDataStream* own = model_->GetPrivateDataStream();
  if (!corrections) return;
  Util::IDataStream* source = toReceiver ? own : corrections;
  Util::IDataStream* destination = toReceiver ? corrections : own;
  // Removal does not ask for a registered port, so routes can be taken down after it has gone;
  // adding one does.
  if (mode == kNoneMode) {
    if (host_.removeRoute) host_.removeRoute(source, destination);
  } else if (model_->IsVirtualPortRegistered()) {
    if (host_.addRoute) host_.addRoute(source, destination);
  }
}

// The mode is kept even when no route could be added, so that ReapplyRoutes can add it once a port
// exists.
void WQBluetooth::SetReceiveMode(int mode) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    receiveMode_ = mode;
  }
  ApplyRoute(mode, true);
}

void WQBluetooth::SetTransmitMode(int mode) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    transmitMode_ = mode;
  }
  ApplyRoute(mode, false);
}

void WQBluetooth::ReapplyRoutes() {
  SetReceiveMode(GetReceiveMode());
  SetTransmitMode(GetTransmitMode());
}

int WQBluetooth::GetReceiveMode() const {
  std::lock_guard<std::mutex> guard(lock_);
  return receiveMode_;
}

int WQBluetooth::GetTransmitMode() const {
  std::lock_guard<std::mutex> guard(lock_);
  return transmitMode_;
}

// Only every kStackCheckPeriod-th call gets past the counter. The restart then blocks the caller
// for the power-off pause.
void WQBluetooth::CheckStackHealth(int linkQuality) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (++stackChecks_ < kStackCheckPeriod) return;
    stackChecks_ = 0;
  }
  if (linkQuality != BTModel::kNoLink || IsHardwareRunning()) return;
  Util::ProgramLogPrintf(2, "RESET BLUETOOTH STACK");
  if (host_.switchPowerOff) host_.switchPowerOff();
  (host_.sleeper ? *host_.sleeper : Util::DefaultSleeper()).SleepMs(kPowerCycleMs);
  if (host_.restartBluetooth) host_.restartBluetooth();
}

// Decides under the lock and acts after it: RegisterVirtualPort takes lock_ itself and would
// deadlock otherwise.
bool WQBluetooth::SuperviseRadioLink(int linkQuality) {
  bool act = false;
  bool restore = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (linkQuality == BTModel::kNoLink) {
      linkSuccesses_ = 0;
      radioRestored_ = false;
      if (++linkFailures_ > kLinkFailuresBeforeAction) {
        linkFailures_ = 0;
        act = true;
      }
    } else if (++linkSuccesses_ > kLinkSuccessesBeforeRestore && !radioRestored_) {
      linkSuccesses_ = 0;
      radioRestored_ = true;
      restore = true;
    }
  }
  if (act) {
    if (model_->IsVirtualPortRegistered()) {
      if (host_.closeExternalRadioLink) host_.closeExternalRadioLink();
    } else {
      RegisterVirtualPort(host_.readAddressSetting ? host_.readAddressSetting() : ReadDeviceBTAddressSetting());
    }
  }
  if (restore && host_.restoreExternalRadio) host_.restoreExternalRadio();
  return true;
}

bool WQBluetooth::ConnectToDevice(Bluetooth::BtAddress address, const std::wstring& pin, bool secure) {
  if (secure && !model_->Pair(pin, address)) return false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Stored before registering, so a later retry uses the same security even if this attempt
    // fails. Zero matches no address, as RegisterVirtualPort rejects it.
    securedAddress_ = secure ? address : 0;
  }
  if (!model_->RegisterVirtualPort(address, secure)) return false;
  // The modes were chosen before there was a port to route: without this the receiver's data
  // would wait for the next change of the Bluetooth format settings.
  if (host_.routesOnConnect && host_.routesOnConnect()) {
    model_->OpenPort();
    ReapplyRoutes();
  }
  model_->SetConnectedSinceTick(model_->NowTick());
  return true;
}

int WQBluetooth::GetLinkFailureCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return linkFailures_;
}

// Goes on rising after the restore, until a reading without a link resets it.
int WQBluetooth::GetLinkSuccessCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return linkSuccesses_;
}

bool WQBluetooth::IsRadioRestored() const {
  std::lock_guard<std::mutex> guard(lock_);
  return radioRestored_;
}
