// The Timing screen (288) in the running program with "GPS" chosen: the large date and time are
// the receiver's epoch time, the simulated board's clock, which starts at 2024-03-01 10:00:00
// (years before the host's), and they move on with the board's epochs.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "ScreenView.h"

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

// The large time stands in a row as high as the buttons, like the date above it, and "Schedule"
// and "Alarms" follow right under it.
TEST_F(TimingScenario, TheLargeTimeHasAButtonHighRow) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Timing)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kTiming) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->WaitForValue(
      session_->CurrentScreenObject(), "Time", [](const std::string& v) { return SecondsOf(v) >= 0; }, 10));
  const std::vector<E2eView::ViewedObject> objects = E2eView::ViewAll(*session_);
  const E2eView::ViewedObject* time = nullptr;
  const E2eView::ViewedObject* local = nullptr;
  const E2eView::ViewedObject* schedule = nullptr;
  for (const E2eView::ViewedObject& object : objects) {
    if (!object.Visible()) continue;
    // The small clocks show the same kind of text higher up: the large one is the lowest.
    if (object.Is("CKP4LabelControl") && SecondsOf(object.Property("Text")) >= 0 &&
        (!time || object.top > time->top))
      time = &object;
    if (object.id == "Local") local = &object;
    if (object.id == "Schedule") schedule = &object;
  }
  ASSERT_NE(time, nullptr) << session_->Run("ExecuteControlMethod(\"CurrentScreen\", \"ViewAll\")").text;
  ASSERT_NE(local, nullptr);
  ASSERT_NE(schedule, nullptr);
  const float buttonHeight = local->bottom - local->top;
  EXPECT_GT(buttonHeight, 0.0f);
  EXPECT_FLOAT_EQ(time->bottom - time->top, buttonHeight) << time->id;
  EXPECT_FLOAT_EQ(schedule->top, time->bottom);
  EXPECT_FALSE(session_->Shot("288-time-row-e2e").empty());
}

}  // namespace
