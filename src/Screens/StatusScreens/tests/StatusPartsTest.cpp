// The pure parts of the power and status screens: the grids' ranges and verdict, the low-power
// countdown step, the battery texts and the graph's dots.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "DeviceManager/SystemState.h"
#include "Screens/StatusScreens/LowPowerCountdown.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Screens/StatusScreens/StatusGridItems.h"

namespace {

// Stands for a missing reading: the graph test puts it between two real values to see the record
// skipped.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes the first item with the caption. An unknown caption throws, so a renamed item fails its
// test instead of being judged by another item's descriptor.
int NumberOf(const std::vector<StatusGrid::Item>& items, const std::wstring& caption) {
  for (const StatusGrid::Item& item : items)
    if (item.caption == caption) return item.number;
  throw std::out_of_range("no item");
}

// The store's descriptors judge each item's value, ends included.
TEST(StatusGridItemsTest, RangesIncludeTheirEnds) {
  const auto hardware = StatusGrid::HardwareItems();
  const auto software = StatusGrid::SoftwareItems();
  const SystemState state;
  // The flag picks the list and the descriptor table together: software items go to the counters,
  // hardware items to the hardware descriptors. An item's good values may lie in separate ranges
  // with a gap between them: DL % accepts 0 and 95 to 100 but refuses 50 and 101.
  const struct {
    bool counter;
    const wchar_t* caption;
    double value;
    bool good;
  } cases[] = {
      {false, L"V-ExAnt", 0.3, true},   {false, L"V-ExAnt", 3.0, false}, {false, L"V-ExAnt", 5.25, true},
      {false, L"OV-ExAnt", 0, false},   {false, L"OV-ExAnt", 1, true},   {false, L"I-ExAnt", 32, true},
      {true, L"DL %", 0, true},         {true, L"DL %", 50, false},      {true, L"DL %", 95, true},
      {true, L"DL %", 100, true},       {true, L"DL %", 101, false},     {true, L"SOAP_RQ", 0, true},
      {true, L"SOAP_ER", 2147483646, true}, {true, L"DL_ERR", -1, false}, {true, L"UHF_OK", 0, false},
  };
  for (const auto& c : cases) {
    // Counters are judged as int, so their values here must be whole and fit one; 2147483646 is
    // one below the largest int.
    const bool good = c.counter ? state.GetCounterDescriptor(NumberOf(software, c.caption))->IsGood(static_cast<int>(c.value))
                                : state.GetHardwareDescriptor(NumberOf(hardware, c.caption))->IsGood(c.value);
    EXPECT_EQ(good, c.good) << c.caption << " " << c.value;
  }
  // Software item numbers are looked up in the hardware table here too, so both lists need an
  // entry there.
  for (const auto& items : {hardware, software})
    for (const StatusGrid::Item& item : items)
      EXPECT_EQ(state.GetHardwareDescriptor(item.number)->decimals, 2) << item.number;
  // The reserved number still has a descriptor, only one without ranges, so looking it up must not
  // yield null.
  EXPECT_TRUE(state.GetHardwareDescriptor(StatusGrid::kReservedNumber)->ranges.empty());
  EXPECT_EQ(hardware.size(), 24u);
  EXPECT_EQ(software.size(), 24u);
}

TEST(StatusGridItemsTest, TheBoardRevisionChoosesTheFifthGroup) {
  const auto captions = [](StatusGrid::BoardRevision revision) {
    std::vector<std::wstring> out;
    for (const auto& item : StatusGrid::HardwareGroupFive(revision)) out.push_back(item.caption);
    return out;
  };
  using R = StatusGrid::BoardRevision;
  // The digit in the name is not the revision: "ZK_YQ_6" gives Rev5. The match is case-sensitive,
  // and a false flag gives Other whatever the name.
  EXPECT_EQ(StatusGrid::RevisionOf(true, "ZK_YQ_4"), R::Rev4);
  EXPECT_EQ(StatusGrid::RevisionOf(true, "ZK_YQ_6"), R::Rev5);
  EXPECT_EQ(StatusGrid::RevisionOf(true, "zk_yq_5"), R::Other);
  EXPECT_EQ(StatusGrid::RevisionOf(true, "ZK_YQ_8"), R::Other);
  EXPECT_EQ(StatusGrid::RevisionOf(false, "ZK_YQ_4"), R::Other);
  EXPECT_EQ(captions(R::Rev4),
            (std::vector<std::wstring>{L"UHF-LK", L"V1-GNSS", L"V2-GNSS_REV4", L"V3-GNSS", L"V5-GNSS", L"OVERALL"}));
  EXPECT_EQ(captions(R::Rev5)[2], L"V2-GNSS_REV5");
  // Without a V2 entry the group is filled up with Reserved ahead of OVERALL, so it keeps six
  // items and OVERALL stays last.
  EXPECT_EQ(captions(R::Other),
            (std::vector<std::wstring>{L"UHF-LK", L"V1-GNSS", L"V3-GNSS", L"V5-GNSS", L"Reserved", L"OVERALL"}));
}

TEST(LowPowerCountdownTest, VoltageRulesAndTheCount) {
  // A battery at 5.9 turns off at once, while 6.5 does so only when the count goes from 1 to 0.
  // The resume flag holds back that turn-off, yet the count runs on, even to -1. External 6.2
  // powers on and leaves the count at 45; 6.0 is not enough, and the count drops to 44.
  struct Case {
    std::vector<double> battery;
    double external;
    int remain;
    bool resume;
    LowPower::Action action;
    int remainAfter;
    double shown;
  } cases[] = {
      {{6.5}, 0, 60, false, LowPower::Action::None, 59, 6.5},
      {{6.5}, 0, 1, false, LowPower::Action::TurnOff, 0, 6.5},
      {{6.5}, 0, 1, true, LowPower::Action::None, 0, 6.5},
      {{6.5}, 0, 0, true, LowPower::Action::None, -1, 6.5},
      {{5.9}, 0, 60, false, LowPower::Action::TurnOff, 59, 5.9},
      {{6.1}, 0, 60, false, LowPower::Action::None, 59, 6.1},
      {{1.0, 1.0, 1.0}, 0, 60, false, LowPower::Action::None, 59, 1.0},
      {{0, 0, 7.0}, 0, 60, false, LowPower::Action::None, 59, 7.0},
      {{0, 0, 0}, 0, 1, false, LowPower::Action::TurnOff, 0, 0},
      {{5.0}, 6.2, 45, false, LowPower::Action::PowerOn, 45, 5.0},
      {{6.5}, 6.0, 45, false, LowPower::Action::None, 44, 6.5},
  };
  for (const Case& c : cases) {
    std::size_t next = 0;
    int batteryReads = 0;
    // Each battery read takes the next listed voltage and the last one repeats, so {0, 0, 7.0}
    // shows 7.0 only if zeros are read again.
    const auto voltage = [&](int kind) {
      if (kind == LowPower::kExternalVoltage) return c.external;
      ++batteryReads;
      return c.battery[std::min(next++, c.battery.size() - 1)];
    };
    const LowPower::Step step = LowPower::RunStep(voltage, c.remain, c.resume);
    EXPECT_EQ(step.action, c.action) << c.battery.back() << " " << c.remain;
    EXPECT_EQ(step.remain, c.remainAfter) << c.battery.back() << " " << c.remain;
    EXPECT_DOUBLE_EQ(step.battery, c.shown);
    // The retries are bounded: a battery that keeps reading 0 costs three reads at most.
    EXPECT_LE(batteryReads, 3);
  }
}

TEST(PowerStatQuantitiesTest, ValuesAreRoundedToTheirStepThenFormatted) {
  // Halves go up, as 21.5 to 22, but the stored binary value decides: 7.35 is held slightly below
  // its decimal value and gives 7.3, 7.45 slightly above and gives 7.5.
  const std::tuple<double, double, const char*, const char*> cases[] = {
      {7.349, 0.1, "%.1lf", "7.3"}, {7.36, 0.1, "%.1lf", "7.4"}, {7.35, 0.1, "%.1lf", "7.3"},
      {7.45, 0.1, "%.1lf", "7.5"},  {21.5, 1, "%.0lf", "22"},    {1.25, 0.1, "%.01f", "1.3"},
  };
  for (const auto& [value, step, format, text] : cases)
    EXPECT_EQ(PowerStat::RoundedText(value, step, format), text) << value;
}

TEST(PowerStatQuantitiesTest, ButtonTextsCutTemperaturesAndNeedTheBoard) {
  PowerStatRecord record;
  // The record's slots are not in the order of the quantities: slot 4 feeds quantity 0, slot 8
  // quantity 2 and slot 0 quantity 8.
  record.values[4][0] = 98765;
  record.values[8][0] = 41.2;
  record.values[0][0] = 7.36;
  const auto& quantities = PowerStat::Quantities();
  ASSERT_EQ(quantities.size(), 13u);
  // The text is cut, not rounded: 98765 loses its last digit.
  EXPECT_EQ(PowerStat::ValueText(quantities[0], record, true), L"9876");
  EXPECT_EQ(PowerStat::ValueText(quantities[0], record, false), L"?.?");
  EXPECT_EQ(PowerStat::ValueText(quantities[2], record, false), L"41");
  EXPECT_EQ(PowerStat::ValueText(quantities[8], record, true), L"7.4");
  // Nothing was stored for this quantity, so it shows the same placeholder as a value whose board
  // is absent.
  EXPECT_EQ(PowerStat::ValueText(quantities[9], record, true), L"?.?");
}

// Fills only the first value of each record, the one the graph tests draw; the others keep their
// defaults.
std::deque<PowerStatRecord> History(std::size_t count, double value) {
  std::deque<PowerStatRecord> history(count);
  for (PowerStatRecord& record : history) record.values[0][0] = value;
  return history;
}

TEST(PowerStatGraphTest, DotsRunLeftwardsFromTheRightEdgeOneAMinute) {
  // One record moves the dot by 60 / 3600 * 23.9, about 0.398 px, so the 1800th lies 1799 steps
  // left of 755, at about 38.4.
  const auto points = PowerStat::CurvePoints(History(1800, 7.0), 0, 0);
  ASSERT_FALSE(points.empty());
  EXPECT_FLOAT_EQ(points.front().first, 755.0f);
  EXPECT_GE(points.back().first, 38.0f);
  EXPECT_LT(points.back().first, 39.0f);
  // 30 hours fill the width (the 1801st record lands on x = 38); older records fall outside.
  EXPECT_EQ(points.size(), 1800u);
  EXPECT_EQ(PowerStat::CurvePoints(History(1860, 7.0), 0, 0).size(), 1801u);
  // More than 5000 records give no curve at all, not a shortened one.
  EXPECT_TRUE(PowerStat::CurvePoints(History(5001, 7.0), 0, 0).empty());
  EXPECT_FALSE(PowerStat::CurvePoints(History(5000, 7.0), 0, 0).empty());
  EXPECT_TRUE(PowerStat::CurvePoints({}, 0, 0).empty());
}

TEST(PowerStatGraphTest, ValuesAreHeldInTheirRangeAndMissingOnesTakeNoTime) {
  // The outer values, 4.0 and 10.0, lie beyond the drawn range, so their dots are held at its two
  // ends, heights 14 and 248.
  std::deque<PowerStatRecord> history = History(3, 10.0);
  history[0].values[0][0] = 4.0;
  history[1].values[0][0] = kNaN;
  const auto points = PowerStat::CurvePoints(history, 0, 0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[0].second, 14.0f);
  EXPECT_FLOAT_EQ(points[1].second, 248.0f);
  // The second dot is one step from the edge, at about 754.6, although the missing record lies
  // between the two; counting that record would put it at about 754.2.
  EXPECT_FLOAT_EQ(points[1].first, static_cast<float>(755.0 - 60.0 / 3600.0 * 23.9));
  EXPECT_THROW(PowerStat::Range(2, 1), std::invalid_argument);
  // An index past the 13 quantities gives a range with a maximum of 0 instead of throwing, unlike
  // a range whose lower end is above its upper one.
  EXPECT_EQ(PowerStat::RangeOf(20).max, 0.0);
  EXPECT_EQ(PowerStat::DrawOrder().size(), 13u);
}

}  // namespace
