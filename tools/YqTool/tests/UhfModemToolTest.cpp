// yq-tool devices uhf against the simulated modem on a pseudo-terminal and, for the
// board-driven radio, against the simulated GNSS board on a "sharedmem" channel.

#include "ToolGroup.h"

#include "Simulator.h"
#include "UhfModemSimulator.h"

#include "Paths/TempRoots.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Runs the uhf commands one exchange at a time, against a simulated modem on a serial address or a
// simulated board on a shared-memory channel. Tool clears both streams first, so each check sees
// the last command's output only. The simulators are locals of the tests and must live until the
// last Tool call that uses their address.
class UhfModemToolTest : public TestSupport::TempRootsTest {
 protected:
  int Tool(const YqTool::Arguments& args) {
    out_.str("");
    err_.str("");
    return YqTool::RunTool(args, out_, err_);
  }
  std::string Serial(UhfSim::UhfModemSimulator& modem) {
    const std::string path = modem.Open();
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns a string.
    EXPECT_TRUE(modem.Start());
    return "serial:" + path + ":115200";
  }
  std::ostringstream out_, err_;
};

TEST_F(UhfModemToolTest, OneExchangePerCommand) {
  UhfSim::ModemScenario scenario;
  scenario.dialect = UhfSim::Dialect::Fq915;
  UhfSim::UhfModemSimulator modem(scenario);
  const std::string address = Serial(modem);
  EXPECT_EQ(0, Tool({"devices", "uhf", address, "--type", "2", "info", "0"}));
  EXPECT_EQ(")FQ915-1\n", out_.str());
  EXPECT_EQ(0, Tool({"devices", "uhf", address, "--type", "2", "set", "1", "4"}));
  // A separate run reads the value back, so the 4 has to come from the modem and not from the
  // tool's memory of the set command.
  EXPECT_EQ(0, Tool({"devices", "uhf", address, "--type", "2", "get", "1"}));
  EXPECT_EQ("4\n", out_.str());
  EXPECT_EQ(0, Tool({"devices", "uhf", address, "--type", "2", "status", "1"}));
  EXPECT_EQ("-95\n", out_.str());
  // The modem is polled for a while because it may still be handling the end of the exchange when
  // the tool has returned.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return !modem.InCommandMode(); }, 3000)) << "every exchange ends in data mode";
}

TEST_F(UhfModemToolTest, FailedOperationsAndBadArguments) {
  UhfSim::ModemScenario scenario;
  scenario.silent = true;
  UhfSim::UhfModemSimulator modem(scenario);
  const std::string address = Serial(modem);
  // The arguments are valid, so a modem that never answers gives 1, the code of a failed
  // operation.
  EXPECT_EQ(1, Tool({"devices", "uhf", address, "--type", "4", "get", "1"}));
  // Each list breaks one rule: a type out of range, no type, get without a number, an info number
  // out of range, an unknown command, and firmware for a radio reached through the board.
  for (const YqTool::Arguments& bad : std::vector<YqTool::Arguments>{
           {"devices", "uhf", address, "--type", "5", "get", "1"},
           {"devices", "uhf", address, "get", "1"},
           {"devices", "uhf", address, "--type", "4", "get"},
           {"devices", "uhf", address, "--type", "4", "info", "9"},
           {"devices", "uhf", address, "--type", "4", "jump"},
           {"devices", "uhf", "sharedmem:GTA1", "--type", "1", "firmware", "f.bin"}})
    EXPECT_EQ(2, Tool(bad)) << bad[bad.size() - 1];
}

TEST_F(UhfModemToolTest, BoardDrivenRadioThroughTheBoard) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("param /par/modem/a/uhf/link/prot stltx\n", scenario, error)) << error;
  GnssSim::Simulator board(scenario, std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(board.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(board.Start());
  EXPECT_EQ(0, Tool({"devices", "uhf", "sharedmem:GTA1", "--type", "1", "get", "2"}));
  EXPECT_EQ("14\n", out_.str());
  // The board serves one client per channel: the first run's client must be gone first.
  TestSupport::WaitFor([&] {
    int clients = 0;
    // Adds 1 for each connect and takes 1 off for each disconnect, so "connected, disconnected"
    // sums to 0. Before the first client the sum is 0 too, which is why the wait comes after a
    // finished run.
    for (const std::string& note : board.GetTranscript().Notes()) clients += note == "client connected" ? 1 : note == "client disconnected" ? -1 : 0;
    return clients == 0;
  }, 3000);
  EXPECT_EQ(0, Tool({"devices", "uhf", "sharedmem:GTA1", "--type", "1", "info", "0"}));
  EXPECT_EQ("28\n", out_.str());
}

}  // namespace
