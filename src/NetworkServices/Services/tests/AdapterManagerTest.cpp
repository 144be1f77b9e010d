#include "NetworkServices/Services/WQNetworkAdapterManager.h"

#include <gtest/gtest.h>

#include <map>

#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Services/ToWideString.h"
#include "Devices/Network/AdapterInterface.h"
#include "Network/RecordingNetwork.h"
#include "Network/SystemNetwork.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Adapters by device name (the resolver leaves names as they are), and the names that were read.
class FakeNetwork : public Host::Network::RecordingNetwork {
 public:
  bool ReadAdapter(const std::string& interfaceName, Host::Network::AdapterInfo* info) override {
    reads.push_back(interfaceName);
    return RecordingNetwork::ReadAdapter(interfaceName, info);
  }
  void Add(const std::string& name, const std::string& ip) {
    Host::Network::AdapterInfo info;
    info.ipAddress = ip;
    info.subnetMask = "255.255.255.0";
    info.defaultGateway = "10.0.0.1";
    info.operational = true;
    SetAdapter(name, info);
  }
  std::vector<std::string> reads;
};

std::string SameName(const std::wstring& adapterName) { return Util::WideToUtf8(adapterName); }

struct ChoiceCase {
  bool cable;
  bool wifi;
  bool gprs;
  const wchar_t* chosen;
  const wchar_t* ip;
};

class AdapterChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AdapterChoiceTest, PicksCableThenWiFiThenDialUp) {
  const ChoiceCase& c = GetParam();
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "10.0.0.5");
  reader->Add("SDIO86861", "192.168.1.7");
  reader->Add("HAYES COMPATIBLE ON SER8:", "100.64.0.9");
  SystemState state;
  state.lanLink.store(c.cable ? 1 : 0);
  WQNetworkAdapterManager manager(&state, reader, SameName);
  manager.SetWiFiAssociated(c.wifi);
  manager.SetGprsConnectedQuery([&c] { return c.gprs; });
  EXPECT_EQ(manager.ChooseAdapter(), c.chosen);
  EXPECT_EQ(manager.GetIpAddress(), c.ip);
  EXPECT_EQ(manager.GetEthernet()->IsLanInUse(), c.cable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdapterChoiceTest,
    ::testing::Values(ChoiceCase{true, true, true, L"SMSC91181", L"10.0.0.5"},
                      ChoiceCase{true, false, false, L"SMSC91181", L"10.0.0.5"},
                      ChoiceCase{false, true, true, L"SDIO86861", L"192.168.1.7"},
                      ChoiceCase{false, false, true, L"HAYES COMPATIBLE ON SER8:", L"100.64.0.9"},
                      // Nothing chosen: the adapter object keeps the one it had (none yet).
                      ChoiceCase{false, false, false, L"", L""}));

TEST(AdapterManager, ChoiceIsReloadedBeforeEachRead) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "10.0.0.5");
  reader->Add("SDIO86861", "0.0.0.0");
  SystemState state;
  WQNetworkAdapterManager manager(&state, reader, SameName);
  manager.SetWiFiAssociated(true);
  EXPECT_FALSE(manager.HasIpAddress());
  state.lanLink.store(1);
  EXPECT_TRUE(manager.HasIpAddress());
  EXPECT_EQ(manager.GetSubnetMask(), L"255.255.255.0");
  EXPECT_EQ(manager.GetDefaultGateway(), L"10.0.0.1");
  reader->Add("SMSC91181", "10.0.0.6");
  EXPECT_EQ(manager.GetIpAddress(), L"10.0.0.6");
}

TEST(AdapterManager, ConnectedChecksLookAtTheirOwnAdapter) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "0.0.0.0");
  reader->Add("SDIO86861", "192.168.1.7");
  SystemState state;
  WQNetworkAdapterManager manager(&state, reader, SameName);
  EXPECT_FALSE(manager.IsEthernetConnected());  // cable out: not even read
  EXPECT_TRUE(reader->reads.empty());
  state.lanLink.store(1);
  EXPECT_FALSE(manager.IsEthernetConnected());  // in, but no address
  EXPECT_FALSE(manager.IsWiFiConnected());       // not associated
  manager.SetWiFiAssociated(true);
  EXPECT_TRUE(manager.IsWiFiConnected());
  EXPECT_EQ(manager.GetEthernet()->GetAdapterName(), L"SDIO86861");
  // An adapter that is not there has no address either.
  reader->RemoveAdapter("SMSC91181");
  EXPECT_FALSE(manager.IsEthernetConnected());
  EXPECT_EQ(manager.GetEthernet(), manager.GetEthernet());
}

TEST(AdapterManager, CableLinkFollowsTheCableInterfaceWithoutRepointingTheShownAdapter) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SDIO86861", "192.168.1.7");
  SystemState state;
  WQNetworkAdapterManager manager(&state, reader, SameName);
  manager.SetWiFiAssociated(true);
  ASSERT_EQ(manager.GetIpAddress(), L"192.168.1.7");
  EXPECT_FALSE(manager.IsCableLinkUp()) << "no cable interface listed";
  Host::Network::AdapterInfo down;
  down.ipAddress = "10.0.0.5";
  reader->SetAdapter("SMSC91181", down);
  EXPECT_FALSE(manager.IsCableLinkUp()) << "listed, but its link is down";
  reader->Add("SMSC91181", "10.0.0.5");
  EXPECT_TRUE(manager.IsCableLinkUp());
  EXPECT_EQ(manager.GetEthernet()->GetAdapterName(), L"SDIO86861");
  // The LAN task stores the link as the cable flag; the choice then takes the cable.
  state.lanLink.store(manager.IsCableLinkUp() ? 1 : 0);
  EXPECT_EQ(manager.GetIpAddress(), L"10.0.0.5");
}

