/*
 * Runs the parsing and formatting helpers on literal text and checks that the recording double
 * reads back what was applied. Each test builds its own input and touches neither files nor
 * network interfaces. The samples place rows and blocks of other interfaces among the wanted ones,
 * so that a parser picking by position would fail.
 */
#include "Network/NetworkTexts.h"
#include "Network/RecordingNetwork.h"

#include <gtest/gtest.h>

using namespace Host::Network;

TEST(NetworkTextsTest, MacAndAddresses) {
  // 0x00 and 0x04 check the zero padding, the bytes with letters the upper case.
  const unsigned char mac[] = {0x00, 0x1a, 0x2b, 0xc3, 0x04, 0xff};
  EXPECT_EQ(MacText(mac, 6), "00-1A-2B-C3-04-FF");
  EXPECT_EQ(MacText(mac, 5), "");
  EXPECT_TRUE(IsIpv4("192.0.2.1"));
  // The entry with text after a valid address shows that the whole string has to match, not just
  // its start.
  for (const char* bad : {"", "192.0.2", "192.0.2.256", "a.b.c.d", "192.0.2.1;reboot", "-1.0.0.0"})
    EXPECT_FALSE(IsIpv4(bad)) << bad;
  const std::pair<const char*, int> masks[] = {{"255.255.255.0", 24}, {"255.255.255.255", 32}, {"0.0.0.0", 0},
                                               {"255.255.240.0", 20}, {"255.0.255.0", -1},     {"x", -1}};
  for (const auto& m : masks) EXPECT_EQ(PrefixLength(m.first), m.second) << m.first;
}

TEST(NetworkTextsTest, NameServersAreReadAndReplacedKeepingOtherLines) {
  const std::string resolver = "# generated\nsearch example.org\nnameserver 192.0.2.53\nnameserver 192.0.2.54\n"
                               "nameserver 192.0.2.55\n";
  EXPECT_EQ(ParseNameServers(resolver), (std::vector<std::string>{"192.0.2.53", "192.0.2.54", "192.0.2.55"}));
  EXPECT_EQ(ReplaceNameServers(resolver, {"198.51.100.1"}),
            "# generated\nsearch example.org\nnameserver 198.51.100.1\n");
  // An empty list removes the name servers and leaves the other lines as they were.
  EXPECT_EQ(ReplaceNameServers(resolver, {}), "# generated\nsearch example.org\n");
}

TEST(NetworkTextsTest, DefaultGatewayOfTheInterfaceOnly) {
  // The wlan0 default route comes first, and eth0 has a network row before its own default, so
  // both the name and the destination have to be compared.
  const std::string routes =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
      "wlan0\t00000000\t0102000A\t0003\t0\t0\t600\t00000000\n"
      "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"
      "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n";
  EXPECT_EQ(DefaultGatewayFromRoutes(routes, "eth0"), "192.0.2.1");
  // 0102000A holds the octets in reverse: 0A, 00, 02, 01 is 10.0.2.1.
  EXPECT_EQ(DefaultGatewayFromRoutes(routes, "wlan0"), "10.0.2.1");
  EXPECT_EQ(DefaultGatewayFromRoutes(routes, "usb0"), "");
}

TEST(NetworkTextsTest, TheLastLeaseOfTheInterface) {
  // Two eth0 blocks surround one for wlan0. The later eth0 block has to win, and the wlan0 block
  // covers the epoch form and a missing lease time.
  const std::string leases =
      "lease {\n  interface \"eth0\";\n  fixed-address 192.0.2.10;\n  option dhcp-lease-time 3600;\n"
      "  option dhcp-server-identifier 192.0.2.1;\n  expire 4 2026/12/17 10:00:00;\n}\n"
      "lease {\n  interface \"wlan0\";\n  option dhcp-server-identifier 10.0.0.1;\n  expire epoch 1800000000;\n}\n"
      "lease {\n  interface \"eth0\";\n  option dhcp-lease-time 7200;\n"
      "  option dhcp-server-identifier 192.0.2.2;\n  expire 5 2026/12/18 12:00:00;\n}\n";
  DhcpLease lease;
  ASSERT_TRUE(ParseDhclientLease(leases, "eth0", &lease));
  EXPECT_EQ(lease.server, "192.0.2.2");
  EXPECT_EQ(lease.expires, 1797595200);  // 2026-12-18 12:00:00 UTC
  // 7200 seconds before 12:00:00 is 10:00:00 on the same day.
  EXPECT_EQ(lease.obtained, 1797595200 - 7200);
  ASSERT_TRUE(ParseDhclientLease(leases, "wlan0", &lease));
  EXPECT_EQ(lease.server, "10.0.0.1");
  EXPECT_EQ(lease.expires, 1800000000);
  EXPECT_EQ(lease.obtained, 0);  // no lease time given
  EXPECT_FALSE(ParseDhclientLease(leases, "usb0", &lease));
}

TEST(RecordingNetworkTest, AppliedValuesReadBack) {
  RecordingNetwork network;
  // This refused call comes first on purpose of the last check: the log must hold one entry, the
  // accepted call's.
  EXPECT_FALSE(network.ApplyStatic("eth0", "192.0.2.5", "255.0.255.0", ""));
  EXPECT_TRUE(network.ApplyStatic("eth0", "192.0.2.5", "255.255.255.0", "192.0.2.1"));
  AdapterInfo info;
  ASSERT_TRUE(network.ReadAdapter("eth0", &info));
  EXPECT_EQ(info.ipAddress, "192.0.2.5");
  EXPECT_EQ(network.applied(), std::vector<std::string>{"static eth0 192.0.2.5 255.255.255.0 192.0.2.1"});
}
