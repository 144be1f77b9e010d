/*
 * Copies the hardware's power state into the power settings, so that the switches show what is
 * really on. Readings come through `IPowerStateSources`, by default the device manager's boards,
 * and are written without running the settings' mappers. The full synchronization covers the
 * communication modules, the back LEDs and the power board. The overload without arguments reads
 * only two MCU board lines.
 */
#include "ScreenModel/Receiver/PowerManagementModel.h"

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"

namespace SCREEN_MODEL {

namespace {

// Lines of the power board (the full form) and of the MCU board (the form without arguments);
// the board says which byte of the status record holds each.
constexpr int kWinCeLine = 0;
constexpr int kGnssLine = 1;
constexpr int kCommLine = 2;
constexpr int kUhfLine = 5;
constexpr int kWwanLine = 6;
// Index into the raw status record; this state is read directly and not through `IsLineOn`.
constexpr std::size_t kBtWifiByte = 13;

bool PowerBoardLine(int line, const IPowerStateSources::PowerStatus& status) {
  return WQPowerBoard::IsLineOn(WQPowerBoard::BoardKind::PowerBoard, line, status);
}

bool McuBoardLine(int line, const IPowerStateSources::PowerStatus& status) {
  return WQPowerBoard::IsLineOn(WQPowerBoard::BoardKind::McuBoard, line, status);
}

// Called before the write it names, so the last trace tells which step was under way.
void Trace(const char* step) {
  Util::Log(std::string("PowerManagementModel::SynchronizeState.") + step, true, Util::LogGnssReceiver);
}

// The switches' settings take the state the hardware already has; their mappers are what switch
// a line, so they must not run here: a read would otherwise power a module off or cycle it.
// Observers (the screen's boxes) are still told.
void Write(const char* id, bool on) { Settings::SetValueTextById(id, on ? L"on" : L"off", Settings::kStoreWithoutMapping); }

// Looks the manager and its boards up at each call, so a device that appears later is picked up. A
// missing manager or board reads as a failed status or as modules that are off.
class DeviceManagerSources : public IPowerStateSources {
 public:
  bool ReadPowerStatus(PowerStatus& status) override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    WQPowerBoard* board = manager != nullptr ? manager->GetPowerBoard() : nullptr;
    return board != nullptr && board->GetLedStates(status);
  }
  // One status read of the device manager's communication board serves the module states.
  void ReadModuleStatus() override {
    // Cleared first so that, with no board, the state of an earlier read is not used again.
    testState_.clear();
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = manager != nullptr ? manager->GetComBoard() : nullptr;
    if (board != nullptr) testState_ = board->GetModel().GetTestState();
  }
  // Decodes the text kept by `ReadModuleStatus`, which must be called first; it sends no status
  // request of its own.
  void ReadModuleStates(ModuleStates& modules) override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    WQComBoard* board = manager != nullptr ? manager->GetComBoard() : nullptr;
    for (std::size_t module = 0; module < modules.size(); ++module)
      modules[module] = board != nullptr && board->GetModel().IsModuleOnInState(static_cast<int>(module), testState_);
  }
  void RefreshDevice() override {
    if (WQKP4Device* device = Device()) device->RefreshHardwareModel();
  }
  // Without a device the four flags are left untouched, so the caller has to initialise them.
  void ReadBackLeds(bool& green1, bool& red1, bool& green2, bool& red2) override {
    if (WQKP4Device* device = Device()) device->GetBackLeds(green1, red1, green2, red2);
  }

 private:
  static WQKP4Device* Device() {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager != nullptr ? manager->GetDevice() : nullptr;
  }

  std::wstring testState_;
};

}  // namespace

std::shared_ptr<IPowerStateSources> DeviceManagerPowerSources() { return std::make_shared<DeviceManagerSources>(); }

PowerManagementModel::PowerManagementModel() : PowerManagementModel(DeviceManagerPowerSources()) {}

