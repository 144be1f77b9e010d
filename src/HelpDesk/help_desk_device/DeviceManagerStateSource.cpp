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
#include <cstdint>
#include <limits>
#include <map>

namespace NSHelpDeskServiceClasses {

namespace {

template <class T>
T Call(const std::function<T()>& f) {
  return f ? f() : T();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMaxCounter = 2147483647;

// The good ranges the device manager keeps for its hardware values and counters, by number; the
// status screens judge the same values by the same ranges. A number not listed has none.
const std::map<int, IDeviceStateSource::Ranges<double>>& HardwareRanges() {
  static const std::map<int, IDeviceStateSource::Ranges<double>> ranges = {
      {3, {{0.4, 2.3}}},   {4, {{0.5, 2.3}}},   {5, {{0.5, 2.3}}},
      {6, {{0.5, 2.3}}},   {7, {{0.5, 2.3}}},   {8, {{0, 1}}},
      {9, {{0, 1}}},       {10, {{0, 1}}},      {11, {{4.75, 5.25}, {0, 0.5}}},
      {12, {{10, 100}, {0, 2}}},                {13, {{1, 1}}},
      {14, {{2.8, 3.3}, {0, 1}}},               {15, {{35, 60}, {0, 2}}},
      {16, {{1, 1}}},      {17, {{3.15, 3.45}}}, {18, {{3.45, 3.75}}},
      {19, {{4.05, 4.35}}}, {20, {{0, 1.5}}},   {21, {{0, 1}}},
      {22, {{0, 2}}},      {23, {{0, 1}}},      {24, {{0, 1.5}}},
      {25, {{0, 1}}},      {26, {{1, 1.5}}},    {27, {{2.4, 2.6}, {2.6, 2.8}}},
      {28, {{2.8, 3.5}}},  {29, {{4.8, 5.5}}},  {30, {{2.7, 2.9}}},
      {31, {{2.7, 2.9}}},  {32, {{0, 0}}}};
  return ranges;
}

const std::map<int, IDeviceStateSource::Ranges<std::int32_t>>& CounterRangeTable() {
  using R = IDeviceStateSource::Ranges<std::int32_t>;
  const R zero = {{0, 0}}, any = {{0, kMaxCounter}}, some = {{1, kMaxCounter}};
  static const std::map<int, R> ranges = {
      {1, zero},  {2, zero},  {3, zero},  {4, some},  {5, zero},  {6, some},  {7, zero},
      {8, zero},  {9, zero},  {10, zero}, {11, zero}, {12, zero}, {13, zero}, {14, zero},
      {15, zero}, {16, zero}, {17, zero}, {18, zero}, {19, any},  {20, any},  {28, any},
      {29, any},  {30, {{0, 0}, {95, 100}}},       {46, zero}};
  return ranges;
}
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

void DeviceManagerStateSource::RefreshParameters() { state_.RefreshHardwareParameters(true); }

double DeviceManagerStateSource::Parameter(int type) { return state_.GetHardwareValue(type); }

std::optional<IDeviceStateSource::Ranges<double>> DeviceManagerStateSource::ParameterRanges(int type) {
  const auto found = HardwareRanges().find(type);
  if (found == HardwareRanges().end()) return std::nullopt;
  return found->second;
}

std::optional<std::uint32_t> DeviceManagerStateSource::Counter(int type) {
  const int value = state_.GetValue(type);
  if (value == SystemState::kMissingValue) return std::nullopt;
  // The table keeps counters as the device's 32-bit words: a wrapped count reads as unsigned.
  return static_cast<std::uint32_t>(value);
}

std::optional<IDeviceStateSource::Ranges<std::int32_t>> DeviceManagerStateSource::CounterRanges(int type) {
  const auto found = CounterRangeTable().find(type);
  if (found == CounterRangeTable().end()) return std::nullopt;
  return found->second;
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
