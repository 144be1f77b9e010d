// yq-tool devices uhf-device: the program's UHF modem device over a settings folder against the
// simulated external radio on a pseudo-terminal.

#include "ToolGroup.h"

#include "UhfModemSimulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Drives the uhf-device commands against a simulated radio on a pseudo-terminal and checks both
// the printed setting changes and the line the radio received. Tool puts address_ before the
// command, so a test must set it from the opened modem first. The calls share one settings folder,
// Host("data").
class UhfDeviceToolTest : public TestSupport::TempRootsTest {
 protected:
  int Tool(YqTool::Arguments command) {
    out_.str("");
    err_.str("");
    YqTool::Arguments args{"devices", "uhf-device", "--data", Host("data"), "--type", "4", address_};
    args.insert(args.end(), command.begin(), command.end());
    return YqTool::RunTool(args, out_, err_);
  }
  std::string address_;
  std::ostringstream out_, err_;
};

TEST_F(UhfDeviceToolTest, FormatReadBackAndBadArguments) {
  UhfSim::ModemScenario scenario;
  UhfSim::UhfModemSimulator modem(scenario);
  address_ = "serial:" + modem.Open() + ":115200";
  ASSERT_TRUE(modem.Start());
  EXPECT_EQ(0, Tool({"transmit", "RTK - RTCM 3.0"})) << err_.str();
  EXPECT_NE(std::string::npos, out_.str().find("link mode 2")) << out_.str();
  EXPECT_NE(std::string::npos, out_.str().find("Stng/Gnss/TransmitData/UHFModemFormat: None -> RTK - RTCM 3.0")) << out_.str();
  EXPECT_TRUE(modem.WaitForLine("DPORT DATATX 2", 3000));
  EXPECT_EQ(0, Tool({"poll"})) << err_.str();
  // The expected text stops after the arrow, so the frequency read back from the radio is left
  // open.
  EXPECT_NE(std::string::npos, out_.str().find("Stng/Communication/UHFModem/Frequency: 440000000 -> ")) << out_.str();
  EXPECT_EQ(2, Tool({"test", "U4"}));
  // Neither an unsuitable test argument nor an unknown command is treated as a radio failure: both
  // give 2.
  EXPECT_EQ(2, Tool({"jump"}));
}

}  // namespace
