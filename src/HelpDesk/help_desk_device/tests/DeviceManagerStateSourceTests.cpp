#include <gtest/gtest.h>

#include <cmath>

#include "DeviceManager/DummyPowerBoardModel.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQPowerBoard.h"
#include "HelpDesk/help_desk_client/DeviceStateReport.h"
#include "HelpDesk/help_desk_device/DeviceManagerCounters.h"
#include "HelpDesk/help_desk_device/DeviceManagerStateSource.h"

namespace {

using NSHelpDeskServiceClasses::DeviceManagerCounters;
using NSHelpDeskServiceClasses::DeviceManagerStateSource;
using NSHelpDeskServiceClasses::DeviceStateLinks;
using NSHelpDeskServiceClasses::IDeviceStateSource;
using NSHelpDeskServiceClasses::IHelpDeskCounters;

// A board whose channels read as their index times ten, with a version.
class MeasuringBoard : public DummyPowerBoardModel {
 public:
  bool GetAnalogReadings(std::array<int, 16>& readings) override {
    if (!readable) return false;
    for (int i = 0; i < 16; ++i) readings[i] = i * 10;
    return true;
  }
  std::wstring GetVersionText() override { return L"PB 2.07"; }
  bool IsConnected() override { return true; }
  bool readable = true;
};

TEST(DeviceManagerCountersTest, CountersLiveInTheParameterTableAndWrapAsWords) {
  SystemState state;
  DeviceManagerCounters counters(state);
  counters.Set(IHelpDeskCounters::kRequests, 5);
  counters.Add(IHelpDeskCounters::kRequests, 2);
  EXPECT_EQ(state.GetValue(IHelpDeskCounters::kRequests), 7);
  EXPECT_EQ(counters.Get(IHelpDeskCounters::kRequests), 7);

  counters.Set(IHelpDeskCounters::kFailedRequests, 2147483646);
  counters.Add(IHelpDeskCounters::kFailedRequests, 3);
  DeviceManagerStateSource source(state, DeviceStateLinks());
  // A wrapped signed word is read back as the device's unsigned count.
  EXPECT_EQ(source.Counter(IHelpDeskCounters::kFailedRequests), std::optional<std::uint32_t>(2147483649u));
  EXPECT_EQ(counters.Get(static_cast<IHelpDeskCounters::Counter>(99)), 2147483647);
}

// Before the first internet check the counter reads as never written, so the first count of new
// messages asks the service; a failed check's 0 is read as 0.
TEST(DeviceManagerCountersTest, ACounterNeverWrittenReadsAsTheLargestWord) {
  SystemState state;
  DeviceManagerCounters counters(state);
  EXPECT_EQ(state.GetValue(IHelpDeskCounters::kInternetReachable), 0) << "the table starts at 0";
  EXPECT_EQ(counters.Get(IHelpDeskCounters::kInternetReachable), 2147483647);
  state.SetParameter(IHelpDeskCounters::kInternetReachable, 0);
  EXPECT_EQ(counters.Get(IHelpDeskCounters::kInternetReachable), 0);
  state.SetParameter(IHelpDeskCounters::kInternetReachable, 1);
  EXPECT_EQ(counters.Get(IHelpDeskCounters::kInternetReachable), 1);
}

// The hardware section reads the measured values, not the counter of the same number, and each
// value and counter is judged by its good ranges.
TEST(DeviceManagerStateSourceTest, HardwareValuesAndCountersAreReadAndJudgedApart) {
  SystemState state;
  state.SetParameter(11, 7);  // "ETHR_ERR"
  state.SetHardwareValue(11, 5.1);  // "V-ExAnt"
  DeviceManagerStateSource source(state, DeviceStateLinks());
  EXPECT_DOUBLE_EQ(source.Parameter(11), 5.1);
  EXPECT_EQ(source.Counter(11), std::optional<std::uint32_t>(7u));
  EXPECT_TRUE(std::isnan(source.Parameter(12))) << "no value measured yet";
  EXPECT_FALSE(source.Counter(0).has_value());

  NSHelpDeskServiceClasses::DeviceStateReportBuilder report(source);
  const struct {
    int type;
    double value;
    int status;
  } hardware[] = {{11, 0.3, 1}, {11, 3.0, 2}, {11, 5.25, 1}, {13, 0, 2}, {13, 1, 1}, {27, 2.7, 1},
                  {3, 0.45, 1}, {4, 0.45, 2}};
  for (const auto& row : hardware) {
    state.SetHardwareValue(row.type, row.value);
    EXPECT_EQ(report.MakeParameterState(row.type).status, row.status) << row.type << " " << row.value;
  }
  EXPECT_EQ(report.MakeParameterState(12).status, 2) << "NaN lies in no range";
  EXPECT_FALSE(source.ParameterRanges(0).has_value());

  const struct {
    int type;
    int value;
    int status;
  } counters[] = {{1, 0, 1}, {1, 1, 2}, {4, 0, 2}, {4, 3, 1}, {30, 50, 2}, {30, 97, 1}, {19, 12, 1}, {31, 5, 0}};
  for (const auto& row : counters) {
    state.SetParameter(row.type, row.value);
    EXPECT_EQ(report.MakeCounterState(row.type).status, row.status) << row.type << " " << row.value;
  }
}

TEST(DeviceManagerStateSourceTest, RefreshReadsTheBoardsAtOnce) {
  SystemState state;
  int gnss = 0, software = 0;
  state.SetRefreshSteps([&] { ++gnss; }, {}, [&] { ++software; });
  DeviceManagerStateSource source(state, DeviceStateLinks());
  source.RefreshParameters();
  EXPECT_EQ(gnss, 1);
  EXPECT_EQ(software, 0) << "the counters are not the boards' values";
}

TEST(DeviceManagerStateSourceTest, PowerBoardChannelsAndVersionComeFromTheBoard) {
  SystemState state;
  WQPowerBoard board;
  auto model = std::make_unique<MeasuringBoard>();
  MeasuringBoard* measuring = model.get();
  board.SetRealModel(std::move(model));
  DeviceStateLinks links;
  links.powerBoard = [&board] { return &board; };
  links.externalPower = [] { return true; };
  DeviceManagerStateSource source(state, links);

  std::array<double, IDeviceStateSource::kPowerChannels> readings{};
  ASSERT_TRUE(source.ReadPowerBoard(readings));
  EXPECT_EQ(readings[10], 100.0);
  EXPECT_EQ(readings[15], 150.0);
  EXPECT_TRUE(std::isnan(readings[16]));
  EXPECT_EQ(source.PowerBoardVersion(), "PB 2.07");
  EXPECT_TRUE(source.ReadPowerStatus().externalPower);
  EXPECT_FALSE(source.ReadPowerStatus().furtherPower);

  measuring->readable = false;
  EXPECT_FALSE(source.ReadPowerBoard(readings));
  // In the report the measured supply is scaled to volts.
  measuring->readable = true;
  const auto report = NSHelpDeskServiceClasses::DeviceStateReportBuilder(source).Build();
  bool found = false;
  for (const auto& item : report.battery)
    if (item.name == "ADC_PWR") {
      found = true;
      EXPECT_EQ(item.state.value, "1.0V");
      EXPECT_EQ(item.state.status, 1);  // on external power
    }
  EXPECT_TRUE(found);
}

TEST(DeviceManagerStateSourceTest, WithoutDevicesEverythingReadsAsUnknown) {
  SystemState state;
  DeviceManagerStateSource source(state, DeviceStateLinks());
  std::array<double, IDeviceStateSource::kPowerChannels> readings{};
  EXPECT_FALSE(source.IsReady());
  EXPECT_FALSE(source.ReadPowerBoard(readings));
  EXPECT_EQ(source.PowerBoardVersion(), "");
  EXPECT_EQ(source.UhfVersion(), "");
  EXPECT_EQ(source.MachineId(), "");
  EXPECT_FALSE(source.ReceiverTemperature().has_value());
  EXPECT_TRUE(std::isnan(source.NewestVoltageSlope()));
}

TEST(DeviceManagerStateSourceTest, IdentityIsAskedEachTime) {
  SystemState state;
  std::string serial;
  DeviceStateLinks links;
  links.machineId = [&serial] { return serial; };
  links.gnssFirmware = [] { return std::string("6.3.1"); };
  links.receiverTemperature = [] { return std::optional<double>(41.5); };
  DeviceManagerStateSource source(state, links);
  EXPECT_EQ(source.MachineId(), "");
  serial = "KP4-00017";  // known only once the receiver started work
  EXPECT_EQ(source.MachineId(), "KP4-00017");
  EXPECT_EQ(source.GnssBoardVersion(), "6.3.1");
  EXPECT_EQ(source.ReceiverTemperature(), std::optional<double>(41.5));
}

}  // namespace

// "DVDT" is the instant value of entry 13 in the newest power-statistics record.
TEST(DeviceManagerStateSourceTest, TheVoltageSlopeIsTheNewestPowerRecordsEntry13) {
  SystemState state;
  DeviceManagerStateSource source(state, DeviceStateLinks());
  EXPECT_TRUE(std::isnan(source.NewestVoltageSlope())) << "no record yet";
  PowerStatRecord older;
  older.values[13][0] = -0.25;
  state.GetPowerHistory().Add(older);
  PowerStatRecord newest;
  newest.values[13] = {0.75, -1.0, 2.0, 0.5};
  newest.values[12][0] = 9.0;
  state.GetPowerHistory().Add(newest);
  EXPECT_DOUBLE_EQ(source.NewestVoltageSlope(), 0.75);
}
