/*
 * Runs BluezStack against a mock BlueZ on a private bus and compares its answers with the mock's
 * state and call log. The fixture adds one adapter and two devices for each test and gives the
 * stack options that lead to that bus, with a socket pair in place of the RFCOMM link. Bytes the
 * test writes to its end of the pair therefore come out at the terminal the port name maps to. The
 * last two tests use no mock; they need a real controller and skip without one.
 */
#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Bluetooth/BluezStack.h"
#include "MockBluezBus.h"
#include "Utils/Ports/PortMap.h"

using Bluetooth::BluezOptions;
using Bluetooth::BluezStack;

namespace {

// GoogleTest builds a new fixture for each test, so bus, devices and recorded values start fresh.
// farEnd holds only the end of the latest link; securityAsked keeps the secure flag of each opened
// link in order.
struct BluezFixture : ::testing::Test {
  BluetoothTest::MockBluezBus mock;
  int farEnd = -1;
  std::vector<bool> securityAsked;

  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test uses a bus that did not
    // start.
    if (!mock.Available()) GTEST_SKIP() << mock.Reason();
    ASSERT_TRUE(mock.AddAdapter("hci0", "yq-adapter"));
    ASSERT_TRUE(mock.AddDevice("hci0", "00:11:22:33:44:55", "Base receiver"));
    ASSERT_TRUE(mock.AddDevice("hci0", "AA:BB:CC:DD:EE:01", "External radio"));
  }
  void TearDown() override {
    if (farEnd != -1) ::close(farEnd);
  }
  BluezOptions Options() {
    BluezOptions options;
    options.busAddress = mock.Address();
    options.inquiryMs = 0;
    // The serial link is one end of a socket pair; the test holds the other.
    options.openLink = [this](Bluetooth::BtAddress, int, bool secure) {
      securityAsked.push_back(secure);
      int pair[2];
      if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return -1;
      farEnd = pair[1];
      // This end goes to the stack; the test keeps and closes only the other one.
      return pair[0];
    };
    return options;
  }
};

TEST_F(BluezFixture, AdapterStateIdentityAndPower) {
  BluezStack stack(Options());
  ASSERT_TRUE(stack.IsConnected()) << stack.GetLastError();
  EXPECT_TRUE(stack.IsAgentRegistered()) << stack.GetLastError();
  EXPECT_EQ(stack.GetHardwareState(), Bluetooth::HardwareState::Running);
  EXPECT_EQ(stack.ReadLocalAddress(), 0x000102030405ULL);  // the template's address for "hci0"
  EXPECT_EQ(stack.GetLocalName(), "yq-adapter");
  ASSERT_TRUE(stack.SetPowered(false));
  EXPECT_EQ(stack.GetHardwareState(), Bluetooth::HardwareState::Shutdown);
  ASSERT_TRUE(stack.SetPowered(true));

  // The mock has only hci0, so a stack asked for hci7 finds no adapter although the bus itself
  // answers.
  BluezOptions other = Options();
  other.adapter = "hci7";
  BluezStack missing(other);
  EXPECT_EQ(missing.GetHardwareState(), Bluetooth::HardwareState::NotPresent);
}

TEST_F(BluezFixture, DiscoveryPairingAndTheVirtualPort) {
  // Remembered from before but not heard now: not among the devices the inquiry found.
  ASSERT_TRUE(mock.AddRememberedDevice("hci0", "00:00:00:00:00:77", "Out of reach"));
  BluezStack stack(Options());
  std::vector<Bluetooth::InquiryResult> found;
  int starts = 0;
  // The callback reports the start of the inquiry: it must come once, while the result list is
  // still empty.
  ASSERT_TRUE(stack.Inquire(found, [&] {
    ++starts;
    EXPECT_TRUE(found.empty()) << "told before the results are in";
  })) << stack.GetLastError();
  EXPECT_EQ(starts, 1);
  // The two devices of SetUp; the remembered one would make it three.
  ASSERT_EQ(found.size(), 2u);
  std::map<std::string, Bluetooth::BtAddress> byName;
  // The order of the results is not part of the test, so they are looked up by name.
  for (const auto& result : found) byName[result.name] = result.address;
  ASSERT_EQ(byName.count("Base receiver"), 1u);
  const Bluetooth::BtAddress base = byName["Base receiver"];
  EXPECT_EQ(base, 0x001122334455ULL);
  EXPECT_EQ(byName["External radio"], 0xAABBCCDDEE01ULL);

  // Without a link the inquiry's signal counts only for the connection that discovery makes.
  EXPECT_EQ(stack.ReadRssi(base), std::nullopt);
  EXPECT_TRUE(stack.Connect(base));
  // No device has this address, so there is nothing to connect to.
  EXPECT_FALSE(stack.Connect(0x0000000000AAULL));
  EXPECT_EQ(stack.ReadRssi(base), std::int8_t(-79));
  // The signal value belongs to the connection and must go with it.
  stack.Disconnect(base);
  EXPECT_EQ(stack.ReadRssi(base), std::nullopt);
  EXPECT_FALSE(stack.SetEncryption(base, true));  // not paired yet
  ASSERT_TRUE(stack.Authenticate(base)) << stack.GetLastError();
  EXPECT_TRUE(stack.SetEncryption(base, true));
  // Paired already: no second pairing.
  EXPECT_TRUE(stack.Authenticate(base));
  // Authenticate ran twice, yet the log holds a single Pair call.
  EXPECT_EQ(mock.CallCount("/org/bluez/hci0/dev_00_11_22_33_44_55", "Pair"), 1);

  // A paired device asks no security of the link unless the connection is made secure.
  const int plain = stack.OpenVirtualPort(base, 1, "COM0", false);
  ASSERT_GT(plain, 0);
  // The port is closed before COM0 is opened again. The next open overwrites farEnd, so this
  // link's far end is closed here too; TearDown would see only the later one.
  stack.CloseVirtualPort(plain);
  ::close(farEnd);
  const int handle = stack.OpenVirtualPort(base, 1, "COM0", true);
  // One entry for each open, in order: the plain port first, then the secure one.
  EXPECT_EQ(securityAsked, std::vector<bool>({false, true}));
  ASSERT_GT(handle, 0);
  std::string path;
  ASSERT_TRUE(Communication::ResolvePortPath(L"COM0", path));
  // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
  const int terminal = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::write(farEnd, "ok", 2), 2);
  char buffer[2] = {};
  ASSERT_EQ(::read(terminal, buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "ok");
  ::close(terminal);
  stack.CloseVirtualPort(handle);
  // Closing the port must also take its name out of the port map.
  EXPECT_FALSE(Communication::ResolvePortPath(L"COM0", path));
}

