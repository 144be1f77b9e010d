// The back LEDs end to end: the switches the settings file keeps reach the device when the
// program starts, so the LEDs pop-up, whose boxes show what the device answers, opens on them.

#include <gtest/gtest.h>

#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kLeds = 368;

TEST(BackLedsScenario, TheLedsPopupOpensOnTheStoredBackLeds) {
  E2e::SessionOptions options;
  options.settings.push_back("Stng/Orvante/BackLEDs/red1=off");
  E2e::E2eSession session(std::move(options));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  // The stored switches reach the device through their mapper, which runs after the mappers that
  // switch the communication board's modules (about a second each at the board's 600 baud).
  ASSERT_TRUE(session.WaitForTrace("Post execute BackLedsMapper", 60000)) << session.TraceTail();
  ASSERT_TRUE(session.Run("SwitchToScreen(\"LEDs\")").Ok());
  ASSERT_EQ(session.CurrentScreenId(), kLeds) << session.CurrentScreenObject();
  const auto checked = [&](const std::string& control) {
    const E2e::CommandResult value = session.Run("GetControlPropertyValue(\"" + control + "\", \"Value\")");
    return value.Ok() ? value.text : "<" + value.text + ">";
  };
  EXPECT_EQ(checked("Bk.Green LED1"), "1");
  EXPECT_EQ(checked("Bk.Red LED1"), "0");
  EXPECT_EQ(checked("Bk.Green LED2"), "1");
  EXPECT_EQ(checked("Bk.Red LED2"), "1");
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
