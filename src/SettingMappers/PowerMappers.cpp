#include "SettingMappers/PowerMappers.h"

#include "Core/Controllers/GsmModuleHold.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "SettingMappers/MapperSupport.h"

namespace SettingMappers {
namespace {

// Power board devices; the mode flag of the controller line says whether the device starts when
// external power comes.
constexpr int kWinCeDevice = 0;
constexpr int kGnssDevice = 1;
constexpr int kCommDevice = 2;
// The radios' lines of a power board that carries them itself (no communication board).
constexpr int kUhfDevice = 5;
constexpr int kWwanDevice = 6;
constexpr int kGnssMode = 1;
constexpr int kNoLine = -1;
constexpr int kPhoneModule = 1;

constexpr const char* kResumeOnPowerOn = "Stng/Common/Power/ResumeOnPowerOn";
constexpr const char* kWinCe = "Stng/Common/Power/WinCE";

bool SwitchPowerLine(const std::string& mapper, int device, bool on, int mode) {
  WQKP4DeviceManager* manager = DeviceManagerFor(mapper);
  WQPowerBoard* board = manager ? manager->GetPowerBoard() : nullptr;
  if (!board) {
    LogOnce(mapper, "no power board");
    return false;
  }
  if (!board->SetPowerState(device, on, mode)) LogOnce(mapper, "the power board refused the switch");
  return true;
}

bool IsOn(const std::string& settingId) { return SettingText(settingId) == L"on"; }

// Each line: the mapper's name, the power board device, its mode, and the communication board
// module (-1: none).
struct GnssLine {
  static constexpr const char* kName = "PowerForGnss";
  static constexpr int kDevice = kGnssDevice, kMode = kGnssMode, kModule = kNoLine;
};
struct CommLine {
  static constexpr const char* kName = "PowerForComm";
  static constexpr int kDevice = kCommDevice, kMode = 0, kModule = kNoLine;
};
struct UhfLine {
  static constexpr const char* kName = "PowerForUHF";
  static constexpr int kDevice = kUhfDevice, kMode = 0, kModule = 0;
};
struct GsmLine {
  static constexpr const char* kName = "PowerForGsm";
  static constexpr int kDevice = kWwanDevice, kMode = 0, kModule = kPhoneModule;
};
struct BtWifiLine {
  static constexpr const char* kName = "PowerForBtWiFi";
  static constexpr int kDevice = kNoLine, kModule = 2;
  [[maybe_unused]] static constexpr int kMode = 0;  // no power-board line to switch
};
struct BtLine {
  static constexpr const char* kName = "PowerForBt";
  static constexpr int kDevice = kNoLine, kModule = 3;
  [[maybe_unused]] static constexpr int kMode = 0;  // no power-board line to switch
};
struct WifiLine {
  static constexpr const char* kName = "PowerForWiFi";
  static constexpr int kDevice = kNoLine, kModule = 4;
  [[maybe_unused]] static constexpr int kMode = 0;  // no power-board line to switch
};

// The board is looked up when the switch runs: one kept for the end of a self-test runs later.
template <int Module>
void SwitchBoardModule(const std::string& mapper, bool on) {
  WQKP4DeviceManager* manager = DeviceManagerFor(mapper);
  WQComBoard* board = manager ? manager->GetComBoard() : nullptr;
  if (!board) return;
  if (!board->SwitchModule(Module, on)) LogOnce(mapper, "the communication board refused the switch");
}

// A module of the communication board where the line has one and the board is there, else the
// power board's own line where it has one.
template <class Line>
class PowerSwitchMapper : public Settings::SettingMapper {
 public:
  std::string GetName() const override { return Line::kName; }
  void Execute() override {
    const bool on = InputBool(*this);
    if constexpr (Line::kModule != kNoLine) {
      WQKP4DeviceManager* manager = DeviceManagerFor(GetName());
      if (!manager) return;
      if (manager->GetComBoard()) {
        if constexpr (Line::kModule == kPhoneModule) {
          // A GSM self-test started before the start-up's switch came would lose its phone.
          Core::SwitchGsmModule([name = GetName(), on] { SwitchBoardModule<Line::kModule>(name, on); });
        } else {
          SwitchBoardModule<Line::kModule>(GetName(), on);
        }
        return;
      }
    }
    if constexpr (Line::kDevice == kNoLine) {
      LogOnce(GetName(), "no communication board");
    } else {
      SwitchPowerLine(GetName(), Line::kDevice, on, Line::kMode);
    }
  }
};

// The controller line, with the start-on-power flag as its mode; run for either setting.
template <bool FromResumeSetting>
class WinCeLineMapper : public Settings::SettingMapper {
 public:
  std::string GetName() const override {
    return FromResumeSetting ? "ResumeOnPowerOnMapper" : "PowerForWinCE";
  }
  void Execute() override {
    SwitchPowerLine(GetName(), kWinCeDevice, IsOn(kWinCe), IsOn(kResumeOnPowerOn) ? 1 : 0);
  }
};

template <class Line>
ReceiverRegistration Switch(const char* id, const char* operation) {
  return {id, Line::kName, operation, &Settings::CreateMapper<PowerSwitchMapper<Line>>};
}

}  // namespace

std::vector<ReceiverRegistration> PowerSwitchRegistrations() {
  constexpr const char* kPowerBoardSwitch = "WQPowerBoard::SetPowerState";
  constexpr const char* kModuleSwitch = "WQComBoard::SwitchModule";
  return {
      Switch<GnssLine>("Stng/Common/Power/GNSS", kPowerBoardSwitch),
      Switch<UhfLine>("Stng/Common/Power/UHF", kModuleSwitch),
      {kWinCe, "PowerForWinCE", kPowerBoardSwitch, &Settings::CreateMapper<WinCeLineMapper<false>>},
      Switch<GsmLine>("Stng/Common/Power/GSM_GPRS", kModuleSwitch),
      Switch<CommLine>("Stng/Common/Power/Comm", kPowerBoardSwitch),
      Switch<BtWifiLine>("Stng/Common/Power/BT_WF", kModuleSwitch),
      Switch<BtLine>("Stng/Common/Power/BT", kModuleSwitch),
      Switch<WifiLine>("Stng/Common/Power/WiFi", kModuleSwitch),
      {kResumeOnPowerOn, "ResumeOnPowerOnMapper", kPowerBoardSwitch,
       &Settings::CreateMapper<WinCeLineMapper<true>>},
  };
}

}  // namespace SettingMappers
