#include "NetworkServices/Services/WQNetworkServers.h"

#include <gtest/gtest.h>


#include "DeviceManager/DataStreamRouter.h"
#include "DeviceManager/SystemState.h"
#include "FakeBoardPort.h"
#include "LogCapture.h"
#include "NetworkServices/Services/TcpServer.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Network/RecordingNetwork.h"

namespace {


struct ServersFixture : ::testing::Test {
  ServersFixture() {
    state.lanLink.store(1);
    settings.enabled = true;
    settings.port = 0;
    settings.password = "pw";
    SetIp("127.0.0.1");
  }
  // Every adapter name stands for the fixture's one adapter; an empty address removes it.
  void SetIp(const std::string& ip) {
    if (ip.empty()) return network->RemoveAdapter("lo");
    Host::Network::AdapterInfo info;
    info.ipAddress = ip;
    info.subnetMask = "255.0.0.0";
    info.operational = true;
    network->SetAdapter("lo", info);
  }
  // Port 0 stands in for a free port: the settings check refuses it, so the tests set
  // a port the system picked once.
  NetworkServices::TcpServerSettings Read() { return settings; }

  SystemState state;
  std::shared_ptr<Host::Network::RecordingNetwork> network = std::make_shared<Host::Network::RecordingNetwork>();
  WQNetworkAdapterManager adapters{&state, network, [](const std::wstring&) { return std::string("lo"); }};
  DataStreamRouter router;
  TestSupport::FakeBoardPort board;
  NetworkServices::TcpServerSettings settings;
  WQNetworkServers servers{&adapters, &router, &board, [this] { return Read(); }};
};

int FreePort() {
  TCPServer::TcpServer probe(nullptr, nullptr);
  if (!probe.Start({"127.0.0.1", 0, "x"})) return 0;
  const int port = probe.GetPort();
  probe.Stop();
  return port;
}

TEST_F(ServersFixture, ListensOnTheAdapterAddressWhenNoneIsSet) {
  settings.port = FreePort();
  ASSERT_GT(settings.port, 0);
  EXPECT_FALSE(servers.IsListening());
  EXPECT_EQ(servers.GetServerAddress(), "127.0.0.1");  // the adapter's, the server keeps none
  ASSERT_TRUE(servers.Listen());
  EXPECT_TRUE(servers.IsListening());
  EXPECT_TRUE(servers.Listen());  // a second call keeps the socket
  EXPECT_EQ(servers.GetTcpServer().GetPort(), settings.port);
  EXPECT_EQ(servers.GetServerAddress(), "127.0.0.1");
  servers.Restart();
  EXPECT_TRUE(servers.IsListening());
  servers.Close();
  EXPECT_FALSE(servers.IsListening());
}

// The stored address is where the TCP server screen last saw the device; the adapter's address
// may have changed since (a new lease in the run, or at the next start).
TEST_F(ServersFixture, TheStoredAddressNeverOutrunsTheAdapters) {
  settings.port = FreePort();
  ASSERT_GT(settings.port, 0);
  settings.address = "127.000.000.003";
  EXPECT_EQ(servers.GetListenAddress(), "127.0.0.1");
  EXPECT_EQ(servers.GetServerAddress(), "127.0.0.1");
  ASSERT_TRUE(servers.Listen());
  EXPECT_EQ(servers.GetTcpServer().GetHost(), "127.0.0.1");
  SetIp("");
  EXPECT_EQ(servers.GetListenAddress(), "") << "no adapter address: nothing to listen on";
  servers.Close();
  EXPECT_FALSE(servers.Listen());
}

TEST_F(ServersFixture, RefusalsAreLoggedOnceAndNeverListen) {
  TestSupport::LogCapture capture("network_servers_log.txt");

  settings.port = 8002;
  settings.enabled = false;
  EXPECT_FALSE(servers.Listen());
  EXPECT_FALSE(servers.Listen());
  settings.enabled = true;
  settings.password = "";
  EXPECT_FALSE(servers.Listen());
  settings.password = "pw";
  settings.port = 65536;
  EXPECT_FALSE(servers.Listen());
  settings.port = 8002;
  SetIp("0.0.0.0");
  EXPECT_FALSE(servers.Listen());
  EXPECT_FALSE(servers.IsListening());

  capture.Stop();
  const std::string log = capture.Text();
  auto count = [&log](const std::string& what) {
    std::size_t n = 0;
    for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("switched off"), 1u) << log;
  EXPECT_EQ(count("no password set"), 1u) << log;
  EXPECT_EQ(count("port out of range"), 1u) << log;
  EXPECT_EQ(count("no address of this device"), 1u) << log;
}

struct RestartCase {
  const char* ip;
  const char* server;
  bool restart;
};

class RestartRuleTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartRuleTest, Table) {
  EXPECT_EQ(ServerNeedsRestart(GetParam().ip, GetParam().server), GetParam().restart)
      << GetParam().ip << " / " << GetParam().server;
}

