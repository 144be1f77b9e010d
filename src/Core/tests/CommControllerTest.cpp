/*
 * Drives the periodic jobs of the communication controller against a fake device layer and checks
 * what each job asks of the devices and stores back. The fake's fields work both ways: tests set
 * the ones it answers from, and the controller's setter calls fill others, such as the byte total
 * and the Bluetooth state. Jobs are reached through the callback kept by the recording timer
 * service or by calling the update method directly. The fixture installs its fakes through global
 * pointers and clears them in TearDown, so that no pointer outlives the fixture.
 */
#include "Core/Controllers/CommController.h"

#include "Core/Controllers/CommDevices.h"
#include "Core/Controllers/GsmModuleHold.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/ControllerFakes.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Timers/ITimerService.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <mutex>
#include <thread>

namespace CoreTest {
namespace {

// Requests whose order matters go into calls, while the plain setters only overwrite their own
// field. An empty calls list therefore does not show that no setter ran.
class FakeCommDevices : public Core::ICommDevices {
 public:
  int GetUhfState() override { return uhfState; }
  int GetUhfModemType() override { return uhfType; }
  bool IsBluetoothVirtualPortRegistered() override { return virtualPort; }
  void OpenUhfDataStream() override { calls.push_back("open uhf"); }
  std::string ReadUhfTxByteCount() override { return count; }
  void ApplyUhfStartupConnectionKind() override { ++startupKinds; }
  std::vector<std::string> ReadUhfLinkQuality() override { return {"q1", "q2"}; }
  std::vector<std::string> ReadUhfStates() override { return {"s"}; }
  bool CheckUhfAnswer() override { return true; }
  void UpdateGprsStatus() override { calls.push_back("gprs"); }
  bool GsmNeedsStart() override { return gsmNeedsStart; }
  void StartGsmConnection() override { calls.push_back("gsm start"); }
  bool UpdateEthernet() override { return true; }
  void UpdateWifiAndNetworkServices() override { calls.push_back("wifi"); }
  int GetBluetoothConnectionState(const std::wstring& address) override { return address.empty() ? 256 : 1; }
  void CheckBluetoothStack(int) override { calls.push_back("bt stack"); }
  void ReconnectBluetooth(int) override { calls.push_back("bt reconnect"); }
  bool IsServerListening() override { return listening; }
  // Succeeds for any address, even an empty one, and marks the server as listening. A test that
  // wants a refusal has to reset the flag itself.
  bool ServerListen(const std::string& address) override {
    calls.push_back("listen " + address);
    listening = true;
    serverAddress = address;
    return true;
  }
  void ServerClose() override {
    calls.push_back("close");
    listening = false;
  }
  std::string GetAdapterIpAddress() override { return ip; }
  std::string GetServerAddress() override { return serverAddress; }
  void ServerRestart(const std::string& address) override {
    calls.push_back("restart " + address);
    serverAddress = address;
  }
  void SetUhfTxBytes(std::uint32_t bytes) override { txBytes = bytes; }
  void SetUhfLinkQuality(const std::vector<std::string>& entries) override { linkQuality = entries; }
  void SetUhfStates(const std::vector<std::string>& entries) override { states = entries; }
  void SetUhfAnswer(bool value) override { answers = value; }
  void SetLanLink(bool up) override { lan = up; }
  void SetBluetoothState(int state) override { btState = state; }

  int uhfState = 0, uhfType = 2;
  bool virtualPort = false;
  std::string count = "0";
  int startupKinds = 0;
  bool gsmNeedsStart = false;
  bool listening = false;
  std::string ip, serverAddress;
  std::uint32_t txBytes = 0;
  std::vector<std::string> linkQuality, states;
  bool answers = false, lan = false;
  int btState = 0;
  std::vector<std::string> calls;
};

class CommControllerTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Core::SetCommDevices(&devices);
    Core::SetReceiverPortHost(&host);
    // The kind is detected once and then kept, so a result from an earlier test has to be dropped
    // before these probes can count.
    Core::ResetDeviceKindForTests();
    Core::DeviceKindProbes none;
    none.programPath = L"/nowhere/YQ";
    Core::SetDeviceKindProbes(none);
  }
  void TearDown() override {
    Core::ResetDeviceKindForTests();
    Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
    Core::SetReceiverPortHost(nullptr);
    Core::SetCommDevices(nullptr);
    CoreSettingsTest::TearDown();
  }
  FakeCommDevices devices;
  FakePortHost host;
};

