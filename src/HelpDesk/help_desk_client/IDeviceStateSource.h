#pragma once
// The device readings a help-desk message carries in its state report: versions, the quick
// settings, the system state's parameters and counters with their limits, the power board,
// the receiver and the communication board. The device manager's adapter and test fakes
// implement it; every call is made on the help-desk worker thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NSHelpDeskServiceClasses {

class IDeviceStateSource {
 public:
  template <class T>
  using Ranges = std::vector<std::pair<T, T>>;  // [minimum, maximum] each
  struct PowerStatus {
    bool externalPower = false;
    bool furtherPower = false;
  };
  static constexpr int kPowerChannels = 17;

  virtual ~IDeviceStateSource() = default;

  // The system state is ready (versions and parameters are known).
  virtual bool IsReady() = 0;
  virtual std::string PowerBoardVersion() = 0;
  virtual std::string CommBoardVersion() = 0;
  virtual std::string GnssBoardVersion() = 0;
  virtual std::string UhfVersion() = 0;
  virtual std::string OsVersion() = 0;
  virtual std::string ProgramVersion() = 0;
  // Caption and value of every quick-settings entry, in the panel's order.
  virtual std::vector<std::pair<std::string, std::string>> QuickSettings() = 0;

  // Re-reads the parameter table at once.
  virtual void RefreshParameters() = 0;
  // NaN when the table has none.
  virtual double Parameter(int type) = 0;
  // No value: the table holds no range list for the type.
  virtual std::optional<Ranges<double>> ParameterRanges(int type) = 0;
  virtual std::optional<std::uint32_t> Counter(int type) = 0;
  virtual std::optional<Ranges<std::int32_t>> CounterRanges(int type) = 0;

  virtual std::optional<double> ReceiverTemperature() = 0;
  // The raw analogue readings by channel; false when the board cannot be read.
  virtual bool ReadPowerBoard(std::array<double, kPowerChannels>& readings) = 0;
  virtual PowerStatus ReadPowerStatus() = 0;
  // The newest voltage slope of the power statistics; NaN when there is none.
  virtual double NewestVoltageSlope() = 0;
  // Empty when unknown.
  virtual std::string CommBoardTemperature() = 0;

  // The identity and the message's settings.
  virtual std::string MachineId() = 0;
  virtual std::string ReceiverName() = 0;
  virtual bool CommunitySend() = 0;
  virtual bool CommunityReceive() = 0;
};

}  // namespace NSHelpDeskServiceClasses
