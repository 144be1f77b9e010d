// The Timing screen (288) in the running program with "GPS" chosen: the large date and time are
// the receiver's epoch time, the simulated board's clock, which starts at 2024-03-01 10:00:00
// (years before the host's), and they move on with the board's epochs.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kTiming = 288;

// Seconds of the day of an "hh:mm:ss" text; -1 for anything else.
int SecondsOf(const std::string& text) {
  int hours = 0, minutes = 0, seconds = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &end) != 3) return -1;
  return hours * 3600 + minutes * 60 + seconds;
}

class TimingScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(TimingScenario, WithGpsChosenTheLargeClockIsTheReceiversEpochTime) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Timing)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kTiming) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("GPS").Ok());
  // The choice is a pending change of the settings; the screen stores it when it opens again,
  // and the time-type mapper then turns the large clock over to the receiver's time.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Timing)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kTiming) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Ini("Stng/Time/SystemTime/Type").value_or(""), "GPS");
  const std::string screen = session_->CurrentScreenObject();

  // The board's time of day, 10:00 and a few minutes at most, on its own date.
  std::string time;
  ASSERT_TRUE(session_->WaitForValue(
      screen, "Time",
      [&](const std::string& v) {
        time = v;
        return SecondsOf(v) >= 0 && v == session_->Value(screen, "GpsTime");
      },
      20))
      << "the large clock is not the receiver's: " << time << " against "
      << session_->Value(screen, "GpsTime") << "\n"
      << session_->Run("GetControlAllPropertyValues(\"" + screen + "\")").text;
  EXPECT_GE(SecondsOf(time), 10 * 3600) << time;
  EXPECT_LT(SecondsOf(time), 10 * 3600 + 15 * 60) << time;
  const std::string date = session_->Value(screen, "Date");
  EXPECT_NE(date.find("March"), std::string::npos) << date;
  EXPECT_NE(date.find("01"), std::string::npos) << date;
  EXPECT_NE(date.find("2024"), std::string::npos) << date;
  EXPECT_NE(session_->Value(screen, "UtcTime"), time) << "the host's clock is not the board's";
  EXPECT_FALSE(session_->Shot("288-gps-time-e2e").empty());

  // The next epochs move it on.
  std::string later;
  EXPECT_TRUE(session_->WaitForValue(
      screen, "Time",
      [&](const std::string& v) {
        later = v;
        return SecondsOf(v) >= SecondsOf(time) + 2;
      },
      30))
      << "the clock stood at " << time << ": " << later;
  EXPECT_LT(SecondsOf(later), SecondsOf(time) + 60) << later;
}

}  // namespace
