#include "ModemScenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

TEST(ModemScenario, ExampleFileReads) {
  UhfSim::ModemScenario scenario;
  std::string error;
  ASSERT_TRUE(UhfSim::LoadModemScenarioFile(UHF_MODEM_SIM_SCENARIOS "/fq915-status.txt", scenario, error)) << error;
  EXPECT_EQ(UhfSim::Dialect::Fq915, scenario.dialect);
  EXPECT_EQ("4", scenario.values["LINK PWRB"]);
  EXPECT_TRUE(scenario.welcomeSplit);
  EXPECT_EQ(1000, scenario.rebootMs);
}

TEST(ModemScenario, RefusedLinesNameTheirLine) {
  for (const char* bad : {"dialect gsm", "value LINK PWRB 3", "fault late soon", "fault nothing", "welcome half",
                          "reboot -1", "receiver zmodem", "speed 9600"}) {
    UhfSim::ModemScenario scenario;
    std::string error;
    EXPECT_FALSE(UhfSim::ParseModemScenario(std::string("# first\n") + bad + "\n", scenario, error)) << bad;
    EXPECT_EQ(0u, error.find("line 2: ")) << bad << ": " << error;
  }
}

TEST(ModemScenario, ValuesTakeEscapes) {
  UhfSim::ModemScenario scenario;
  std::string error;
  ASSERT_TRUE(UhfSim::ParseModemScenario("value STATE = A=1\\r\\nB=2\n", scenario, error)) << error;
  EXPECT_EQ("A=1\r\nB=2", scenario.values["STATE"]);
}

TEST(ModemSimProgram, RefusesBadOptionsWithExitTwo) {
  for (const char* options : {"--dialect gsm", "--scenario /no/such/file", "--frobnicate", "--air /no/such/file --air-after /tmp/x",
                              "--air-after /tmp/x"}) {
    const std::string command = std::string("'" UHF_MODEM_SIM_PROGRAM "' ") + options + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << options;
    EXPECT_EQ(2, WEXITSTATUS(status)) << options;
  }
}

}  // namespace
