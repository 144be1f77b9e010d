// The power statistics of the running program: readings gathered into records of instant,
// minimum, maximum and average per quantity.

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

#include "CoreTestKit.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/PowerStatisticsSampler.h"
#include "DeviceManager/WQKP4DeviceManager.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Quantities 0 and 7 follow their scripts (7 with gaps), the rest are never there.
struct ScriptedReadings {
  std::vector<double> series;
  std::vector<double> gappy{12.5, kNaN};
  std::size_t next = 0;
  PowerQuantities operator()() {
    PowerQuantities q;
    q.fill(kNaN);
    q[0] = series[next % series.size()];
    q[7] = gappy[next % gappy.size()];
    ++next;
    return q;
  }
};

TEST(PowerStatisticsSampler, TheFirstReadingIsARecordThenOneRecordAWindow) {
  CPowerStatistics history;
  ScriptedReadings script{{7.0, 7.4, 6.8, 7.2}, {12.5, kNaN, 12.5, 12.5, kNaN}};
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1000));
  PowerStatisticsSampler sampler(history, [&] { return script(); }, 4, [at] { return at; });
  sampler.Sample();
  ASSERT_EQ(history.GetCount(), 1u);
  EXPECT_DOUBLE_EQ(history.GetCurrent().values[0][0], 7.0);
  EXPECT_EQ(history.GetCurrent().time, at);
  for (int i = 0; i < 3; ++i) sampler.Sample();
  EXPECT_EQ(history.GetCount(), 1u) << "the window is not full yet";
  sampler.Sample();
  ASSERT_EQ(history.GetCount(), 2u);
  // The window held 7.4, 6.8, 7.2, 7.0 (the script wraps): instant, minimum, maximum, average.
  const PowerStatRecord record = history.GetCurrent();
  EXPECT_DOUBLE_EQ(record.values[0][0], 7.0);
  EXPECT_DOUBLE_EQ(record.values[0][1], 6.8);
  EXPECT_DOUBLE_EQ(record.values[0][2], 7.4);
  EXPECT_DOUBLE_EQ(record.values[0][3], 7.1);
  // A quantity missing in the last reading has no instant value but keeps the window's others.
  EXPECT_TRUE(std::isnan(record.values[7][0]));
  EXPECT_DOUBLE_EQ(record.values[7][1], 12.5);
  EXPECT_DOUBLE_EQ(record.values[7][3], 12.5);
  // A quantity never read stays missing in all four.
  for (double v : record.values[3]) EXPECT_TRUE(std::isnan(v));
}

TEST(PowerStatisticsSampler, TheThreadSamplesUntilStopped) {
  CPowerStatistics history;
  std::mutex lock;
  std::condition_variable added;
  const int handle = history.Connect([&] {
    std::lock_guard<std::mutex> guard(lock);
    added.notify_all();
  });
  ScriptedReadings script{{7.0}};
  PowerStatisticsSampler sampler(history, [&] { return script(); }, 1);
  sampler.Start(std::chrono::milliseconds(1));
  {
    std::unique_lock<std::mutex> guard(lock);
    ASSERT_TRUE(added.wait_for(guard, std::chrono::seconds(10), [&] { return history.GetCount() >= 3; }));
  }
  sampler.Stop();
  const std::size_t count = history.GetCount();
  sampler.Stop();
  EXPECT_EQ(history.GetCount(), count) << "nothing is sampled after Stop";
  history.Disconnect(handle);
}

// The program starts the sampler before the GNSS board works: its temperature reaches the
// history at the first reading after the board gave it, not a window later; the period then runs
// from that record.
TEST(PowerStatisticsSampler, TheBoardTemperatureIsRecordedOnceTheBoardGivesIt) {
  WQKP4DeviceManager devices;
  SystemState& state = devices.GetSystemState();
  CPowerStatistics history;
  PowerStatisticsSampler sampler(
      history, [&] { return ReadPowerQuantities(devices); }, 60);
  sampler.Sample();
  ASSERT_EQ(history.GetCount(), 1u);
  EXPECT_TRUE(std::isnan(history.GetCurrent().values[8][0]));
  // Ready, but the state controller has not read the temperature yet: nothing new to record.
  state.boardTemperature.store(kNaN);
  state.SetGnssBoardState(SystemState::kGnssBoardConnected);
  sampler.Sample();
  EXPECT_EQ(history.GetCount(), 1u);
  state.boardTemperature.store(41.5);
  sampler.Sample();
  ASSERT_EQ(history.GetCount(), 2u);
  EXPECT_DOUBLE_EQ(history.GetCurrent().values[8][0], 41.5);
  for (int i = 0; i < 59; ++i) sampler.Sample();
  EXPECT_EQ(history.GetCount(), 2u) << "the window starts at the early record";
  sampler.Sample();
  EXPECT_EQ(history.GetCount(), 3u);
}

