#include "DeviceManager/HardwareValueRefresh.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/tokenizer.hpp>
#include <cmath>
#include <cstdlib>

#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"

namespace HardwareValues {
namespace {

struct Entry {
  const char* name;
  int number;
};

// "cal_l1" fills both calibration items.
constexpr Entry kEntries[] = {
    {"lo1_contr", 3}, {"lo2_contr", 4},   {"lo3_contr", 5}, {"lo4_contr", 6},      {"lo5_contr", 7},
    {"lo13", 8},      {"lo24", 9},        {"lo5", 10},      {"extant", 11},        {"extantdc", 12},
    {"ant_ovrld", 13}, {"intant", 14},    {"intantdc", 15}, {"ant_int_ovrld", 16}, {"lo7", 23},
    {"cal_l1", 24},   {"cal_l1", 25},     {"1v2", 26},      {"2v5", 27},           {"3v3", 28},
    {"5v", 29},       {"2v8a", 30},       {"2v8b", 31},
};

bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(value);
}

}  // namespace

std::map<int, double> ParsePowerReport(const std::string& reply) {
  std::map<int, double> values;
  const boost::char_separator<char> separators(",{}");
  for (const std::string& item : boost::tokenizer<boost::char_separator<char>>(reply, separators)) {
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = boost::algorithm::trim_copy(item.substr(0, equals));
    const std::string text = boost::algorithm::trim_copy(item.substr(equals + 1));
    double value = 0.0;
    if (!ParseNumber(text, value)) continue;
    for (const Entry& entry : kEntries)
      if (name == entry.name) values[entry.number] = value;
  }
  return values;
}

bool StorePowerReport(SystemState& state, const std::string& reply) {
  const std::map<int, double> values = ParsePowerReport(reply);
  for (const auto& value : values) state.SetHardwareValue(value.first, value.second);
  return !values.empty();
}

void InstallRefreshSteps(WQKP4DeviceManager& devices) {
  WQKP4DeviceManager* manager = &devices;
  SystemState& state = devices.GetSystemState();
  state.SetRefreshSteps(
      [manager] {
        WQRM::WQReceiver* receiver = manager->GetReceiver();
        std::string reply;
        if (receiver && receiver->GetReceiverManager().ReadPowerOn(reply))
          StorePowerReport(manager->GetSystemState(), reply);
      },
      {}, {});
}

bool RunPeriodicRefresh(SystemState& state) { return state.RefreshHardwareParameters(state.hardwareMonitoring.load()); }

}  // namespace HardwareValues
