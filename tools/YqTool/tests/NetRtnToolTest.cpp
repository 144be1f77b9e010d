// yq-tool net rtn over the simulated board on three "sharedmem" ports with the test caster: the
// manager starts the NTRIP client from the data folder's settings and prints the texts each
// second; arguments it cannot use are refused.

#include <gtest/gtest.h>

#include <sstream>

#include "Paths/TempRoots.h"
#include "Simulator.h"
#include "TestCaster.h"
#include "ToolGroup.h"

namespace {

// Calls the tool's entry point inside the test process, so the caster and the simulated board can
// run beside it and be asked afterwards what they saw. The settings file links the parts: it
// carries the caster's address and port, and the tool reads it from the data folder. The second
// test starts neither, since bad arguments must be turned down with the usage text alone.
class NetRtnToolTest : public TestSupport::TempRootsTest {
 protected:
  std::ostringstream out_, err_;
};

TEST_F(NetRtnToolTest, RunsTheNtripClientFromTheSettingsAndPrintsItsTexts) {
  // Must be started before the settings are written, because they need its port number.
  NtripTest::TestCaster caster;
  ASSERT_TRUE(caster.Start());
  const std::string group = "Stng/Vrs/NetworkServices/";
  const std::string client = group + "ntrip_client/";
  Write("data/KP4Settings.ini", "[F2]\n" + group + "NetworkClientType=ntrip_client\n" + client + "isEnabled=on\n" +
                                    client + "settings/IPAddress=127.000.000.001\n" + client +
                                    "settings/TCPport=" + std::to_string(caster.GetPort()) + "\n" + client +
                                    "settings/Username=user\n" + client + "settings/Password=pass\n" + client +
                                    "settings/Mountpoint=MOUNT\n" + client + "settings/GSMFormat=RTK - RTCM 3.0\n");
  // The host's loopback stands for the cable adapter.
  Set("YQ_NET_ADAPTER_MAP", "SMSC91181=lo");
  GnssSim::Simulator sim(GnssSim::Scenario{}, std::make_shared<GnssSim::SteadySimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA2"));
  // This channel is tied to the board's /dev/tcpcl/a port; the other two keep the default.
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA3", "/dev/tcpcl/a"));
  ASSERT_TRUE(sim.Start());
  ASSERT_EQ(YqTool::RunTool({"net", "rtn", "--data", Host("data"), "sharedmem:GTA1", "sharedmem:GTA2",
                             "sharedmem:GTA3", "--seconds", "4"},
                            out_, err_),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("type RTN  ntrip client CONNECTED  ntrip server -  receiver client --"), std::string::npos)
      << out_.str();
  // Shows that the connection really reached the caster; more than one request is allowed.
  EXPECT_GE(caster.GetRequestLog().size(), 1u);
  ::unsetenv("YQ_NET_ADAPTER_MAP");
}

TEST_F(NetRtnToolTest, RefusesArgumentsItCannotUse) {
  // In turn: no --seconds, a word instead of a number, zero seconds, and two ports named a and b.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"net", "rtn", "--data", Host("data"), "sharedmem:GTA1"},
        std::vector<std::string>{"net", "rtn", "--data", Host("data"), "sharedmem:GTA1", "--seconds", "x"},
        std::vector<std::string>{"net", "rtn", "--data", Host("data"), "sharedmem:GTA1", "--seconds", "0"},
        std::vector<std::string>{"net", "rtn", "--data", Host("data"), "a", "b", "--seconds", "2"}}) {
    // Emptied for each case, so the usage text found belongs to this run and not to the one
    // before.
    err_.str("");
    EXPECT_EQ(YqTool::RunTool(args, out_, err_), 2);
    EXPECT_NE(err_.str().find("usage: yq-tool net rtn"), std::string::npos);
  }
}

}  // namespace