TEST_F(CommControllerTest, RegistrationTableAndGates) {
  CommController controller;
  RecordingTimers timers;
  controller.Run(timers);
  // The order is checked along with the periods, because the test below picks the GSM/GPRS job by
  // its index, 4.
  EXPECT_EQ(timers.Periods(), (std::vector<int>{1000, 1000, 10000, 10000, 1000, 1000, 1000, 1000, 10000}));
  // The switch is read on each turn: changing it after Run() takes effect in the callback that is
  // already registered.
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateGSMGPRS", L"off", Settings::kDeferChange);
  timers.entries[4].callback.callback();
  EXPECT_TRUE(devices.calls.empty());
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateGSMGPRS", L"on", Settings::kDeferChange);
  devices.gsmNeedsStart = true;
  timers.entries[4].callback.callback();
  EXPECT_EQ(devices.calls, (std::vector<std::string>{"gprs", "gsm start"}));
  // While the GSM self-test holds the modem, the turn touches neither the modem nor its SIM,
  // and its trace is the one line of every turn.
  devices.calls.clear();
  {
    TestSupport::LogCapture log(6);  // the main controller's category
    std::lock_guard<std::mutex> test(Core::GsmModuleLock());
    // This thread holds the lock, and locking a std::mutex again from its owner is undefined, so
    // the turn runs on a second thread. The join returns only if that turn gives up instead of
    // waiting for the lock.
    std::thread timerThread([&] { timers.entries[4].callback.callback(); });
    timerThread.join();
    EXPECT_TRUE(devices.calls.empty());
    const std::wstring text = log.TextNow();
    EXPECT_NE(text.find(L"MainController::UpdateGSMGPRS"), std::wstring::npos);
    // The name followed by a colon would be a further trace line from inside the job, so its
    // absence shows that the turn left early.
    EXPECT_EQ(text.find(L"MainController::UpdateGSMGPRS:"), std::wstring::npos) << text;
  }
  timers.entries[4].callback.callback();
  EXPECT_EQ(devices.calls, (std::vector<std::string>{"gprs", "gsm start"}));
  controller.Stop(timers);
  // The fake removes entries by owner, so an empty list shows that each registration carried an
  // owner that Stop() removes.
  EXPECT_TRUE(timers.entries.empty());
}

TEST_F(CommControllerTest, UhfTotalsSkipBadCountsAndWrap) {
  CommController controller;
  devices.uhfState = 2;
  devices.count = "100";
  // Each turn in state 2 adds the count just read to the total: 100 + 100 = 200.
  controller.UpdateUHFModem();
  controller.UpdateUHFModem();
  EXPECT_EQ(devices.txBytes, 200u);
  devices.count = "garbage";
  // A count that is no number adds nothing and does not reset the total, which stays at 200.
  controller.UpdateUHFModem();
  EXPECT_EQ(controller.UhfTotal(), 200u);
  devices.count = "4294967295";
  // 200 + 4294967295 = 4294967495, and less 4294967296 that leaves 199.
  controller.UpdateUHFModem();
  EXPECT_EQ(devices.txBytes, 199u);  // modulo 2^32
  // In controlling mode 2 the count read becomes the total: 7, not 199 + 7 = 206.
  host.mode = 2;
  devices.count = "7";
  controller.UpdateUHFModem();
  EXPECT_EQ(devices.txBytes, 7u);
  devices.uhfState = 1;
  controller.UpdateUHFModem();
  EXPECT_EQ(controller.UhfTotal(), 0u);
  EXPECT_EQ(devices.txBytes, 7u);  // the state keeps the last total
  // One for each UpdateUHFModem() call so far, the turns with the bad count and with state 1
  // included.
  EXPECT_EQ(devices.startupKinds, 6);
  // The state list: while receiving, or in controlling mode 2 whatever the state.
  devices.uhfState = 0;
  controller.UpdateUHFState();
  EXPECT_EQ(devices.states.size(), 1u);
}

TEST_F(CommControllerTest, BluetoothWithoutAnAddressOnlyStoresTheState) {
  CommController controller;
  controller.UpdateBTStatus();
  EXPECT_EQ(devices.btState, 256);
  EXPECT_TRUE(devices.calls.empty());
  Settings::SetValueTextById("Stng/Connection/Bluetooth/DeviceBTAddress", L"00:11:22:33:44:55", Settings::kDeferChange);
  devices.uhfType = 4;
  devices.virtualPort = true;
  controller.UpdateBTStatus();
  EXPECT_EQ(devices.calls, (std::vector<std::string>{"bt stack", "open uhf", "bt reconnect"}));
}

TEST_F(CommControllerTest, NetworkServerListensWhateverTheCorrectionFormatsAndFollowsTheAdapter) {
  CommController controller;
  // No TCP-server correction format is chosen: the upkeep still asks the server to listen.
  controller.UpdateNetworkServers();
  EXPECT_EQ(devices.calls, std::vector<std::string>{"listen "});  // no address yet: the server refuses
  // The fake accepted the empty address and now counts as listening, so the flag is reset by hand
  // to play the refusal.
  devices.listening = false;
  devices.ip = "192.168.1.5";
  controller.UpdateNetworkServers();
  EXPECT_EQ(devices.calls.back(), "listen 192.168.1.5");
  controller.UpdateNetworkServers();
  EXPECT_EQ(devices.calls.size(), 2u);  // same address: nothing to do
  devices.ip = "192.168.1.7";
  controller.UpdateNetworkServers();
  EXPECT_EQ(devices.calls.back(), "restart 192.168.1.7");
  devices.ip.clear();
  controller.UpdateNetworkServers();
  EXPECT_EQ(devices.calls.size(), 3u);  // an adapter without an address leaves a listening server alone
}

TEST(NetworkServerRule, RestartDecisions) {
  const struct {
    const char* ip;
    const char* server;
    bool restart;
  } cases[] = {{"192.168.1.7", "192.168.1.5", true}, {"192.168.1.5", "192.168.1.5", false},
               {"0.0.0.0", "127.0.0.1", false},      {"0.0.0.0", "0.0.0.0", false},
               {"127.0.0.1", "10.0.0.1", true},      {"0.0.0.0", "10.0.0.1", true}};
  for (const auto& c : cases) EXPECT_EQ(NeedsServerRestart(c.ip, c.server), c.restart) << c.ip << " " << c.server;
}

}  // namespace
}  // namespace CoreTest
