#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Bluetooth/ScriptedBluetoothStack.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Streams/IDataStream.h"

using Bluetooth::BtAddress;
using Bluetooth::HardwareState;
using Bluetooth::ScriptedBluetoothStack;

namespace {

constexpr BtAddress kWqRadio = 0x0000A1B2C3D4ULL;
const std::string kRadioText = "00000000:a1b2c3d4";

// A stream that only stands for the receiver's corrections port in route calls.
class StandInStream : public Util::IDataStream {
 public:
  int Read(std::vector<unsigned char>&, int) override { return 0; }
  int Write(const std::vector<unsigned char>&) override { return 0; }
  std::string GetName() override { return "corrections"; }
  int GetType() override { return 0; }
};

struct DeviceFixture : ::testing::Test {
  std::shared_ptr<ScriptedBluetoothStack> stack = std::make_shared<ScriptedBluetoothStack>();
  Util::ManualSleeper sleeper;
  std::vector<std::string> events;
  StandInStream corrections;
  std::vector<std::pair<Util::IDataStream*, Util::IDataStream*>> added, removed;
  std::unique_ptr<WQBluetooth> device;
  bool carriesData = false;

  void SetUp() override {
    stack->Edit([](Bluetooth::BluetoothScript& s) { s.devices = {{"radio", kWqRadio, true, 0x1F00u, std::int8_t(-1)}}; });
    BluetoothHost host;
    host.sleeper = &sleeper;
    host.correctionsStream = [this] { return &corrections; };
    host.addRoute = [this](Util::IDataStream* a, Util::IDataStream* b) {
      added.emplace_back(a, b);
      return true;
    };
    host.removeRoute = [this](Util::IDataStream* a, Util::IDataStream* b) {
      removed.emplace_back(a, b);
      return true;
    };
    host.switchPowerOff = [this] { events.push_back("power off"); };
    host.restartBluetooth = [this] { events.push_back("restart"); };
    host.closeExternalRadioLink = [this] {
      events.push_back("close radio link");
      device->DeregisterVirtualPort();
    };
    host.restoreExternalRadio = [this] { events.push_back("restore radio"); };
    host.readAddressSetting = [] { return kRadioText; };
    host.routesOnConnect = [this] { return carriesData; };
    device = std::make_unique<WQBluetooth>(nullptr, stack, std::move(host));
  }
};

TEST_F(DeviceFixture, AddressTextsForRegistrationAndLinkQuality) {
  for (const char* text : {"", "00000000:00000000", "radio", "123456789:0", "0:"})
    EXPECT_FALSE(device->RegisterVirtualPort(text)) << text;
  EXPECT_EQ(device->ReadLinkQuality(""), 256);
  EXPECT_EQ(device->ReadLinkQuality("00000000:00000000"), 256);
  EXPECT_EQ(device->ReadLinkQuality(kRadioText), 255);
  ASSERT_TRUE(device->RegisterVirtualPort(kRadioText));
  // Registered already: refused, the port stays.
  EXPECT_FALSE(device->RegisterVirtualPort(kRadioText));
  EXPECT_TRUE(device->IsVirtualPortRegistered());
}

TEST_F(DeviceFixture, ConnectingBindsNothingWhenPairingFails) {
  stack->Edit([](Bluetooth::BluetoothScript& s) { s.encryptionFails = true; });
  EXPECT_FALSE(device->ConnectToDevice(kWqRadio, L"1234", true));
  EXPECT_FALSE(device->IsVirtualPortRegistered());
  // Without the secure setting no pairing is tried.
  ASSERT_TRUE(device->ConnectToDevice(kWqRadio, L"1234", false));
  EXPECT_TRUE(device->IsVirtualPortRegistered());
  EXPECT_NE(device->GetModel().GetConnectedSinceTick(), 0u);
}

// Only a connection made secure (paired) asks its link to be authenticated and encrypted; a
// plain one asks no security, even of a device paired before. A port bound again by the link's
// supervision keeps the security of the connection that chose the device.
TEST_F(DeviceFixture, OnlyASecureConnectionAsksTheLinksSecurity) {
  ASSERT_TRUE(device->ConnectToDevice(kWqRadio, L"1234", true));
  EXPECT_EQ(stack->GetLastPortSecurity(), std::optional<bool>(true));
  device->DeregisterVirtualPort();
  ASSERT_TRUE(device->RegisterVirtualPort(kRadioText));
  EXPECT_EQ(stack->GetLastPortSecurity(), std::optional<bool>(true));

  device->DeregisterVirtualPort();
  ASSERT_TRUE(device->ConnectToDevice(kWqRadio, L"1234", false));
  EXPECT_EQ(stack->GetLastPortSecurity(), std::optional<bool>(false));
  device->DeregisterVirtualPort();
  ASSERT_TRUE(device->RegisterVirtualPort(kRadioText));
  EXPECT_EQ(stack->GetLastPortSecurity(), std::optional<bool>(false));
}

// The formats are chosen before a device is paired: the connection lays their routes, unless
// the port is the external radio's line (or the receiver is reached another way).
TEST_F(DeviceFixture, ConnectingLaysTheRoutesOfTheStoredModesWhenItCarriesData) {
  Util::IDataStream* own = device->GetModel().GetPrivateDataStream();
  device->SetReceiveMode(3);
  device->SetTransmitMode(5);
  ASSERT_TRUE(added.empty());
  ASSERT_TRUE(device->ConnectToDevice(kWqRadio, L"1234", false));
  EXPECT_TRUE(added.empty());

  device->DeregisterVirtualPort();
  carriesData = true;
  ASSERT_TRUE(device->ConnectToDevice(kWqRadio, L"1234", false));
  using Pair = std::pair<Util::IDataStream*, Util::IDataStream*>;
  EXPECT_EQ(added, std::vector<Pair>({{own, &corrections}, {&corrections, own}}));
}

TEST_F(DeviceFixture, StackCheckActsOnEveryFifteenthCallWithoutLinkAndHardware) {
  stack->Edit([](Bluetooth::BluetoothScript& s) { s.hardware = HardwareState::Shutdown; });
  for (int call = 1; call <= 14; ++call) device->CheckStackHealth(256);
  EXPECT_TRUE(events.empty());
  device->CheckStackHealth(256);
  EXPECT_EQ(events, std::vector<std::string>({"power off", "restart"}));
  EXPECT_EQ(sleeper.Waits().back(), 1000);

  // A link, or hardware that runs, leaves the stack alone on the fifteenth call.
  events.clear();
  for (int call = 1; call <= 15; ++call) device->CheckStackHealth(200);
  stack->Edit([](Bluetooth::BluetoothScript& s) { s.hardware = HardwareState::Running; });
  for (int call = 1; call <= 15; ++call) device->CheckStackHealth(256);
  EXPECT_TRUE(events.empty());
}

TEST_F(DeviceFixture, RadioSupervisionCountsFailuresAndSuccesses) {
  // Not registered: the fourth failure in a row registers the port for the stored address.
  for (int i = 0; i < 3; ++i) device->SuperviseRadioLink(256);
  EXPECT_FALSE(device->IsVirtualPortRegistered());
  EXPECT_TRUE(device->SuperviseRadioLink(256));
  EXPECT_TRUE(device->IsVirtualPortRegistered());
  // Registered: the next four failures close the radio's link, once.
  for (int i = 0; i < 4; ++i) device->SuperviseRadioLink(256);
  EXPECT_EQ(events, std::vector<std::string>({"close radio link"}));
  EXPECT_FALSE(device->IsVirtualPortRegistered());

  // Six successes restore the radio once; more do not repeat it; a failure arms it again.
  events.clear();
  for (int i = 0; i < 5; ++i) device->SuperviseRadioLink(180);
  EXPECT_TRUE(events.empty());
  for (int i = 0; i < 20; ++i) device->SuperviseRadioLink(180);
  EXPECT_EQ(events, std::vector<std::string>({"restore radio"}));
  device->SuperviseRadioLink(256);
  EXPECT_FALSE(device->IsRadioRestored());
  for (int i = 0; i < 6; ++i) device->SuperviseRadioLink(180);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(DeviceFixture, RoutesFollowModesWhileThePortIsRegistered) {
  Util::IDataStream* own = device->GetModel().GetPrivateDataStream();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetName(), "BtPrivDS");
  device->SetReceiveMode(3);
  EXPECT_TRUE(added.empty());  // no virtual port yet

  ASSERT_TRUE(device->RegisterVirtualPort(kRadioText));
  device->SetReceiveMode(3);
  device->SetTransmitMode(5);
  using Pair = std::pair<Util::IDataStream*, Util::IDataStream*>;
  EXPECT_EQ(added, std::vector<Pair>({{own, &corrections}, {&corrections, own}}));
  added.clear();
  device->ReapplyRoutes();
  EXPECT_EQ(added.size(), 2u);
  device->SetReceiveMode(1);
  EXPECT_EQ(removed, std::vector<Pair>({{own, &corrections}}));
  EXPECT_EQ(device->GetReceiveMode(), 1);
  EXPECT_EQ(device->GetTransmitMode(), 5);
}

// A port that only counts whether it was opened.
class OpenFlagPort : public BasicPort {
 public:
  int Open() override {
    open = true;
    return 1;
  }
  int IsOpen() override { return open ? 1 : 0; }
  void Close() override { open = false; }
  bool open = false;
};

TEST(WQBluetoothRoutes, AModeTakesThePrivateStreamAndOpensThePortWithoutAReceiver) {
  auto stack = std::make_shared<ScriptedBluetoothStack>();
  Util::ManualSleeper sleeper;
  OpenFlagPort port;
  int routeCalls = 0;
  BluetoothHost host;
  host.sleeper = &sleeper;
  host.correctionsStream = []() -> Util::IDataStream* { return nullptr; };
  host.addRoute = [&](Util::IDataStream*, Util::IDataStream*) { return ++routeCalls > 0; };
  host.removeRoute = [&](Util::IDataStream*, Util::IDataStream*) { return ++routeCalls > 0; };
  {
    WQBluetooth device(&port, stack, std::move(host));
    ASSERT_FALSE(port.open);
    device.SetReceiveMode(3);
    EXPECT_TRUE(port.open);
    EXPECT_EQ(device.GetReceiveMode(), 3);
    port.open = false;
    device.SetTransmitMode(1);
    EXPECT_TRUE(port.open);
    EXPECT_EQ(routeCalls, 0) << "no receiver: nothing to route to";
  }
}

}  // namespace