PowerManagementModel::PowerManagementModel(std::shared_ptr<IPowerStateSources> sources)
    : sources_(std::move(sources)) {}

PowerManagementModel::~PowerManagementModel() = default;

// The status read comes before the decoding and the device refresh before the LED read, so each
// pair works on fresh data.
void PowerManagementModel::SynchronizeCommunicationBoard() {
  sources_->ReadModuleStatus();
  IPowerStateSources::ModuleStates modules{};
  sources_->ReadModuleStates(modules);
  // `module` indexes the array filled by `ReadModuleStates`: 0 is UHF, 1 GSM, 2 the combined
  // Bluetooth and WiFi, 3 Bluetooth, 4 WiFi. The table's order is the order of the writes.
  const struct {
    const char* step;
    std::size_t module;
    const char* setting;
  } steps[] = {{"BT+WiFi", 2, "Stng/Common/Power/BT_WF"}, {"BT", 3, "Stng/Common/Power/BT"},
               {"WiFi", 4, "Stng/Common/Power/WiFi"},     {"UHF", 0, "Stng/Common/Power/UHF"},
               {"GSM", 1, "Stng/Common/Power/GSM_GPRS"}};
  for (const auto& step : steps) {
    Trace(step.step);
    Write(step.setting, modules[step.module]);
  }
  sources_->RefreshDevice();
  bool green1 = false, red1 = false, green2 = false, red2 = false;
  sources_->ReadBackLeds(green1, red1, green2, red2);
  Write("Stng/Orvante/BackLEDs/green1", green1);
  Write("Stng/Orvante/BackLEDs/red1", red1);
  Write("Stng/Orvante/BackLEDs/green2", green2);
  Write("Stng/Orvante/BackLEDs/red2", red2);
}

void PowerManagementModel::SynchronizePowerBoard(bool full) {
  IPowerStateSources::PowerStatus status{};
  // A failed read leaves every setting as it was, so the zeroed record is never shown as "all
  // off".
  if (!sources_->ReadPowerStatus(status)) return;
  if (full) {
    Trace("GNSS");
    Write("Stng/Common/Power/GNSS", PowerBoardLine(kGnssLine, status));
    Trace("Comm");
    Write("Stng/Common/Power/Comm", PowerBoardLine(kCommLine, status));
  } else {
    // Only the short form takes the combined setting from the power board; in the full form
    // `SynchronizeCommunicationBoard` has already written it from module 2.
    Trace("BTWiFi");
    Write("Stng/Common/Power/BT_WF", status[kBtWifiByte] != 0);
  }
  Trace("WinCE");
  Write("Stng/Common/Power/WinCE", PowerBoardLine(kWinCeLine, status));
}

// Passing false skips the communication board and updates just the combined Bluetooth and WiFi
// setting and WinCE.
void PowerManagementModel::SynchronizeState(bool full) {
  if (full) SynchronizeCommunicationBoard();
  SynchronizePowerBoard(full);
}

// Not the same as passing false: this overload decodes the record by the MCU board's layout and
// writes only UHF and GSM/GPRS, so a dropped argument changes which settings are updated.
void PowerManagementModel::SynchronizeState() {
  IPowerStateSources::PowerStatus status{};
  if (!sources_->ReadPowerStatus(status)) return;
  Trace("UHF");
  Write("Stng/Common/Power/UHF", McuBoardLine(kUhfLine, status));
  Trace("EPD_WWAN_3V3");
  Write("Stng/Common/Power/GSM_GPRS", McuBoardLine(kWwanLine, status));
}

// Uses the base class's default constructor, and so the device manager's sources.
PowerQXManagementModel::PowerQXManagementModel() = default;

PowerQXManagementModel::PowerQXManagementModel(std::shared_ptr<IPowerStateSources> sources)
    : PowerManagementModel(std::move(sources)) {}

PowerQXManagementModel::~PowerQXManagementModel() = default;

}  // namespace SCREEN_MODEL