INSTANTIATE_TEST_SUITE_P(Rule, RestartRuleTest,
                         ::testing::Values(RestartCase{"10.0.0.5", "10.0.0.5", false},
                                           RestartCase{"10.0.0.5", "10.0.0.6", true},
                                           RestartCase{"10.0.0.5", "127.0.0.1", true},
                                           RestartCase{"127.0.0.1", "127.0.0.1", false},
                                           RestartCase{"127.0.0.1", "10.0.0.5", true},
                                           RestartCase{"0.0.0.0", "127.0.0.1", false},
                                           RestartCase{"0.0.0.0", "0.0.0.0", false},
                                           RestartCase{"0.0.0.0", "10.0.0.5", true}));

TEST_F(ServersFixture, UpkeepListensThenFollowsTheAdapterAddress) {
  TestSupport::LogCapture capture("network_servers_upkeep_log.txt");
  settings.port = FreePort();
  ASSERT_GT(settings.port, 0);
  // What the TCP server screen stored while the adapter had 127.0.0.1.
  settings.address = "127.000.000.001";
  UpdateNetworkServers(servers, adapters);
  ASSERT_TRUE(servers.IsListening());
  EXPECT_EQ(servers.GetTcpServer().GetHost(), "127.0.0.1");
  // A new lease: the restart listens on the new address, and the next upkeep leaves it there.
  SetIp("127.0.0.2");
  UpdateNetworkServers(servers, adapters);
  ASSERT_TRUE(servers.IsListening());
  EXPECT_EQ(servers.GetTcpServer().GetHost(), "127.0.0.2");
  EXPECT_EQ(servers.GetServerAddress(), "127.0.0.2");
  UpdateNetworkServers(servers, adapters);
  EXPECT_EQ(servers.GetTcpServer().GetHost(), "127.0.0.2");
  // An address this machine does not have: the restart tries it and the server stops listening
  // rather than fall back to every interface or to an older address.
  SetIp("192.0.2.1");
  UpdateNetworkServers(servers, adapters);
  EXPECT_FALSE(servers.IsListening());
  SetIp("127.0.0.1");
  UpdateNetworkServers(servers, adapters);
  EXPECT_TRUE(servers.IsListening());
  EXPECT_EQ(servers.GetTcpServer().GetHost(), "127.0.0.1");

  capture.Stop();
  const std::string log = capture.Text();
  std::size_t restarts = 0;
  for (auto at = log.find("restarting"); at != std::string::npos; at = log.find("restarting", at + 1)) ++restarts;
  EXPECT_EQ(restarts, 2u) << "one for each address change while listening\n" << log;
}

TEST(NormalizeIpv4, Table) {
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("010.001.000.005"), "10.1.0.5");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("000.000.000.000"), "0.0.0.0");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("1.2.3"), "1.2.3");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("1.2.3.4."), "1.2.3.4.");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("256.1.1.1"), "256.1.1.1");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text("::1"), "::1");
  EXPECT_EQ(NetworkServices::NormalizeIpv4Text(""), "");
}

}  // namespace
