/*
 * Runs the Bluetooth device and the stack maker over the real BlueZ backend, with a mocked BlueZ
 * on a bus of its own in place of the system's. The first test goes from discovery through pairing
 * to a bound virtual port, with a socket pair standing in for the radio link, and then checks what
 * destroying the device undoes. The second asks for a stack while the bus, then the adapter, is
 * absent, and again once an adapter has appeared.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>

#include "Bluetooth/BluezStack.h"
#include "Devices/Bluetooth/BluezStackMaker.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "MockBluezBus.h"
#include "Utils/Ports/PortMap.h"

namespace {

// Discovery, pairing and binding through the device over the BlueZ backend on a mocked BlueZ.
TEST(BluetoothOverBluez, DiscoveryListsTheMockDevicesAndPairingBindsTheVirtualPort) {
  BluetoothTest::MockBluezBus mock;
  if (!mock.Available()) GTEST_SKIP() << mock.Reason();
  ASSERT_TRUE(mock.AddAdapter("hci0", "yq-adapter"));
  ASSERT_TRUE(mock.AddDevice("hci0", "00:11:22:33:44:55", "Base receiver"));
  ASSERT_TRUE(mock.AddDevice("hci0", "AA:BB:CC:DD:EE:01", "External radio"));

  int farEnd = -1;
  Bluetooth::BluezOptions options;
  options.busAddress = mock.Address();
  options.inquiryMs = 0;
  std::vector<bool> securityAsked;
  // The stack receives one end of the socket pair and the test keeps and closes only the other,
  // dropping the previous one at each new link. The lambda refers to locals, so they are declared
  // outside the block in which the device lives.
  options.openLink = [&farEnd, &securityAsked](Bluetooth::BtAddress, int, bool secure) {
    securityAsked.push_back(secure);
    if (farEnd != -1) ::close(farEnd);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return -1;
    farEnd = pair[1];
    return pair[0];
  };
  Util::ManualSleeper sleeper;
  BluetoothHost host;
  host.sleeper = &sleeper;
  {
    WQBluetooth device(nullptr, std::make_shared<Bluetooth::BluezStack>(options), host);
    ASSERT_TRUE(device.FindRemoteDevices());
    ASSERT_EQ(device.GetDeviceCount(), 2);
    int radio = -1;
    // The order in which the devices are found is not relied on, so the radio is looked up by
    // name.
    for (int i = 0; i < 2; ++i)
      if (device.GetModel().GetDevice(i)->name == L"External radio") radio = i;
    ASSERT_GE(radio, 0);
    const Bluetooth::BtAddress address = device.GetModel().GetDevice(radio)->address;
    // The settings text is the address as two groups of eight hex digits: AA:BB:CC:DD:EE:01 is
    // padded in front to 0000aabb and ccddee01.
    EXPECT_EQ(Bluetooth::FormatSettingAddress(address), "0000aabb:ccddee01");

    ASSERT_TRUE(device.ConnectToDevice(address, L"0000", true));
    EXPECT_TRUE(device.IsVirtualPortRegistered());
    std::string path;
    EXPECT_TRUE(Communication::ResolvePortPath(L"COM0", path));
    EXPECT_EQ(mock.CallCount("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01", "Pair"), 1);
    EXPECT_EQ(mock.CallCount("/org/bluez", "RegisterProfile"), 1);
    // The paired connection asks security of its link; a plain one to the same, paired device
    // asks none.
    ASSERT_TRUE(device.ConnectToDevice(address, L"", false));
    EXPECT_EQ(securityAsked, std::vector<bool>({true, false}));
  }
  // Leaving the block destroyed the device and with it the last owner of the stack, which takes
  // the profile back and removes the COM0 mapping.
  EXPECT_EQ(mock.CallCount("/org/bluez", "UnregisterProfile"), 1);
  std::string path;
  EXPECT_FALSE(Communication::ResolvePortPath(L"COM0", path));
  if (farEnd != -1) ::close(farEnd);
}

// The program runs without Bluetooth: no bus, no BlueZ or no adapter give no stack, and a try
// that found nothing is not repeated within the retry gap.
TEST(BluezStackMaker, NoStackWithoutBusBluezOrAdapter) {
  // This case needs no mock, so it runs before the check that may skip the rest. The process id
  // keeps the path from matching a real socket.
  Bluetooth::BluezOptions nowhere;
  nowhere.busAddress = "unix:path=/nonexistent/yq-bus-" + std::to_string(::getpid());
  EXPECT_EQ(OpenBluezWhenPresent(nowhere), nullptr);

  BluetoothTest::MockBluezBus mock;
  if (!mock.Available()) GTEST_SKIP() << mock.Reason();
  Bluetooth::BluezOptions options;
  options.busAddress = mock.Address();
  EXPECT_EQ(OpenBluezWhenPresent(options), nullptr) << "BlueZ without the adapter";
  auto patient = MakeBluezStackMaker(options, std::chrono::hours(1));
  auto eager = MakeBluezStackMaker(options, std::chrono::seconds(0));
  // Both makers have to fail once before the adapter is added: it is this failed try that starts
  // the hour's gap for one and a gap of zero for the other.
  EXPECT_EQ(patient(), nullptr);
  EXPECT_EQ(eager(), nullptr);
  ASSERT_TRUE(mock.AddAdapter("hci0", "yq-adapter"));
  EXPECT_EQ(patient(), nullptr) << "asked again within the gap";
  EXPECT_NE(eager(), nullptr) << "the adapter that came later is found";
}

}  // namespace
