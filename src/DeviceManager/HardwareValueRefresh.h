#pragma once
// The hardware values the status grid shows. The GNSS board reports its supply, oscillator,
// antenna and calibration measurements as the named entries of its reply to "/par/pwr:on"
// ("{lo1_contr=1.21,lo13=0,...}", groups in braces flattened); each known entry is stored under
// its value number in the system state. The refresh runs on the main controller's lazy timer,
// never on the GUI thread: the board's answer may take its time-out.

#include <map>
#include <string>

class SystemState;
class WQKP4DeviceManager;

namespace HardwareValues {

constexpr const char* kPowerReportParameter = "/par/pwr:on";

// The value numbers of the known entries in the reply; an entry whose value is not a number is
// left out, so the grid keeps "--" for it.
std::map<int, double> ParsePowerReport(const std::string& reply);

// Stores the known entries of the reply; false when it held none.
bool StorePowerReport(SystemState& state, const std::string& reply);

// Installs the receiver's step of the hardware refresh over the device manager's receiver (the
// cached read of the power report). Without a receiver the step stores nothing.
void InstallRefreshSteps(WQKP4DeviceManager& devices);

// The main controller's periodic refresh: runs the steps while the grid monitors the values,
// otherwise only when a refresh was requested. True when it ran.
bool RunPeriodicRefresh(SystemState& state);

}  // namespace HardwareValues
