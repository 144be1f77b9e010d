#include "Network/NetworkTexts.h"
#include "Network/RecordingNetwork.h"
#include "Network/SystemNetwork.h"
#include "Devices/Network/TcpipValues.h"
#include "Devices/Network/WQEthernet.h"
#include "NetnsFixture.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

using Devices::WQEthernet;
using Host::Network::AdapterInfo;
using Host::Network::DhcpLease;
using Host::Network::RecordingNetwork;

namespace {

class EthernetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ethernetXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    store_ = std::make_shared<Registry::Store>(root_ + "/registry.json");
  }
  void TearDown() override { EXPECT_EQ(std::system(("rm -rf " + root_).c_str()), 0); }

  std::unique_ptr<WQEthernet> Device(WQEthernet::LinkReports reports = {}) {
    // Adapter names stand for interfaces of the same name, lower-cased.
    return std::make_unique<WQEthernet>(network_, store_, std::move(reports), [](const std::wstring& name) {
      return name == L"SMSC91181" ? std::string("eth0") : Util::WideToUtf8(name);
    });
  }
  std::vector<std::uint8_t> Bytes(const std::wstring& adapter, const wchar_t* name) {
    Registry::Value value;
    EXPECT_EQ(store_->GetValue(Registry::Root::LocalMachine, Devices::TcpipKey(adapter), name, value),
              Registry::Status::Ok);
    EXPECT_EQ(value.type, Registry::ValueType::MultiString) << Util::WideToUtf8(name);
    return value.bytes;
  }
  std::vector<std::wstring> Texts(const std::wstring& adapter, const wchar_t* name) {
    std::vector<std::wstring> texts;
    EXPECT_TRUE(Devices::ReadTextList(*store_, adapter, name, &texts));
    return texts;
  }

  std::string root_;
  std::shared_ptr<Registry::Store> store_;
  std::shared_ptr<RecordingNetwork> network_ = std::make_shared<RecordingNetwork>();
};

AdapterInfo Adapter(const char* mac, const char* ip, bool up = true) {
  AdapterInfo info;
  info.macAddress = mac;
  info.ipAddress = ip;
  info.subnetMask = "255.255.255.0";
  info.defaultGateway = "192.0.2.1";
  info.operational = up;
  return info;
}

}  // namespace

TEST_F(EthernetTest, RegistryValuesKeepTheDeviceForm) {
  auto device = Device();
  device->SetStaticAddresses(L"192.0.2.10", L"255.255.255.0", L"192.0.2.1");
  EXPECT_EQ(Bytes(L"SMSC91181", L"DefaultGateway").size(), 22u);  // 9 characters
  EXPECT_EQ(Texts(L"SMSC91181", L"IpAddress"), std::vector<std::wstring>{L"192.0.2.10"});
  // An address left empty is still the text, its zero and the list's final zero.
  device->SetStaticAddresses(L"192.0.2.10", L"255.255.255.0", L"");
  EXPECT_EQ(Bytes(L"SMSC91181", L"DefaultGateway").size(), 4u);

  const struct {
    const wchar_t *primary, *secondary;
    std::vector<std::wstring> texts;
    std::size_t bytes;
  } cases[] = {
      {L"192.0.2.53", L"192.0.2.54", {L"192.0.2.53", L"192.0.2.54"}, 2 * (11 + 11 + 1)},
      {L"", L"192.0.2.54", {L"192.0.2.54"}, 2 * (11 + 1)},
      {L"192.0.2.53", L"", {L"192.0.2.53"}, 2 * (11 + 1)},
      {L"", L"", {L""}, 2},
  };
  for (const auto& c : cases) {
    device->SetDnsServers(c.primary, c.secondary);
    EXPECT_EQ(Texts(L"SMSC91181", L"DNS"), c.texts);
    EXPECT_EQ(Bytes(L"SMSC91181", L"DNS").size(), c.bytes);
  }

  // A store written while the lists were binary values still reads.
  store_->SetValue(Registry::Root::LocalMachine, Devices::TcpipKey(L"SMSC91181"), L"Subnetmask",
                   Registry::Value::Binary(Devices::MultiStringBytes({L"255.255.0.0"})));
  EXPECT_EQ(Texts(L"SMSC91181", L"Subnetmask"), std::vector<std::wstring>{L"255.255.0.0"});

  EXPECT_FALSE(device->IsDhcpEnabled());
  device->SetDhcpEnabled(1, L"SDIO86861");  // the adapter passed, not the device's
  EXPECT_FALSE(device->IsDhcpEnabled());
  device->SetAdapterName(L"SDIO86861");
  EXPECT_TRUE(device->IsDhcpEnabled());
}

