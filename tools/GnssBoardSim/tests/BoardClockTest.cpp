// The board's clock told from outside: a "clock-unset" board sends ZDA without a time until its
// clock is set; from then on every epoch carries the told time, while the scenario's own
// progress (track, accuracy, satellites) still counts from its start.

#include "EpochModel.h"
#include "GnssTime.h"
#include "NmeaEncoder.h"
#include "ParsedScenario.h"
#include "Scenario.h"

#include <gtest/gtest.h>

namespace {

const char kWalk[] =
    "start 2024-03-01T10:00:00Z\naccuracy 0 fixed 0.0 0.0\nposition 47.5 19.0 100\nwaypoint 100 47.501 19.0 "
    "100\n";

std::string Zda(const GnssSim::EpochModel& model, std::int64_t gpsMs) {
  return GnssSim::EncodeNmea("ZDA", model.At(gpsMs)).at(0);
}

TEST(BoardClockTest, AnUnsetClockSendsAnEmptyZdaUntilItIsSetThenRunsFromTheToldSecond) {
  const GnssSim::Scenario scenario = GnssSimTest::ParsedScenario(std::string(kWalk) + "clock-unset\n");
  GnssSim::EpochModel model(scenario);
  const std::int64_t start = model.StartGpsMs();
  EXPECT_EQ(Zda(model, start + 20000), "GPZDA,,,,,,");

  GnssSim::CalendarTime told;
  ASSERT_TRUE(GnssSim::ParseDateTime("2024-03-01T10:01:50Z", told));
  // Told 400 ms after the scenario's second 20: the board's seconds stay whole.
  model.SetClock(start + 20400, told);
  EXPECT_EQ(Zda(model, start + 20000), "GPZDA,100150.00,01,03,2024,00,00");
  EXPECT_EQ(Zda(model, start + 29000), "GPZDA,100159.00,01,03,2024,00,00");
  EXPECT_EQ(Zda(model, start + 30000), "GPZDA,100200.00,01,03,2024,00,00");

  const GnssSim::Scenario freeScenario = GnssSimTest::ParsedScenario(kWalk);
  GnssSim::EpochModel free(freeScenario);
  EXPECT_DOUBLE_EQ(model.At(start + 50000).latitudeDeg, free.At(start + 50000).latitudeDeg)
      << "the track keeps the scenario's own time";
}

TEST(BoardClockTest, ASetClockMovesABoardThatKnewItsTimeAndTheLineTakesNothing) {
  const GnssSim::Scenario scenario = GnssSimTest::ParsedScenario(kWalk);
  GnssSim::EpochModel model(scenario);
  EXPECT_EQ(Zda(model, model.StartGpsMs()), "GPZDA,100000.00,01,03,2024,00,00");
  GnssSim::CalendarTime earlier;
  ASSERT_TRUE(GnssSim::ParseDateTime("2024-02-29T23:59:59", earlier));
  model.SetClock(model.StartGpsMs(), earlier);
  EXPECT_EQ(Zda(model, model.StartGpsMs() + 1000), "GPZDA,000000.00,01,03,2024,00,00");

  GnssSim::Scenario refused;
  std::string error;
  EXPECT_FALSE(GnssSim::ParseScenario("clock-unset now\n", refused, error));
  EXPECT_NE(error.find("clock-unset"), std::string::npos) << error;
}

}  // namespace