TEST(AdapterManager, LanCheckRaisesCounterElevenAfterSixtyLinkUpChecksWithoutAddress) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "0.0.0.0");
  SystemState state;
  WQNetworkAdapterManager manager(&state, reader, SameName);
  const int before = state.GetValue(11);
  for (int check = 1; check <= 60; ++check) {
    state.lanLink.store(manager.UpdateCableLink() ? 1 : 0);
  }
  EXPECT_EQ(state.GetValue(11), before) << "quiet for the first 60 checks";
  EXPECT_TRUE(manager.UpdateCableLink());
  EXPECT_TRUE(manager.UpdateCableLink());
  EXPECT_EQ(state.GetValue(11), before + 2) << "raised on every check from the 61st";
  // With an address the LAN counts as connected: nothing more is raised.
  reader->Add("SMSC91181", "10.0.0.5");
  EXPECT_TRUE(manager.UpdateCableLink());
  EXPECT_EQ(state.GetValue(11), before + 2);
  // A link down resets the count, so another 60 quiet checks follow.
  Host::Network::AdapterInfo down;
  reader->SetAdapter("SMSC91181", down);
  EXPECT_FALSE(manager.UpdateCableLink());
  reader->Add("SMSC91181", "0.0.0.0");
  for (int check = 1; check <= 60; ++check) manager.UpdateCableLink();
  EXPECT_EQ(state.GetValue(11), before + 2);
}

TEST(AdapterManager, ACableFoundDownIsNoLongerInUseOnTheShownAdapter) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "10.0.0.5");
  SystemState state;
  state.lanLink.store(1);
  WQNetworkAdapterManager manager(&state, reader, SameName);
  ASSERT_EQ(manager.GetIpAddress(), L"10.0.0.5");
  ASSERT_TRUE(manager.GetEthernet()->IsLanInUse());
  EXPECT_TRUE(manager.UpdateCableLink());
  EXPECT_TRUE(manager.GetEthernet()->IsLanInUse());
  reader->SetAdapter("SMSC91181", Host::Network::AdapterInfo());
  EXPECT_FALSE(manager.UpdateCableLink());
  EXPECT_FALSE(manager.GetEthernet()->IsLanInUse()) << "cleared by the check itself, before any new choice";
}

TEST(UsableAddress, Table) {
  EXPECT_FALSE(Devices::IsUsableIpAddress(L""));
  EXPECT_FALSE(Devices::IsUsableIpAddress(L"0.0.0.0"));
  EXPECT_TRUE(Devices::IsUsableIpAddress(L"127.0.0.1"));
  EXPECT_TRUE(Devices::IsUsableIpAddress(L"10.0.0.5"));
}

TEST(AdapterManager, AdapterRowsAreElevenLabelledRows) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "10.0.0.5");
  WQNetworkAdapterManager manager(nullptr, reader, SameName);
  const auto rows = manager.AdapterRows(L"SMSC91181");
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], std::make_pair(std::wstring(L"Adapter Name"), std::wstring(L"SMSC91181")));
  EXPECT_EQ(rows[2], std::make_pair(std::wstring(L"IP Address"), std::wstring(L"10.0.0.5")));
  EXPECT_EQ(rows[10], std::make_pair(std::wstring(L"WINS Servers"), std::wstring()));
  EXPECT_EQ(manager.GetEthernet()->GetAdapterName(), L"SMSC91181");
}

TEST(SystemAdapters, MappedNameReadsTheLoopbackInterface) {
  const auto names = Devices::ParseAdapterMap("SMSC91181=lo;HAYES COMPATIBLE ON SER8:=ppp9");
  auto mapped = [&names](const std::wstring& adapterName) { return names.at(Util::WideToUtf8(adapterName)); };
  WQNetworkAdapterManager manager(nullptr, std::make_shared<Host::Network::SystemNetwork>(), mapped);
  const auto listed = manager.AdapterRows(L"SMSC91181");
  EXPECT_EQ(listed[2].second, L"127.0.0.1");
  EXPECT_EQ(listed[3].second, L"255.0.0.0");
  // Not listed: the name and nothing else, never the values of the adapter read before.
  const auto unlisted = manager.AdapterRows(L"HAYES COMPATIBLE ON SER8:");
  EXPECT_EQ(unlisted[0].second, L"HAYES COMPATIBLE ON SER8:");
  EXPECT_EQ(unlisted[2].second, L"");
}

TEST(ToWideStringTest, Utf8AndFailures) {
  EXPECT_EQ(ToWideString("10.0.0.1"), L"10.0.0.1");
  EXPECT_EQ(ToWideString("Gr\xc3\xbc\xc3\x9f"), L"Gr\u00fc\u00df");
  EXPECT_EQ(ToWideString("bad \xc3("), L"");
  EXPECT_EQ(ToWideString(nullptr), L"");
}

}  // namespace

TEST(AdapterInternetConnectionTest, SelectingTheAdapterMakesItTheInternetConnection) {
  WQKP4DeviceManager devices;
  devices.currentInputKind.store(4);
  SelectAdapterInternetConnection(&devices);
  EXPECT_EQ(devices.GetInternetConnectionType(), 5);
  SelectAdapterInternetConnection(nullptr);
}