TEST_F(EthernetTest, RefreshReadsTheMatchingAdapterOnly) {
  network_->SetAdapter("eth0", Adapter("00-11-22-33-44-55", "192.0.2.10"));
  network_->SetAdapter("wlan0", Adapter("66-77-88-99-AA-BB", "198.51.100.7"));
  DhcpLease ethLease{"192.0.2.1", 1797591600, 1797595200};
  DhcpLease wlanLease{"198.51.100.1", 1700000000, 0};
  network_->SetLease("eth0", ethLease);
  network_->SetLease("wlan0", wlanLease);
  network_->SetDnsServers({"192.0.2.53"});
  auto device = Device();

  ASSERT_TRUE(device->Refresh());
  EXPECT_EQ(device->GetMacAddress(), L"00-11-22-33-44-55");
  EXPECT_EQ(device->GetIpAddress(), L"192.0.2.10");
  EXPECT_EQ(device->GetSubnetMask(), L"255.255.255.0");
  EXPECT_EQ(device->GetDefaultGateway(), L"192.0.2.1");
  EXPECT_EQ(device->GetDhcpServer(), L"");  // DHCP off: no lease texts
  EXPECT_EQ(device->GetLeaseExpires(), L"");
  std::wstring primary, secondary = L"stale";
  device->GetDnsServers(&primary, &secondary);
  EXPECT_EQ(primary, L"192.0.2.53");
  EXPECT_EQ(secondary, L"");

  device->SetDhcpEnabled(1, L"SMSC91181");
  ASSERT_TRUE(device->Refresh());
  EXPECT_EQ(device->GetDhcpServer(), L"192.0.2.1");
  EXPECT_EQ(device->GetLeaseObtained(), Devices::LeaseTimeText(1797591600));
  EXPECT_EQ(device->GetLeaseExpires(), Devices::LeaseTimeText(1797595200));

  device->SetAdapterName(L"wlan0");
  device->SetDhcpEnabled(1, L"wlan0");
  ASSERT_TRUE(device->Refresh());
  EXPECT_EQ(device->GetDhcpServer(), L"198.51.100.1");
  EXPECT_EQ(device->GetLeaseExpires(), L"");  // a lease time of 0 stays empty
  EXPECT_EQ(device->GetLeaseObtained(), Devices::LeaseTimeText(1700000000));

  // Absent adapter: true, values kept. Name servers unreadable: false.
  device->SetAdapterName(L"usb0");
  EXPECT_TRUE(device->Refresh());
  EXPECT_EQ(device->GetIpAddress(), L"198.51.100.7");
  device->SetAdapterName(L"wlan0");
  network_->FailDnsReads(true);
  EXPECT_FALSE(device->Refresh());
}

// Only the unassigned address itself stops the remote-control dial: a network whose address
// merely holds the same digits ("10.0.0.0") is a real one.
TEST(UsableIpAddressTest, OnlyTheWholeUnassignedAddressIsRefused) {
  const struct {
    const wchar_t* address;
    bool usable;
  } cases[] = {{L"", false},          {L"0.0.0.0", false},     {L"10.0.0.0", true},
               {L"100.0.0.0", true},  {L"10.0.0.01", true},    {L"192.168.1.5", true}};
  for (const auto& c : cases) EXPECT_EQ(Devices::IsUsableIpAddress(c.address), c.usable) << Util::WideToUtf8(c.address);
}

TEST(LeaseTimeTextTest, MonthDayYearThenTime) {
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  EXPECT_EQ(Devices::LeaseTimeText(1797595200 + 3 * 3600 + 5 * 60 + 9), L"12/18/2026, 15 : 5 : 9");
}

