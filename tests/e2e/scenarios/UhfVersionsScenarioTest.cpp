// The versions page with the external radio over its simulator on "COM0": "UHF FW" shows the
// radio's firmware as its four numbers (the simulator answers "Ver. 1.2 Rev 03", which reads
// 1.2.3.0), "UHF HW" the hardware text the same query brought.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

constexpr int kVersions = 392;

TEST(UhfVersionsScenario, TheExternalRadiosFirmwareIsShownAsItsFourNumbers) {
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
  const bool shown = TestSupport::WaitFor(
      [&] {
        if (!session.Run("SwitchToScreen(\"Versions\")").Ok()) return false;
        if (!TestSupport::WaitFor([&] { return session.CurrentScreenId() == kVersions; }, 5000)) return false;
        TestSupport::WaitFor(
            [&] {
              firmware = session.Value("UHF FW", "Value");
              return !firmware.empty() && firmware != "N/A";
            },
            5000);
        if (firmware.empty() || firmware == "N/A") (void)session.Run("PressHardwareKey(HOME)");
        return !firmware.empty() && firmware != "N/A";
      },
      60000);
  ASSERT_TRUE(shown) << firmware << " " << session.CurrentScreenObject();
  EXPECT_EQ(firmware, "1.2.3.0");
  EXPECT_EQ(session.Value("UHF HW", "Value"), "HW3");
  session.Shot("392-e2e-uhf");
  session.Stop();
  std::filesystem::remove(scenario);
}

}  // namespace
