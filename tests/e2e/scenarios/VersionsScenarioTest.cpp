// The versions page in the running program: the simulated board's identity as the receiver read
// it when it connected (main firmware without its date, the father board, the board revision
// without its family prefix), the communication board's versions over its simulator, and the
// external UHF radio's over its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kVersions = 392;

// The page reads its cells on every visit, and a device's texts come once it has answered: the
// page is opened until the cell holds a text `shown` accepts (left at Home between visits).
// False when it did not within a minute; `value` holds the cell's last text.
bool ReadCell(E2e::E2eSession& session, const std::string& cell, const std::function<bool(const std::string&)>& shown,
              std::string& value) {
  return TestSupport::WaitFor(
      [&] {
        if (!session.Run("SwitchToScreen(\"Versions\")").Ok()) return false;
        if (!TestSupport::WaitFor([&] { return session.CurrentScreenId() == kVersions; }, 5000)) return false;
        TestSupport::WaitFor(
            [&] {
              value = session.Value(cell, "Value");
              return shown(value);
            },
            5000);
        if (!shown(value)) (void)session.Run("PressHardwareKey(HOME)");
        return shown(value);
      },
      60000);
}

bool NotEmpty(const std::string& text) { return !text.empty(); }

TEST(VersionsScenario, TheBoardsFirmwareAndHardwareAreShown) {
  E2e::E2eSession session;
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  // The identity is read once the board is connected; the page reads its cells on every visit.
  std::string firmware;
  const bool shown = ReadCell(session, "GNSS FW", NotEmpty, firmware);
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
  const bool shown = ReadCell(session, "Com HW", NotEmpty, hardware);
  ASSERT_TRUE(shown) << session.CurrentScreenObject();
  EXPECT_EQ(hardware, " 2.0");  // the reply from its eleventh character on
  EXPECT_EQ(session.Value("Com FW", "Value"), "1.4.2.7");
  session.Shot("392-e2e-com-board");
  session.Stop();
}

// The external radio over its simulator on "COM0": "UHF FW" shows the radio's firmware as its four
// numbers (the simulator answers "Ver. 1.2 Rev 03", which reads 1.2.3.0), "UHF HW" the hardware
// text the same query brought.
TEST(VersionsScenario, TheExternalRadiosFirmwareIsShownAsItsFourNumbers) {
  const std::filesystem::path scenario =
      std::filesystem::temp_directory_path() / ("uhf-versions-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(scenario) << "dialect plain\nvalue INFO SW = Ver. 1.2 Rev 03\n";
  E2e::SessionOptions options;
  options.commonSettings = {"Stng/Common/RadioConnectionMode=ExternalRadio"};
  options.peripheral = {E2E_UHF_MODEM_SIM, "--scenario", scenario.string()};
  options.peripheralPort = "COM0";
  E2e::E2eSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error << "\n" << session.Trace().substr(0, 4000);
  std::string firmware;
  const bool shown =
      ReadCell(session, "UHF FW", [](const std::string& text) { return !text.empty() && text != "N/A"; }, firmware);
  ASSERT_TRUE(shown) << firmware << " " << session.CurrentScreenObject();
  EXPECT_EQ(firmware, "1.2.3.0");
  EXPECT_EQ(session.Value("UHF HW", "Value"), "HW3");
  session.Shot("392-e2e-uhf");
  session.Stop();
  std::filesystem::remove(scenario);
}

}  // namespace
