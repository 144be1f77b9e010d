#include "DeviceManager/WQPowerBoard.h"

#include <gtest/gtest.h>

#include "Utils/tests/Generic/LogCapture.h"

#include <memory>
#include <stdexcept>

namespace {

// A connected board whose analogue readings answer with the external input given, or not at all.
class MeasuringBoard : public DummyPowerBoardModel {
 public:
  MeasuringBoard(bool answers, int externalInput) : answers_(answers), externalInput_(externalInput) {}
  bool IsConnected() override { return true; }
  bool GetAnalogReadings(std::array<int, 16>& readings) override {
    if (!answers_) return false;
    readings.fill(5000);  // every other channel high: only the external input may count
    readings[10] = externalInput_;
    return true;
  }

 private:
  bool answers_;
  int externalInput_;
};

struct SupplyCase {
  const char* name;
  bool realBoard;
  bool answers;
  int centivolts;
  bool statusFlag;
  bool sufficient;
};

TEST(ExternalPowerTest, TheStatusFlagOrAnInputAboveEightVoltsIsSufficient) {
  const SupplyCase cases[] = {
      {"dummy on the mains by default", false, true, DummyPowerBoardModel::kMainsSupply, false, true},
      {"dummy on battery", false, true, 0, false, false},
      {"dummy at exactly 8 V", false, true, 800, false, false},
      {"dummy just above 8 V", false, true, 801, false, true},
      {"status flag without a supply reading", false, true, 0, true, true},
      {"board measures 12 V", true, true, 1200, false, true},
      {"board measures 7.99 V", true, true, 799, false, false},
      {"board does not answer", true, false, 1200, false, false},
      {"board does not answer, flag set", true, false, 0, true, true},
  };
  for (const SupplyCase& c : cases) {
    WQPowerBoard board;
    if (c.realBoard) {
      board.SetRealModel(std::make_unique<MeasuringBoard>(c.answers, c.centivolts));
    } else {
      board.GetDummyModel().SetExternalSupply(c.centivolts);
    }
    std::array<std::uint8_t, 18> status{};
    status.fill(1);
    status[4] = c.statusFlag ? 1 : 0;
    EXPECT_EQ(board.IsPowerSufficient(status), c.sufficient) << c.name;
  }
}

TEST(ExternalPowerTest, OnlyTheExternalInputIsMeasured) {
  WQPowerBoard board;
  EXPECT_TRUE(board.HasPowerFrom(0));
  EXPECT_THROW(board.HasPowerFrom(1), std::logic_error);
}

// The voltage is logged when the board gave one; a board that did not answer logs nothing and
// counts as no supply.
TEST(ExternalPowerTest, OnlyAMeasurementThatWasReadIsLogged) {
  for (const bool answers : {true, false}) {
    TestSupport::LogCapture log;
    WQPowerBoard board;
    board.SetRealModel(std::make_unique<MeasuringBoard>(answers, 1200));
    EXPECT_EQ(board.HasPowerFrom(0), answers);
    const bool logged = log.Text().find(L"ext_power_voltage:") != std::wstring::npos;
    EXPECT_EQ(logged, answers) << log.Text();
  }
}

// A connected board that answers its voltage query with the counts given, or not at all; its
// analogue readings are all high so that a read of the wrong place shows.
class VoltageBoard : public MeasuringBoard {
 public:
  VoltageBoard(bool answers, int battery, int external)
      : MeasuringBoard(true, 9999), answers_(answers), battery_(battery), external_(external) {}
  bool GetVoltage(int kind, int& centivolts) override {
    if (!answers_) return false;
    centivolts = kind == 3 ? battery_ : kind == 4 ? external_ : 4242;
    return true;
  }

 private:
  bool answers_;
  int battery_;
  int external_;
};

TEST(ExternalPowerTest, VoltagesByKindInVoltsAndZeroWhenNotMeasured) {
  WQPowerBoard board;
  // Without a board the dummy stands on the mains and has no battery until a series is set.
  EXPECT_DOUBLE_EQ(board.GetVoltage(4), 12.0);
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 0.0);
  board.GetDummyModel().SetVoltageSeries(3, {0, 0, 700});
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 0.0);
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 0.0);
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 7.0);
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 7.0) << "the last count stays";
  board.GetDummyModel().SetVoltageSeries(4, {620});
  EXPECT_DOUBLE_EQ(board.GetVoltage(4), 6.2);
  board.GetDummyModel().SetVoltageSeries(4, {});
  EXPECT_DOUBLE_EQ(board.GetVoltage(4), 12.0) << "an empty series gives the supply back";
  for (const int kind : {0, 5, -1}) EXPECT_DOUBLE_EQ(board.GetVoltage(kind), 0.0) << kind;

  board.SetRealModel(std::make_unique<VoltageBoard>(true, 651, 1205));
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 6.51);
  EXPECT_DOUBLE_EQ(board.GetVoltage(4), 12.05);
  EXPECT_DOUBLE_EQ(board.GetVoltage(1), 42.42);
  EXPECT_DOUBLE_EQ(board.GetVoltage(5), 0.0);
  board.SetRealModel(std::make_unique<VoltageBoard>(false, 651, 1205));
  EXPECT_DOUBLE_EQ(board.GetVoltage(3), 0.0) << "a failed exchange answers 0";
  EXPECT_DOUBLE_EQ(board.GetVoltage(4), 0.0);
}

}  // namespace
