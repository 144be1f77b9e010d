#include "NetworkServices/Services/WQNetworkAdapterManager.h"

#include <gtest/gtest.h>

#include <map>

#include "Controls/Tables/ModelItems.h"
#include "DeviceManager/SystemState.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "NetworkServices/Services/ToWideString.h"
#include "Network/AdapterInterface.h"
#include "Network/RecordingNetwork.h"
#include "Network/SystemNetwork.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Adapters by device name (the resolver leaves names as they are), and the names that were read.
class FakeNetwork : public Platform::Network::RecordingNetwork {
 public:
  bool ReadAdapter(const std::string& interfaceName, Platform::Network::AdapterInfo* info) override {
    reads.push_back(interfaceName);
    return RecordingNetwork::ReadAdapter(interfaceName, info);
  }
  void Add(const std::string& name, const std::string& ip) {
    Platform::Network::AdapterInfo info;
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
  Platform::Network::AdapterInfo down;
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

TEST(UsableAddress, Table) {
  EXPECT_FALSE(Devices::IsUsableIpAddress(L""));
  EXPECT_FALSE(Devices::IsUsableIpAddress(L"0.0.0.0"));
  EXPECT_TRUE(Devices::IsUsableIpAddress(L"127.0.0.1"));
  EXPECT_TRUE(Devices::IsUsableIpAddress(L"10.0.0.5"));
}

TEST(AdapterManager, FillAdapterRowsWritesElevenLabelledRows) {
  auto reader = std::make_shared<FakeNetwork>();
  reader->Add("SMSC91181", "10.0.0.5");
  WQNetworkAdapterManager manager(nullptr, reader, SameName);
  CGUITableModel model;
  manager.FillAdapterRows(model, 5, L"SMSC91181");
  ASSERT_EQ(model.GetNumberOfRows(), 11);
  auto text = [&](int row, int column) {
    auto* item = dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, column));
    return item ? item->GetText().ToUtf8() : std::string("<none>");
  };
  EXPECT_EQ(text(0, 0), "Adapter Name");
  EXPECT_EQ(text(0, 1), "SMSC91181");
  EXPECT_EQ(text(2, 0), "IP Address");
  EXPECT_EQ(text(2, 1), "10.0.0.5");
  EXPECT_EQ(text(10, 0), "WINS Servers");
  EXPECT_EQ(manager.GetEthernet()->GetAdapterName(), L"SMSC91181");
  CGUITableModel larger;
  manager.FillAdapterRows(larger, 14, L"SMSC91181");
  EXPECT_EQ(larger.GetNumberOfRows(), 14);
}

TEST(SystemAdapters, MappedNameReadsTheLoopbackInterface) {
  const auto names = Devices::ParseAdapterMap("SMSC91181=lo;HAYES COMPATIBLE ON SER8:=ppp9");
  auto mapped = [&names](const std::wstring& adapterName) { return names.at(Util::WideToUtf8(adapterName)); };
  WQNetworkAdapterManager manager(nullptr, std::make_shared<Platform::Network::SystemNetwork>(), mapped);
  CGUITableModel model;
  manager.FillAdapterRows(model, 11, L"SMSC91181");
  auto value = [&](int row) { return dynamic_cast<CKP4ModelItemText*>(model.GetItem(row, 1))->GetText().ToUtf8(); };
  EXPECT_EQ(value(2), "127.0.0.1");
  EXPECT_EQ(value(3), "255.0.0.0");
  // Not listed: the name and nothing else, never the values of the adapter read before.
  manager.FillAdapterRows(model, 11, L"HAYES COMPATIBLE ON SER8:");
  EXPECT_EQ(value(0), "HAYES COMPATIBLE ON SER8:");
  EXPECT_EQ(value(2), "");
}

TEST(ToWideStringTest, Utf8AndFailures) {
  EXPECT_EQ(ToWideString("10.0.0.1"), L"10.0.0.1");
  EXPECT_EQ(ToWideString("Gr\xc3\xbc\xc3\x9f"), L"Gr\u00fc\u00df");
  EXPECT_EQ(ToWideString("bad \xc3("), L"");
  EXPECT_EQ(ToWideString(nullptr), L"");
}

}  // namespace