TEST_F(EthernetTest, LinkCheckCountsUpChecksAndRaisesTheCounterFromThe61st) {
  network_->SetAdapter("eth0", Adapter("00-11-22-33-44-55", ""));
  int raised = 0;
  bool lanConnected = false;
  auto device = Device({[&] { return lanConnected; }, [&] { ++raised; }});
  device->SetLanInUse(true);
  for (int i = 0; i < 60; ++i) device->CheckLink();
  EXPECT_EQ(raised, 0);
  device->CheckLink();
  EXPECT_EQ(raised, 1);
  device->CheckLink();
  EXPECT_EQ(raised, 2);
  lanConnected = true;
  device->CheckLink();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(device->GetLinkUpCount(), 63);
  EXPECT_TRUE(device->IsLanInUse());

  network_->SetAdapter("eth0", Adapter("00-11-22-33-44-55", "", false));
  device->CheckLink();
  EXPECT_EQ(device->GetLinkUpCount(), 0);
  EXPECT_FALSE(device->IsLanInUse());
  network_->RemoveAdapter("eth0");
  EXPECT_FALSE(device->IsConnected());
}

TEST_F(EthernetTest, RebindAppliesTheStoredValues) {
  auto device = Device();
  device->SetDhcpEnabled(0, L"SMSC91181");
  device->SetStaticAddresses(L"192.0.2.10", L"255.255.255.0", L"192.0.2.1");
  device->SetDnsServers(L"", L"192.0.2.54");
  device->RebindAdapter();
  EXPECT_EQ(network_->applied(), (std::vector<std::string>{"dhcp eth0 off",
                                                           "static eth0 192.0.2.10 255.255.255.0 192.0.2.1",
                                                           "dns 192.0.2.54"}));
  device->SetDhcpEnabled(1, L"SMSC91181");
  device->RebindAdapter();
  EXPECT_EQ(network_->applied().back(), "dhcp eth0 on");
}

TEST_F(EthernetTest, RefreshAgainstReadsOnAnotherThread) {
  network_->SetAdapter("eth0", Adapter("00-11-22-33-44-55", "192.0.2.10"));
  auto device = Device();
  ASSERT_TRUE(device->Refresh());
  std::thread timer([&] {
    for (int i = 0; i < 300; ++i) {
      network_->SetAdapter("eth0", Adapter("00-11-22-33-44-55", i % 2 ? "192.0.2.10" : "192.0.2.11"));
      device->Refresh();
    }
  });
  for (int i = 0; i < 300; ++i) {
    const std::wstring ip = device->GetIpAddress();
    EXPECT_TRUE(ip == L"192.0.2.10" || ip == L"192.0.2.11") << Util::WideToUtf8(ip);
  }
  timer.join();
}

namespace {
class EthernetNamespaceTest : public NetnsTesting::NamespaceFixture {};
}  // namespace

TEST_F(EthernetNamespaceTest, StaticValuesRebindAndReadBack) {
  char pattern[] = "/tmp/ethernetnsXXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  InNamespace([&] {
    Host::Network::SystemNetworkConfig config;
    config.routesFile = "/proc/thread-self/net/route";
    config.resolverFile = root + "/resolv.conf";
    config.dhcpRelease = {"true"};
    auto network = std::make_shared<Host::Network::SystemNetwork>(config);
    WQEthernet device(network, std::make_shared<Registry::Store>(root + "/registry.json"), {},
                      [](const std::wstring&) { return std::string("yqa"); });
    device.SetDhcpEnabled(0, L"SMSC91181");
    device.SetStaticAddresses(L"192.0.2.20", L"255.255.255.0", L"192.0.2.1");
    device.SetDnsServers(L"192.0.2.53", L"");
    device.RebindAdapter();
    const std::string addresses = NetnsTesting::IpOutput(space_, "-j addr show dev yqa");
    EXPECT_NE(addresses.find("\"local\":\"192.0.2.20\",\"prefixlen\":24"), std::string::npos) << addresses;
    ASSERT_TRUE(device.Refresh());
    EXPECT_EQ(device.GetIpAddress(), L"192.0.2.20");
    EXPECT_EQ(device.GetSubnetMask(), L"255.255.255.0");
    EXPECT_EQ(device.GetDefaultGateway(), L"192.0.2.1");
    std::wstring primary, secondary;
    device.GetDnsServers(&primary, &secondary);
    EXPECT_EQ(primary, L"192.0.2.53");
    EXPECT_TRUE(NetnsTesting::Eventually([&] { return device.IsConnected(); }));
    ASSERT_TRUE(NetnsTesting::RunIp({"link", "set", "yqb", "down"}));
    EXPECT_TRUE(NetnsTesting::Eventually([&] { return !device.IsConnected(); }));
  });
  EXPECT_EQ(std::system(("rm -rf " + root).c_str()), 0);
}
