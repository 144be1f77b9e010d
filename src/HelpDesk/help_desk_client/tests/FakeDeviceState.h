/*
 * Answers a report builder's questions from plain fields that a test sets before each build, so
 * one object can serve several builds with changed readings. A type that is not in its map counts
 * as not available: a parameter then reads as NaN, while counters and both kinds of ranges give no
 * value. By default the state is ready and the power board readable, but no parameter, counter or
 * temperature is held.
 */
#pragma once
// Device readings decided by the test.

#include "HelpDesk/help_desk_client/IDeviceStateSource.h"

#include <cmath>
#include <map>

namespace HelpDeskTest {

struct FakeDeviceState : NSHelpDeskServiceClasses::IDeviceStateSource {
  bool IsReady() override { return ready; }
  std::string PowerBoardVersion() override { return "PB 1.0"; }
  std::string CommBoardVersion() override { return "CB 2.0"; }
  std::string GnssBoardVersion() override { return "GN 3.0"; }
  std::string UhfVersion() override { return "UHF 4.0"; }
  std::string OsVersion() override { return "6.1 (1.2sp3)"; }
  std::string ProgramVersion() override { return "5.0"; }
  std::vector<std::pair<std::string, std::string>> QuickSettings() override { return {{"RTK", "On"}, {"Beep", "Off"}}; }
  // Counted so that a test can tell how often a build asked for fresh parameters.
  void RefreshParameters() override { ++refreshes; }
  double Parameter(int type) override {
    const auto it = parameters.find(type);
    return it == parameters.end() ? std::nan("") : it->second;
  }
  std::optional<Ranges<double>> ParameterRanges(int type) override {
    const auto it = parameterRanges.find(type);
    if (it == parameterRanges.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::uint32_t> Counter(int type) override {
    const auto it = counters.find(type);
    if (it == counters.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Ranges<std::int32_t>> CounterRanges(int type) override {
    const auto it = counterRanges.find(type);
    if (it == counterRanges.end()) return std::nullopt;
    return it->second;
  }
  std::optional<double> ReceiverTemperature() override { return temperature; }
  bool ReadPowerBoard(std::array<double, kPowerChannels>& out) override {
    // The readings are copied even when the result is false, so a caller must go by the result and
    // not by the contents.
    out = readings;
    return powerBoardReadable;
  }
  PowerStatus ReadPowerStatus() override { return power; }
  double NewestVoltageSlope() override { return slope; }
  std::string CommBoardTemperature() override { return commTemperature; }
  std::string MachineId() override { return "SYS-7"; }
  std::string ReceiverName() override { return "Rover 7"; }
  // The two community answers differ on purpose of the check: if they were swapped on the way into
  // a request, "Yes" and "No" would change places.
  bool CommunitySend() override { return true; }
  bool CommunityReceive() override { return false; }

  bool ready = true;
  int refreshes = 0;
  std::map<int, double> parameters;
  std::map<int, Ranges<double>> parameterRanges;
  std::map<int, std::uint32_t> counters;
  std::map<int, Ranges<std::int32_t>> counterRanges;
  std::optional<double> temperature;
  bool powerBoardReadable = true;
  std::array<double, kPowerChannels> readings{};
  PowerStatus power{true, false};
  // With no slope the DVDT entry is still listed.
  double slope = std::nan("");
  std::string commTemperature;
};

}  // namespace HelpDeskTest
