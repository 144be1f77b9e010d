#include "Diagnostics/Helpers/CKP4GsmDevices.h"

#include <mutex>
#include <stdexcept>

#include "Core/Controllers/CommDevices.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Utils/Time/ProgramPause.h"

namespace Diagnostics {
namespace Helpers {
namespace {

class DeviceManagerGsm : public IKP4GsmDevices {
 public:
  void StopModem() override { Modem().Stop(); }
  bool SwitchSim(int slot) override { return Board().SwitchSim(slot); }
  void OpenDataStream() override { Modem().GetDataStream(); }
  bool IsResponding() override { return Modem().IsResponding(); }
  std::wstring GetSimStatus() override { return Modem().GetSimStatus(); }
  std::wstring GetNetworkStatus(bool packet) override { return Modem().GetNetworkStatus(packet); }
  int GetRssi() override { return Modem().GetRssi(); }
  std::wstring GetVendor() override { return Modem().GetVendor(); }
  std::wstring GetRevision() override { return Modem().GetRevision(); }
  std::wstring GetSerialNumber() override { return Modem().GetSerialNumber(); }
  std::wstring GetOperator() override { return Modem().GetOperator(); }
  void SwitchModule(int module, bool on) override { Board().SwitchModule(module, on); }
  void StartGsmConnection() override {
    if (Core::ICommDevices* devices = Core::GetCommDevices()) devices->StartGsmConnection();
  }

 private:
  static WQKP4DeviceManager& Manager() {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    if (!manager) throw std::runtime_error("no device manager");
    return *manager;
  }
  static WQGsmModem& Modem() {
    WQGsmModem* modem = Manager().GetGsmModem();
    if (!modem) throw std::runtime_error("no GSM modem");
    return *modem;
  }
  static WQComBoard& Board() {
    WQComBoard* board = Manager().GetComBoard();
    if (!board) throw std::runtime_error("no communication board");
    return *board;
  }
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<IKP4GsmDevices>& Devices() {
  static std::shared_ptr<IKP4GsmDevices> devices;
  return devices;
}
std::shared_ptr<Util::ISleeper>& Sleeper() {
  static std::shared_ptr<Util::ISleeper> sleeper;
  return sleeper;
}

}  // namespace

std::shared_ptr<IKP4GsmDevices> GetGsmDevices() {
  std::lock_guard<std::mutex> guard(Lock());
  if (!Devices()) Devices() = std::make_shared<DeviceManagerGsm>();
  return Devices();
}

void SetGsmDevices(std::shared_ptr<IKP4GsmDevices> devices) {
  std::lock_guard<std::mutex> guard(Lock());
  Devices() = std::move(devices);
}

std::shared_ptr<Util::ISleeper> GetGsmSleeper() {
  std::lock_guard<std::mutex> guard(Lock());
  if (!Sleeper()) {
    const double factor = Util::ProgramPauseFactor();
    if (factor < 1.0)
      Sleeper() = std::make_shared<Util::ScaledSleeper>(factor);
    else
      Sleeper() = std::make_shared<Util::RealSleeper>();
  }
  return Sleeper();
}

void SetGsmSleeper(std::shared_ptr<Util::ISleeper> sleeper) {
  std::lock_guard<std::mutex> guard(Lock());
  Sleeper() = std::move(sleeper);
}

}  // namespace Helpers
}  // namespace Diagnostics