// Only the start catches up on late figures: once a window was full, a quantity that comes (a
// board connected later, a quantity that was missing for a window) waits for the next record.
TEST(PowerStatisticsSampler, AfterTheFirstWindowANewQuantityWaitsForThePeriod) {
  CPowerStatistics history;
  int readings = 0;
  PowerStatisticsSampler sampler(
      history,
      [&] {
        PowerQuantities q;
        q.fill(kNaN);
        q[0] = 7.0;
        if (readings++ >= 5) q[3] = 1.5;
        return q;
      },
      4);
  for (int i = 0; i < 6; ++i) sampler.Sample();
  EXPECT_EQ(history.GetCount(), 2u);
  for (int i = 0; i < 3; ++i) sampler.Sample();
  ASSERT_EQ(history.GetCount(), 3u);
  EXPECT_DOUBLE_EQ(history.GetCurrent().values[3][3], 1.5);
}

// A device manager without a power board connected: the dummy's supply, no GNSS temperature.
TEST(PowerStatisticsSampler, TheDevicesGiveTheDummySupplyAndNoBoardTemperatureBeforeInit) {
  WQKP4DeviceManager devices;
  const PowerQuantities q = ReadPowerQuantities(devices);
  for (std::size_t i = 0; i < q.size(); ++i) EXPECT_TRUE(i == 7 || std::isnan(q[i])) << i;
  const bool board = devices.GetPowerBoard() != nullptr;
  EXPECT_TRUE(board ? q[7] == DummyPowerBoardModel::kMainsSupply * 0.01 : std::isnan(q[7])) << q[7];
}

class PowerStatisticsChoices : public CoreTest::CoreSettingsTest {};

// The battery test's check boxes choose what is read: the GNSS board's values go with their choice.
TEST_F(PowerStatisticsChoices, TheGnssBoardIsReadOnlyWhileItsChoiceIsOn) {
  constexpr const char* kChoice = "Stng/Common/BatStatTest/ReadGNSSInfo";
  WQKP4DeviceManager devices;
  SystemState& state = devices.GetSystemState();
  state.SetGnssBoardState(SystemState::kGnssBoardConnected);
  state.boardTemperature.store(41.5);
  EXPECT_DOUBLE_EQ(ReadPowerQuantities(devices)[8], 41.5);
  Settings::SetValueTextById(kChoice, L"off", 2);
  ASSERT_TRUE(Settings::IsValueTextById(kChoice, L"off")) << "the catalogue holds the choice";
  EXPECT_TRUE(std::isnan(ReadPowerQuantities(devices)[8]));
  Settings::SetValueTextById(kChoice, L"on", 2);
  EXPECT_DOUBLE_EQ(ReadPowerQuantities(devices)[8], 41.5);
}

// The slower boards' temperatures come into every fifth record only, read once at its window's
// first reading.
TEST(PowerStatisticsSampler, SlowQuantitiesComeIntoEveryFifthRecord) {
  CPowerStatistics history;
  int slowReads = 0;
  PowerStatisticsSampler sampler(
      history,
      [] {
        PowerQuantities q;
        q.fill(kNaN);
        q[0] = 7.0;
        return q;
      },
      2);
  sampler.SetSlowReader(
      [&] {
        ++slowReads;
        PowerQuantities q;
        q.fill(kNaN);
        q[10] = 31.5;
        return q;
      },
      kSlowPowerQuantitiesEveryRecords);
  std::vector<bool> withBoardTemperature;
  for (int i = 0; i < 21; ++i) {
    const std::size_t before = history.GetCount();
    sampler.Sample();
    if (history.GetCount() != before) withBoardTemperature.push_back(!std::isnan(history.GetCurrent().values[10][3]));
  }
  // The first reading is a record of its own; then one record every two readings.
  EXPECT_EQ(withBoardTemperature,
            (std::vector<bool>{true, false, false, false, false, true, false, false, false, false, true}));
  EXPECT_EQ(slowReads, 3);
}

// Each of the two is read only while its battery-test choice is on; without a communication board
// or a Windows CE board there is nothing to read.
TEST_F(PowerStatisticsChoices, TheSlowTemperaturesFollowTheirChoicesAndTheirBoards) {
  WQKP4DeviceManager devices;
  for (const wchar_t* choice : {L"on", L"off"}) {
    Settings::SetValueTextById("Stng/Common/BatStatTest/ReadComBoard", choice, 2);
    Settings::SetValueTextById("Stng/Common/BatStatTest/ReadWinCETemp_System", choice, 2);
    const PowerQuantities q = ReadSlowPowerQuantities(devices);
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_TRUE(std::isnan(q[i])) << i;
  }
  Settings::SetValueTextById("Stng/Common/BatStatTest/ReadComBoard", L"on", 2);
  Settings::SetValueTextById("Stng/Common/BatStatTest/ReadWinCETemp_System", L"on", 2);
}

}  // namespace
