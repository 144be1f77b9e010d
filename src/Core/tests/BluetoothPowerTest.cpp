/*
 * Checks the exact order of hardware steps behind the Bluetooth power functions by putting a
 * recorder in place of the device layer. Each call that would change the device appends one text
 * to a single list, and the wait hook appends to the same list, so a pause is checked in its place
 * between two power switches. The tests set the inputs (modem type, controlling mode, stored
 * address, device kind), call a free function and compare the whole list. It is cleared between
 * scenarios, because it otherwise keeps growing.
 */
#include "Core/Controllers/BluetoothPower.h"

#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/BluetoothPowerFixture.h"
#include "Core/tests/ControllerFakes.h"

namespace CoreTest {
namespace {

class RecordingBluetooth : public Core::IBluetoothControl {
 public:
  int GetUhfModemType() override { return uhfType; }
  void DisconnectReceiver() override { steps.push_back("disconnect receiver"); }
  void CloseUhfModemPort() override { steps.push_back("close uhf"); }
  void ReopenUhfModemPort() override { steps.push_back("reopen uhf"); }
  void CloseBluetoothModelPort() override { steps.push_back("close bt model"); }
  void DeregisterVirtualPort() override { steps.push_back("deregister"); }
  void RegisterVirtualPort(const std::string& address) override { steps.push_back("register " + address); }
  bool StopStack() override {
    steps.push_back("stop stack");
    return true;
  }
  bool StartStack() override {
    steps.push_back("start stack");
    return startWorks;
  }
  bool IsHardwareRunning() override { return running; }
  void SetPowerBoardChannel(int channel, int state) override {
    steps.push_back("power board " + std::to_string(channel) + "=" + std::to_string(state));
  }
  void SetCommBoardPowerLine(int line, int state) override {
    steps.push_back("comm board " + std::to_string(line) + "=" + std::to_string(state));
  }
  int uhfType = 2;
  bool running = true;
  bool startWorks = true;
  std::vector<std::string> steps;
};

class BluetoothPowerTest : public BluetoothPowerFixture {
 protected:
  void SetUp() override {
    BluetoothPowerFixture::SetUp();
    Core::SetBluetoothControl(&bluetooth);
    Core::SetReceiverPortHost(&mode);
    // Waits are written down instead of slept, so the sequences run without delay and the
    // milliseconds can be checked.
    Core::SetBluetoothWait([this](int ms) { bluetooth.steps.push_back("wait " + std::to_string(ms)); });
  }
  RecordingBluetooth bluetooth;
  FakePortHost mode;
};

TEST_F(BluetoothPowerTest, CloseInInternalModeKeepsTheReceiver) {
  Settings::SetValueTextById("Stng/Connection/Bluetooth/DeviceBTAddress", L"00001234:5678abcd", Settings::kDeferChange);
  CloseVirtualSerialPort();
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"close bt model", "deregister"}));
  EXPECT_EQ(Settings::GetValueTextById("Stng/Connection/Bluetooth/DeviceBTAddress"), L"");
  bluetooth.steps.clear();
  // Mode and modem type change together, so the list below shows their joint effect and not which
  // of the two causes which step.
  mode.mode = 2;
  bluetooth.uhfType = 4;
  CloseVirtualSerialPort();
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"disconnect receiver", "close uhf", "deregister"}));
}

TEST_F(BluetoothPowerTest, DiscoveryCyclesPowerByDeviceKind) {
  PrepareBluetoothDiscovery(false);
  EXPECT_TRUE(bluetooth.steps.empty());
  Settings::SetValueTextById("Stng/Connection/Bluetooth/DeviceBTAddress", L"00001234:5678abcd", Settings::kDeferChange);
  PrepareBluetoothDiscovery(true);
  EXPECT_EQ(bluetooth.steps,
            (std::vector<std::string>{"deregister", "stop stack", "comm board 3=0", "wait 100", "comm board 3=1",
                                      "wait 100", "start stack", "register 00001234:5678abcd"}));
  UseKind(L"/x/Rodell");
  bluetooth.steps.clear();
  bluetooth.startWorks = false;
  PrepareBluetoothDiscovery(true);
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"deregister", "stop stack", "power board 1=0", "wait 100",
                                                      "power board 1=1", "wait 100", "start stack"}));
}

TEST_F(BluetoothPowerTest, PowerOnRebuildsStackAndPort) {
  // No address is stored in this test, so the last step is "register " with nothing after the
  // space.
  BluetoothPowerOnAndReconnect();
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"comm board 3=1", "stop stack", "wait 100", "start stack",
                                                      "deregister", "wait 100", "register "}));
  bluetooth.steps.clear();
  BluetoothPowerOff();
  DropBluetoothVirtualPort();
  ReopenUhfModemPort();
  EXPECT_EQ(bluetooth.steps, (std::vector<std::string>{"comm board 3=0", "close uhf", "deregister", "reopen uhf"}));
}

}  // namespace
}  // namespace CoreTest
