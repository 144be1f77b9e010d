// The versions page in the running program: the simulated board's identity as the receiver read
// it when it connected (main firmware without its date, the father board, the board revision
// without its family prefix), and the communication board's versions over its simulator.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
  // No device of the simulated set reports these texts: the cells stay empty, never a made-up
  // value.
  for (const char* cell : {"Antenna HW", "MTHR HW", "Power FW", "Power HW", "BT FW", "BT HW", "GSM HW"})
    EXPECT_EQ(session.Value(cell, "Value"), "") << cell;
  session.Shot("392-e2e");
  session.Stop();
}

// The communication board's two cells over the board simulator on "COM9": "Com FW" the firmware
// of its "info sw" answer as four numbers, "Com HW" its "info hw" answer without the head.
TEST(VersionsScenario, TheCommunicationBoardsFirmwareAndHardwareAreShown) {
  E2e::SessionOptions options;
  options.peripheral = {E2E_COMBOARD_SIM};
  options.peripheralPort = "COM9";
  for (auto* section : {&options.settings, &options.commonSettings})
    for (const char* line :
         {"Stng/Connection/CommBoard/PortPrefix=COM", "Stng/Connection/CommBoard/PortIndex=9",
          "Stng/Connection/CommBoard/Baudrate=115200"})
      section->push_back(line);
  // The board's port is chosen on its connection page, which acts on the device only in the
  // extended mode: "Reconnect" opens the board on "COM9".
  options.settings.push_back("Stng/Temporary/System/ExtendedMode=on");
  E2e::E2eSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  ASSERT_TRUE(session.Run("PressHardwareKey(HOME)").Ok());
  for (const auto& [control, opens] : std::vector<std::pair<std::string, int>>{{"System", 402},
                                                                               {"System Tools", 239},
                                                                               {"Managers", 240},
                                                                               {"Setup Connections", 343},
                                                                               {"Comm Board Connection", 342},
                                                                               {"Reconnect", 342}}) {
    ASSERT_TRUE(session.Tap(control).Ok()) << control;
    ASSERT_EQ(session.CurrentScreenId(), opens) << control << " " << session.CurrentScreenObject();
  }
  std::string hardware;
  const bool shown = TestSupport::WaitFor(
      [&] {
        if (!session.Run("SwitchToScreen(\"Versions\")").Ok()) return false;
        if (!TestSupport::WaitFor([&] { return session.CurrentScreenId() == kVersions; }, 5000)) return false;
        TestSupport::WaitFor(
            [&] {
              hardware = session.Value("Com HW", "Value");
              return !hardware.empty();
            },
            5000);
        if (hardware.empty()) (void)session.Run("PressHardwareKey(HOME)");
        return !hardware.empty();
      },
      60000);
  ASSERT_TRUE(shown) << session.CurrentScreenObject();
  EXPECT_EQ(hardware, " 2.0");  // the reply from its eleventh character on
  EXPECT_EQ(session.Value("Com FW", "Value"), "1.4.2.7");
  session.Shot("392-e2e-com-board");
  session.Stop();
}

}  // namespace
