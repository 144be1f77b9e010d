// The system backend against real interfaces in a network namespace of its own.

#include "Network/SystemNetwork.h"
#include "NetnsFixture.h"

using namespace Host::Network;
using NetnsTesting::IpOutput;
using NetnsTesting::RunIp;

namespace {

class NamespaceTest : public NetnsTesting::NamespaceFixture {};

SystemNetworkConfig NamespaceConfig() {
  SystemNetworkConfig config;
  config.routesFile = "/proc/thread-self/net/route";  // the thread's namespace, not the process's
  return config;
}

}  // namespace

TEST_F(NamespaceTest, StaticValuesAreAppliedAndReadBack) {
  InNamespace([&] {
    SystemNetwork network(NamespaceConfig());
    ASSERT_TRUE(network.ApplyStatic("yqa", "192.0.2.10", "255.255.255.0", "192.0.2.1"));
    AdapterInfo info;
    EXPECT_TRUE(NetnsTesting::Eventually([&] { return network.ReadAdapter("yqa", &info) && info.operational; }));
    EXPECT_EQ(info.ipAddress, "192.0.2.10");
    EXPECT_EQ(info.subnetMask, "255.255.255.0");
    EXPECT_EQ(info.defaultGateway, "192.0.2.1");
    EXPECT_EQ(info.macAddress.size(), 17u);
    EXPECT_FALSE(network.ReadAdapter("yqnone", &info));
    EXPECT_FALSE(network.ApplyStatic("yqa", "192.0.2.10", "255.0.255.0", ""));

    // What iproute2 reports is what was read.
    const std::string addresses = IpOutput(space_, "-j addr show dev yqa");
    EXPECT_NE(addresses.find("\"local\":\"192.0.2.10\",\"prefixlen\":24"), std::string::npos) << addresses;
    std::string mac = info.macAddress;
    for (char& c : mac) c = c == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(IpOutput(space_, "-j link show dev yqa").find(mac), std::string::npos);
    EXPECT_NE(IpOutput(space_, "-j route show default").find("\"gateway\":\"192.0.2.1\""), std::string::npos);

    // The peer going down takes the link down.
    ASSERT_TRUE(RunIp({"link", "set", "yqb", "down"}));
    EXPECT_TRUE(NetnsTesting::Eventually([&] { return network.ReadAdapter("yqa", &info) && !info.operational; }));
  });
}
