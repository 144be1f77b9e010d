// The battery statistics and the power-off menu end to end: from the start-up screen the bar's
// battery button opens "Battery" with its graph, "Int.V" is switched on and off again (the
// settings file keeps it off); the power key opens "Power Off", "Restart" then "Continue Work"
// changes nothing, "Exit Program" then "Exit" shows the shutting-down screen and YQ ends with 0
// and without a restart or turn-off step in its trace.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kBattery = 227;
constexpr int kPowerOff = 225;
constexpr int kMessage = 208;

bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return done();
}

// The message screen's buttons carry no automation name of their own: found by their text.
E2e::CommandResult TapText(E2e::E2eSession& session, const std::string& text) {
  const E2e::CommandResult ids = session.Run("GetControlsIds");
  if (!ids.Ok()) return ids;
  std::istringstream lines(ids.text);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty() && id.back() == '\r') id.pop_back();
    const E2e::CommandResult value = session.Run("GetControlPropertyValue(\"" + id + "\", \"Text\")");
    if (value.Ok() && value.text == text) return session.Tap(id);
  }
  return {};
}

TEST(StatusPopupsScenario, BatteryGraphToggleThenPowerOffExitWithoutRestart) {
  E2e::E2eSession session;
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);

  ASSERT_TRUE(session.Tap("TopStatusBar:Battery").Ok());
  ASSERT_EQ(session.CurrentScreenId(), kBattery) << session.CurrentScreenObject();
  session.Shot("227-e2e");
  ASSERT_TRUE(session.Tap("Int.V").Ok());
  ASSERT_TRUE(session.Tap("Int.V").Ok());
  EXPECT_EQ(session.CurrentScreenId(), kBattery);

  ASSERT_TRUE(session.Run("PressHardwareKey(POWER)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session.CurrentScreenId() == kPowerOff; }, 10)) << session.CurrentScreenObject();
  session.Shot("225-e2e");
  ASSERT_TRUE(session.Tap("Restart").Ok());
  ASSERT_EQ(session.CurrentScreenId(), kMessage) << session.CurrentScreenObject();
  ASSERT_TRUE(TapText(session, "Continue Work").Ok());
  ASSERT_EQ(session.CurrentScreenId(), kPowerOff) << session.CurrentScreenObject();

  ASSERT_TRUE(session.Tap("Exit Program").Ok());
  ASSERT_EQ(session.CurrentScreenId(), kMessage) << session.CurrentScreenObject();
  // The program may close before it answers the tap that ends it.
  TapText(session, "Exit");
  EXPECT_TRUE(WaitFor([&] { return !session.ProgramRunning(); }, 30)) << "YQ did not end";
  EXPECT_EQ(session.Stop(), 0);
  const std::string trace = session.Trace();
  EXPECT_NE(trace.find("PrepareScreenSwitching to \"ShutingdownScreen\""), std::string::npos)
      << "the shutting-down screen was shown";
  EXPECT_EQ(trace.find("OnRestart"), std::string::npos);
  EXPECT_EQ(trace.find("DoTurnOff"), std::string::npos);
  EXPECT_EQ(session.Ini("Stng/Common/Power/Graph/IntVoltage").value_or("off"), "off");
}

}  // namespace
