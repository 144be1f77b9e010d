#pragma once
// The device state report's readings taken from the device manager: the system state's
// parameter table, the power board, the UHF modem, and what only the program knows (the
// receiver identity learnt after start-up, the message settings, the versions) through the
// functions of `DeviceStateLinks`. Every call reads afresh; nothing is cached.

#include "HelpDesk/help_desk_client/IDeviceStateSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SystemState;
class WQKP4DeviceManager;
class WQPowerBoard;
class WQUhfModem;

namespace NSHelpDeskServiceClasses {

// Unset functions read as empty, false or unknown.
struct DeviceStateLinks {
  std::function<bool()> ready;
  std::function<WQPowerBoard*()> powerBoard;
  std::function<std::shared_ptr<WQUhfModem>()> uhfModem;
  // External power present (the power board's status, else its measured input).
  std::function<bool()> externalPower;
  std::function<std::string()> machineId;       // the receiver's serial number
  std::function<std::string()> gnssFirmware;    // the receiver's software version
  std::function<std::string()> receiverName;
  std::function<std::string()> commBoardVersion;
  std::function<std::string()> commBoardTemperature;  // the board's "STATE TEMP" answer
  std::function<std::string()> osVersion;
  std::function<std::string()> programVersion;
  std::function<std::optional<double>()> receiverTemperature;
  // The settings section's caption/value pairs (the program gives the Fn summary of "F1").
  std::function<std::vector<std::pair<std::string, std::string>>()> settingsSummary;
  std::function<bool()> communitySend;
  std::function<bool()> communityReceive;
};

class DeviceManagerStateSource : public IDeviceStateSource {
 public:
  DeviceManagerStateSource(SystemState& state, DeviceStateLinks links);

  bool IsReady() override;
  std::string PowerBoardVersion() override;
  std::string CommBoardVersion() override;
  std::string GnssBoardVersion() override;
  std::string UhfVersion() override;
  std::string OsVersion() override;
  std::string ProgramVersion() override;
  // The settings summary the links give; empty without one.
  std::vector<std::pair<std::string, std::string>> QuickSettings() override;

  // The receiver's and the communication board's values, at once.
  void RefreshParameters() override;
  // The system state's numbered hardware values (NaN: none).
  double Parameter(int type) override;
  // The good ranges of the hardware value; none for a number without.
  std::optional<Ranges<double>> ParameterRanges(int type) override;
  // The counter table (none: missing).
  std::optional<std::uint32_t> Counter(int type) override;
  std::optional<Ranges<std::int32_t>> CounterRanges(int type) override;

  std::optional<double> ReceiverTemperature() override;
  // The board's sixteen channels; the seventeenth is not measured (NaN).
  bool ReadPowerBoard(std::array<double, kPowerChannels>& readings) override;
  PowerStatus ReadPowerStatus() override;
  // Entry 13 of the newest power-statistics record; NaN without one.
  double NewestVoltageSlope() override;
  std::string CommBoardTemperature() override;

  std::string MachineId() override;
  std::string ReceiverName() override;
  bool CommunitySend() override;
  bool CommunityReceive() override;

 private:
  SystemState& state_;
  DeviceStateLinks links_;
};

// The links of the running device manager; the program adds the identity and the settings.
DeviceStateLinks DeviceManagerLinksOf(WQKP4DeviceManager& devices);

}  // namespace NSHelpDeskServiceClasses
