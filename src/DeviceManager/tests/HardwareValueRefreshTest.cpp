// The board's power report as the hardware grid's values: the named entries under their
// numbers, groups flattened, values that are no number left out; the periodic refresh runs the
// steps only while the grid monitors or a refresh was asked for.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "DeviceManager/HardwareValueRefresh.h"
#include "DeviceManager/SystemState.h"

namespace {

TEST(HardwareValueRefreshTest, NamedEntriesLandUnderTheirNumbers) {
  const struct {
    const char* reply;
    std::map<int, double> values;
  } cases[] = {
      {"{lo1_contr=1.21,lo13=0,2v8b=2.81}", {{3, 1.21}, {8, 0.0}, {31, 2.81}}},
      // One entry fills both calibration items; groups and blanks are flattened.
      {"{ {cal_l1 = 0.75}, {5v=5.02, 1v2=1.2} }", {{24, 0.75}, {25, 0.75}, {29, 5.02}, {26, 1.2}}},
      // Unknown names, values that are no number and unnamed entries give nothing.
      {"{foo=1,extant=on,intant=,lo7=1x,{ext,12.10,on}}", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(HardwareValues::ParsePowerReport(c.reply), c.values) << c.reply;
}

TEST(HardwareValueRefreshTest, PeriodicRefreshRunsWhileMonitored) {
  SystemState state;
  int runs = 0;
  state.SetRefreshSteps(
      [&] {
        ++runs;
        HardwareValues::StorePowerReport(state, "{extantdc=42.5}");
      },
      {}, {});

  EXPECT_FALSE(HardwareValues::RunPeriodicRefresh(state));
  EXPECT_TRUE(std::isnan(state.GetHardwareValue(12)));

  state.hardwareMonitoring.store(true);
  EXPECT_TRUE(HardwareValues::RunPeriodicRefresh(state));
  EXPECT_TRUE(HardwareValues::RunPeriodicRefresh(state));
  EXPECT_EQ(runs, 2);
  EXPECT_DOUBLE_EQ(state.GetHardwareValue(12), 42.5);

  // A request runs once without monitoring.
  state.hardwareMonitoring.store(false);
  state.RequestHardwareRefresh();
  EXPECT_TRUE(HardwareValues::RunPeriodicRefresh(state));
  EXPECT_FALSE(HardwareValues::RunPeriodicRefresh(state));
  EXPECT_EQ(runs, 3);
}

}  // namespace
