#include "Core/Controllers/CommController.h"

#include <mutex>

#include "Core/Controllers/GsmModuleHold.h"

#include <cerrno>
#include <atomic>
#include <cstdlib>

#include "Core/Controllers/CommDevices.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Timers/ITimerService.h"


namespace Core {
namespace {
std::atomic<ICommDevices*> installedDevices{nullptr};
}
void SetCommDevices(ICommDevices* devices) { installedDevices.store(devices); }
ICommDevices* GetCommDevices() { return installedDevices.load(); }
}  // namespace Core

namespace {

constexpr int kMainControllerLog = 6;
constexpr int kUhfTransmitting = 2;
constexpr int kUhfReceiving = 1;
constexpr int kBluetoothUhfModem = 4;


// The count as an unsigned 32-bit number; false for a reply that is not one.
bool ParseCount(const std::string& text, std::uint32_t& count) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFull) return false;
  count = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

bool NeedsServerRestart(const std::string& ip, const std::string& serverAddress) {
  if (ip == "127.0.0.1" || ip == "0.0.0.0") return serverAddress != "127.0.0.1" && serverAddress != ip;
  return serverAddress != ip;
}

void CommController::Run(Util::ITimerService& mainTimer) {
  const struct {
    int period;
    void (CommController::*task)();
    const char* gate;
  } tasks[] = {
      {1000, &CommController::UpdateUHFModem, "UpdateUHFModem"},
      {1000, &CommController::UpdateUHFLinkQuality, "UpdateUHFLinkQuality"},
      {10000, &CommController::UpdateUHFState, "UpdateUHFState"},
      {10000, &CommController::SetUHFAlarm, "SetUHFAlarm"},
      {1000, &CommController::UpdateGSMGPRS, "UpdateGSMGPRS"},
      {1000, &CommController::UpdateLANStatus, "UpdateLANStatus"},
      {1000, &CommController::UpdateWiFiStatus, "UpdateWiFiStatus"},
      {1000, &CommController::UpdateBTStatus, "UpdateBTStatus"},
      {10000, &CommController::UpdateNetworkServers, nullptr},
  };
  for (const auto& entry : tasks) {
    auto task = entry.task;
    const char* gate = entry.gate;
    mainTimer.AddTimer(entry.period, Util::TimerCallback(
                                         [this, task, gate] {
                                           if (!gate || Core::IsMainControllerTaskOn(gate)) (this->*task)();
                                         },
                                         this));
  }
}

void CommController::Stop(Util::ITimerService& mainTimer) { mainTimer.RemoveTimer(this); }

void CommController::UpdateUHFModem() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  Util::Log("MainController::UpdateUHFModem", true, kMainControllerLog);
  if (devices->GetUhfState() == kUhfTransmitting) {
    if (devices->GetUhfModemType() == kBluetoothUhfModem && devices->IsBluetoothVirtualPortRegistered())
      devices->OpenUhfDataStream();
    std::uint32_t count = 0;
    if (ParseCount(devices->ReadUhfTxByteCount(), count)) {
      if (Core::GetControllingMode() == Core::kInternalBoardMode && !IsOrvanteQX())
        uhfTotal_ += count;  // wraps modulo 2^32, as the device's counter does
      else
        uhfTotal_ = count;
      devices->SetUhfTxBytes(uhfTotal_);
    }
  } else {
    uhfTotal_ = 0;
  }
  devices->ApplyUhfStartupConnectionKind();
}

void CommController::UpdateUHFLinkQuality() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  Util::Log("MainController::UpdateUHFLinkQuality", true, kMainControllerLog);
  devices->SetUhfLinkQuality(devices->ReadUhfLinkQuality());
}

void CommController::UpdateUHFState() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  if (devices->GetUhfState() == kUhfReceiving || Core::GetControllingMode() == Core::kExternalReceiverMode)
    devices->SetUhfStates(devices->ReadUhfStates());
}

void CommController::SetUHFAlarm() {
  if (Core::ICommDevices* devices = Core::GetCommDevices()) devices->SetUhfAnswer(devices->CheckUhfAnswer());
}

void CommController::UpdateGSMGPRS() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  Util::Log("MainController::UpdateGSMGPRS", true, kMainControllerLog);
  std::unique_lock<std::mutex> module(Core::GsmModuleLock(), std::try_to_lock);
  if (!module.owns_lock()) return;
  devices->UpdateGprsStatus();
  if (devices->GsmNeedsStart()) devices->StartGsmConnection();
}

void CommController::UpdateLANStatus() {
  if (Core::ICommDevices* devices = Core::GetCommDevices()) devices->SetLanLink(devices->UpdateEthernet());
}

void CommController::UpdateWiFiStatus() {
  if (Core::ICommDevices* devices = Core::GetCommDevices()) devices->UpdateWifiAndNetworkServices();
}

void CommController::UpdateBTStatus() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  const std::wstring address = Settings::GetValueTextById("Stng/Connection/Bluetooth/DeviceBTAddress");
  const int state = devices->GetBluetoothConnectionState(address);
  devices->SetBluetoothState(state);
  if (address.empty()) return;
  devices->CheckBluetoothStack(state);
  if (devices->GetUhfModemType() == kBluetoothUhfModem && devices->IsBluetoothVirtualPortRegistered())
    devices->OpenUhfDataStream();
  devices->ReconnectBluetooth(state);
}

void CommController::UpdateNetworkServers() {
  Core::ICommDevices* devices = Core::GetCommDevices();
  if (!devices) return;
  // The server's own switch and password decide whether it may listen; a refusal is tried again
  // on the next turn.
  if (!devices->IsServerListening()) {
    devices->ServerListen(devices->GetAdapterIpAddress());
    return;
  }
  const std::string ip = devices->GetAdapterIpAddress();
  if (ip.empty()) return;
  if (NeedsServerRestart(ip, devices->GetServerAddress())) devices->ServerRestart(ip);
}
