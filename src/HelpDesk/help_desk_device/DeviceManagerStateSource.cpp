#include "HelpDesk/help_desk_device/DeviceManagerStateSource.h"

#include "DeviceManager/ExternalPower.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Utils/Text/TextConversion.h"

#include <cmath>
#include <limits>

namespace NSHelpDeskServiceClasses {

namespace {

template <class T>
T Call(const std::function<T()>& f) {
  return f ? f() : T();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The power statistics' entry the report sends as "DVDT".
constexpr int kVoltageSlopeEntry = 13;

}  // namespace

DeviceManagerStateSource::DeviceManagerStateSource(SystemState& state, DeviceStateLinks links)
    : state_(state), links_(std::move(links)) {}

bool DeviceManagerStateSource::IsReady() { return Call(links_.ready); }

std::string DeviceManagerStateSource::PowerBoardVersion() {
  WQPowerBoard* board = Call(links_.powerBoard);
  return board ? board->GetVersionText() : std::string();
}

std::string DeviceManagerStateSource::CommBoardVersion() { return Call(links_.commBoardVersion); }

std::string DeviceManagerStateSource::GnssBoardVersion() { return Call(links_.gnssFirmware); }

std::string DeviceManagerStateSource::UhfVersion() {
  const std::shared_ptr<WQUhfModem> modem = Call(links_.uhfModem);
  return modem ? modem->GetFWVersionText() : std::string();
}

std::string DeviceManagerStateSource::OsVersion() { return Call(links_.osVersion); }

std::string DeviceManagerStateSource::ProgramVersion() { return Call(links_.programVersion); }

std::vector<std::pair<std::string, std::string>> DeviceManagerStateSource::QuickSettings() {
  return links_.settingsSummary ? links_.settingsSummary() : std::vector<std::pair<std::string, std::string>>();
}

void DeviceManagerStateSource::RefreshParameters() {
  state_.RefreshHardwareParameters(true);
  state_.RequestSoftwareRefresh();
  state_.RefreshSoftwareParameters();
}

double DeviceManagerStateSource::Parameter(int type) {
  const int value = state_.GetValue(type);
  return value == SystemState::kMissingValue ? kNaN : static_cast<double>(value);
}

std::optional<IDeviceStateSource::Ranges<double>> DeviceManagerStateSource::ParameterRanges(int) {
  return std::nullopt;
}

std::optional<std::uint32_t> DeviceManagerStateSource::Counter(int type) {
  const int value = state_.GetValue(type);
  if (value == SystemState::kMissingValue) return std::nullopt;
  // The table keeps counters as the device's 32-bit words: a wrapped count reads as unsigned.
  return static_cast<std::uint32_t>(value);
}

std::optional<IDeviceStateSource::Ranges<std::int32_t>> DeviceManagerStateSource::CounterRanges(int) {
  return std::nullopt;
}

std::optional<double> DeviceManagerStateSource::ReceiverTemperature() {
  return links_.receiverTemperature ? links_.receiverTemperature() : std::nullopt;
}

bool DeviceManagerStateSource::ReadPowerBoard(std::array<double, kPowerChannels>& readings) {
  WQPowerBoard* board = Call(links_.powerBoard);
  if (!board) return false;
  std::array<double, 16> measured{};
  if (!board->GetAnalogReadings(measured)) return false;
  readings.fill(kNaN);
  for (std::size_t i = 0; i < measured.size(); ++i) readings[i] = measured[i];
  return true;
}

IDeviceStateSource::PowerStatus DeviceManagerStateSource::ReadPowerStatus() {
  PowerStatus status;
  status.externalPower = Call(links_.externalPower);
  return status;
}

double DeviceManagerStateSource::NewestVoltageSlope() {
  // The instant value of the newest record; a history without records gives NaN.
  return state_.GetPowerHistory().GetCurrent().values[kVoltageSlopeEntry][0];
}

std::string DeviceManagerStateSource::CommBoardTemperature() { return Call(links_.commBoardTemperature); }

std::string DeviceManagerStateSource::MachineId() { return Call(links_.machineId); }

std::string DeviceManagerStateSource::ReceiverName() { return Call(links_.receiverName); }

bool DeviceManagerStateSource::CommunitySend() { return Call(links_.communitySend); }

bool DeviceManagerStateSource::CommunityReceive() { return Call(links_.communityReceive); }

DeviceStateLinks DeviceManagerLinksOf(WQKP4DeviceManager& devices) {
  DeviceStateLinks links;
  WQKP4DeviceManager* manager = &devices;
  // Versions and parameters are known once the GNSS board is connected and working.
  links.ready = [manager] { return manager->GetSystemState().IsGnssBoardReady(); };
  links.powerBoard = [manager] { return manager->GetPowerBoard(); };
  links.uhfModem = [manager] { return manager->GetUhfModem(); };
  links.externalPower = [manager] { return IsExternalPowerPresent(manager); };
  links.commBoardVersion = [manager] {
    WQComBoard* board = manager->GetComBoard();
    return board ? Util::WideToUtf8(board->GetFirmwareVersionText()) : std::string();
  };
  links.commBoardTemperature = [manager] {
    WQComBoard* board = manager->GetComBoard();
    return board ? Util::WideToUtf8(board->GetModel().GetTemperature()) : std::string();
  };
  // Asked of the receiver at the time of the report; none while no receiver answers.
  links.receiverTemperature = [manager]() -> std::optional<double> {
    WQRM::WQReceiver* receiver = manager->GetReceiver();
    double degrees = 0;
    if (!receiver || !receiver->GetReceiverManager().GetBoardTemperature(degrees)) return std::nullopt;
    return degrees;
  };
  return links;
}

}  // namespace NSHelpDeskServiceClasses
