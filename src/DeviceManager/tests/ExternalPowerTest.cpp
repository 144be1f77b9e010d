#include "DeviceManager/WQPowerBoard.h"

#include <gtest/gtest.h>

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

}  // namespace
