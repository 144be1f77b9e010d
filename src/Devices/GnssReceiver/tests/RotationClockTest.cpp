// The rotation clock on receiver time and date frames of its own: alignment to the period slot,
// the end of a file, midnight, a clock without dates, the epoch interval and the counters.

#include "Devices/GnssReceiver/LogRotationClock.h"
#include "FakeMessage.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

// A receiver frame: id, three length characters, the body and a checksum byte.
boost::intrusive_ptr<IGnssMessage> Frame(const std::string& id, const std::string& body) {
  char length[4];
  std::snprintf(length, sizeof length, "%03X", static_cast<unsigned>(body.size() + 1));
  return new Testing::FakeMessage("BWX", id, id + length + body + std::string(1, '\0'));
}

boost::intrusive_ptr<IGnssMessage> Time(std::uint32_t ms) {
  std::string body(4, '\0');
  for (int i = 0; i < 4; ++i) body[i] = static_cast<char>(ms >> (8 * i));
  return Frame("~~", body);
}

boost::intrusive_ptr<IGnssMessage> Date(int year, int month, int day) {
  return Frame("RD", std::string{static_cast<char>(year & 0xFF), static_cast<char>(year >> 8),
                                 static_cast<char>(month), static_cast<char>(day), '\0'});
}

constexpr std::uint32_t Hms(int h, int m, int s) { return ((h * 60 + m) * 60 + s) * 1000u; }

class RotationClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.SetTimeTracking(true);
    clock_.SetRotationCallback([this] { ++rotations_; });
  }
  // One 1 Hz epoch as the board sends it: time first, then the date.
  void Epoch(std::uint32_t t) {
    clock_.OnMessage(Time(t));
    clock_.OnMessage(Date(2024, 3, 1));
  }
  LogRotationClock clock_;
  int rotations_ = 0;
};

TEST_F(RotationClockTest, ATenMinuteFileStartsOnItsSlotAndEndsBeforeTheNextOne) {
  clock_.SetPeriodSeconds(600);
  std::uint32_t t = Hms(10, 7, 30);
  for (; rotations_ == 0 && t < Hms(10, 20, 0); t += 1000) Epoch(t);
  EXPECT_EQ(t - 1000, Hms(10, 9, 59));  // the last epoch of the file
  EXPECT_DOUBLE_EQ(clock_.GetIntervalSeconds(), 1.0);
  const SYSTEMTIME first = clock_.GetFirstTime();
  EXPECT_EQ(first.wHour, 10);
  EXPECT_EQ(first.wMinute, 7);
  EXPECT_EQ(first.wSecond, 30);
  EXPECT_EQ(first.wYear, 2024);
  EXPECT_FALSE(clock_.IsActive());
  Epoch(t);  // inactive until reset
  EXPECT_EQ(rotations_, 1);
  clock_.ResetTimeState();
  EXPECT_EQ(clock_.GetFlags(), LogRotationClock::IntervalKnown);
  EXPECT_TRUE(clock_.IsActive());
}

TEST_F(RotationClockTest, ATimeThatStepsBackOverMidnightEndsTheFileAtOnce) {
  clock_.SetPeriodSeconds(1800);
  Epoch(Hms(23, 40, 0));
  Epoch(Hms(23, 40, 1));
  EXPECT_EQ(rotations_, 0);
  Epoch(Hms(0, 0, 5));  // a gap in the stream across midnight
  EXPECT_EQ(rotations_, 1);
}

TEST_F(RotationClockTest, WithoutDatesNothingAlignsAndNothingEnds) {
  clock_.SetPeriodSeconds(60);
  for (std::uint32_t t = Hms(8, 0, 0); t < Hms(8, 5, 0); t += 1000) clock_.OnMessage(Time(t));
  EXPECT_EQ(rotations_, 0);
  EXPECT_FALSE(clock_.GetFlags() & LogRotationClock::Aligned);
  EXPECT_FALSE(clock_.IsIntervalKnown());
}

TEST_F(RotationClockTest, AnEndlessPeriodNeverCompletes) {
  clock_.SetPeriodSeconds(-1);
  for (std::uint32_t t = Hms(0, 0, 1); t < Hms(3, 0, 0); t += 10000) Epoch(t);
  EXPECT_EQ(rotations_, 0);
}

TEST_F(RotationClockTest, CountsMessagesAndEpochsByTheMarker) {
  clock_.SetTimeTracking(false);
  clock_.SetCounting(true);
  clock_.SetEpochMarker("~~");
  for (int epoch = 0; epoch < 3; ++epoch)
    for (const char* id : {"~~", "RD", "SI", "ET"}) clock_.OnMessage(Frame(id, "xxxxx"));
  EXPECT_EQ(clock_.GetMessageCount(), 12);
  EXPECT_EQ(clock_.GetEpochCount(), 3);
  EXPECT_EQ(clock_.GetLastEpochMessageCount(), 4);
  clock_.ResetCounters();
  EXPECT_EQ(clock_.GetMessageCount(), 0);
}

}  // namespace
}  // namespace WQRM