TEST_F(BluezFixture, AgentAnswersOnlyTheDeviceItWasGivenAPinFor) {
  BluezStack stack(Options());
  ASSERT_TRUE(stack.IsAgentRegistered()) << stack.GetLastError();
  stack.SetPin(0x001122334455ULL, {'4', '3', '2', '1'});
  // The agent is an object on the stack's own connection, so the test calls it by that
  // connection's unique name, from the mock's side of the bus.
  const std::string agent = stack.GetUniqueName();
  const char* path = "/org/yq/bluetooth/agent";
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  // This call blocks the test's thread until the reply comes, so the stack has to serve its
  // connection on another thread.
  ASSERT_GE(sd_bus_call_method(mock.Bus(), agent.c_str(), path, "org.bluez.Agent1", "RequestPinCode", &error, &reply,
                               "o", "/org/bluez/hci0/dev_00_11_22_33_44_55"),
            0)
      << (error.message ? error.message : "");
  const char* pin = nullptr;
  ASSERT_GE(sd_bus_message_read(reply, "s", &pin), 0);
  // The text lies inside the reply message, so it is compared before the message is released.
  EXPECT_STREQ(pin, "4321");
  sd_bus_message_unref(reply);
  std::uint32_t passkey = 0;
  reply = nullptr;
  ASSERT_GE(sd_bus_call_method(mock.Bus(), agent.c_str(), path, "org.bluez.Agent1", "RequestPasskey", nullptr, &reply,
                               "o", "/org/bluez/hci0/dev_00_11_22_33_44_55"),
            0);
  sd_bus_message_read(reply, "u", &passkey);
  // The same PIN serves as a passkey: the digits "4321" are sent as the number 4321.
  EXPECT_EQ(passkey, 4321u);
  sd_bus_message_unref(reply);

  // The second device was given no PIN, so both requests must be turned down.
  for (const char* method : {"RequestPinCode", "RequestAuthorization"}) {
    // Freeing also resets the error to its empty state, which sd-bus needs before the variable can
    // take the next error.
    sd_bus_error_free(&error);
    EXPECT_LT(sd_bus_call_method(mock.Bus(), agent.c_str(), path, "org.bluez.Agent1", method, &error, nullptr, "o",
                                 "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01"),
              0)
        << method;
    // Checking the name tells a refusal by the agent from other failures, such as an unknown
    // method or a time-out.
    EXPECT_TRUE(sd_bus_error_has_name(&error, "org.bluez.Error.Rejected")) << method;
  }
  sd_bus_error_free(&error);
}

TEST_F(BluezFixture, SerialServiceRegisteredOnceAndRemovedAtClose) {
  {
    BluezStack stack(Options());
    Bluetooth::SerialServiceSpec service;
    service.uuid = "00001101-0000-1000-8000-00805f9b34fb";
    service.name = "SSA";
    ASSERT_TRUE(stack.RegisterSerialService(service)) << stack.GetLastError();
    ASSERT_TRUE(stack.RegisterSerialService(service));
    EXPECT_EQ(mock.CallCount("/org/bluez", "RegisterProfile"), 1);
    // A repeated registration must not be done by removing the profile and adding it again.
    EXPECT_EQ(mock.CallCount("/org/bluez", "UnregisterProfile"), 0);
  }
  // The inner block has ended, so the stack's destructor has run and both removals must be in the
  // log.
  EXPECT_EQ(mock.CallCount("/org/bluez", "UnregisterProfile"), 1);
  EXPECT_EQ(mock.CallCount("/org/bluez", "UnregisterAgent"), 1);
}

TEST(BluezHci, ControllerReadsNeedAnAdapter) {
  Bluetooth::LocalVersion version;
  if (!BluezStack::ReadHciLocalVersion(version)) GTEST_SKIP() << "no Bluetooth controller on this machine";
  EXPECT_NE(version.hciVersion, 0);
}

TEST(BluezRfcomm, ClientSocketNeedsAnAdapter) {
  const int probe = ::socket(AF_BLUETOOTH, SOCK_STREAM, BTPROTO_RFCOMM);
  // Two things can be lacking: Bluetooth sockets in the kernel, checked here, and a controller,
  // checked below.
  if (probe < 0) GTEST_SKIP() << "no Bluetooth sockets in this kernel or namespace";
  ::close(probe);
  Bluetooth::LocalVersion version;
  if (!BluezStack::ReadHciLocalVersion(version)) GTEST_SKIP() << "no Bluetooth controller on this machine";
  // No device answers at this address: the connection fails cleanly.
  EXPECT_LT(BluezStack::OpenRfcommSocket(0x000000000001ULL, 1, false), 0);
}

}  // namespace
