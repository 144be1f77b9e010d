// The versions page in the running program: the simulated board's identity as the receiver read
// it when it connected (main firmware without its date, the father board, the board revision
// without its family prefix).

#include <gtest/gtest.h>

#include <string>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kVersions = 392;

TEST(VersionsScenario, TheBoardsFirmwareAndHardwareAreShown) {
  E2e::E2eSession session;
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  // The identity is read once the board is connected; the page reads its cells on every visit.
  std::string firmware;
  const bool shown = TestSupport::WaitFor(
      [&] {
        if (!session.Run("SwitchToScreen(\"Versions\")").Ok()) return false;
        if (!TestSupport::WaitFor([&] { return session.CurrentScreenId() == kVersions; }, 5000)) return false;
        TestSupport::WaitFor(
            [&] {
              firmware = session.Value("GNSS FW", "Value");
              return !firmware.empty();
            },
            5000);
        if (firmware.empty()) (void)session.Run("PressHardwareKey(HOME)");
        return !firmware.empty();
      },
      60000);
  ASSERT_TRUE(shown) << session.CurrentScreenObject();
  EXPECT_EQ(firmware, "3.5.10");
  EXPECT_EQ(session.Value("GNSS HW", "Value"), "5");
  EXPECT_EQ(session.Value("FTHR HW", "Value"), "2.1.4");
  EXPECT_EQ(session.Value("Antenna HW", "Value"), "");
  session.Shot("392-e2e");
  session.Stop();
}

}  // namespace
