// The program without Bluetooth: no bus (or BlueZ without an adapter) leaves the device manager
// without a Bluetooth device, and the status controller's and the receiver link's Bluetooth
// steps answer "no link" and "not bound" without failing.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Bluetooth/ScriptedBluetoothStack.h"
#include "Core/Controllers/CommDevices.h"
#include "Core/Controllers/GnssReceiverLink.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/BluetoothDeviceFactory.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Platform/kp4_wince/ProgramBluetooth.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "ProgramTestSupport.h"

namespace {

class ProgramBluetoothTest : public ProgramTest::ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    ::setenv("YQ_BLUEZ_BUS_ADDRESS", ("unix:path=" + (root / "no-bus").string()).c_str(), 1);
    ProgramTest::ReloadProgramRoots();
  }
  void TearDown() override {
    ::unsetenv("YQ_BLUEZ_BUS_ADDRESS");
    ProgramTest::ReloadProgramRoots();
    ProgramRootTest::TearDown();
  }
};

TEST_F(ProgramBluetoothTest, WithoutABusTheBluetoothStepsAnswerNoLink) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  ASSERT_NE(manager, nullptr);
  Core::ICommDevices* comm = Core::GetCommDevices();
  ASSERT_NE(comm, nullptr);

  const std::wstring stored = L"00000000:a1b2c3d4";
  EXPECT_EQ(comm->GetBluetoothConnectionState(stored), 256);
  EXPECT_EQ(comm->GetBluetoothConnectionState(L""), 256);
  EXPECT_EQ(manager->GetBluetooth(), nullptr);
  comm->SetBluetoothState(180);
  EXPECT_EQ(manager->GetSystemState().bluetoothState.load(), 180);
  manager->SetUhfModemType(4);
  for (int i = 0; i < 15; ++i) {
    comm->CheckBluetoothStack(256);
    comm->ReconnectBluetooth(256);
  }
  EXPECT_FALSE(comm->IsBluetoothVirtualPortRegistered());

  Core::IGnssReceiverLink* link = Core::GetGnssReceiverLink();
  ASSERT_NE(link, nullptr);
  link->RegisterBluetoothVirtualPort();
  EXPECT_FALSE(link->IsBluetoothVirtualPortRegistered());
  devices->Close();
  EXPECT_EQ(Core::GetCommDevices(), nullptr);
}

// The status step over a device: the link quality of the stored address only (no device is made
// for an empty one), stored in the system state; the supervision only with the external radio.
TEST_F(ProgramBluetoothTest, TheStatusStepReadsTheStoredDeviceAndSupervisesOnlyTheExternalRadio) {
  auto stack = std::make_shared<Bluetooth::ScriptedBluetoothStack>();
  stack->Edit([](Bluetooth::BluetoothScript& s) { s.devices = {{"radio", 0xA1B2C3D4ULL, true, 0x1F00u, std::int8_t(-1)}}; });
  int made = 0;
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
  host.backlightFolder = (root / "no-backlight").string();
  host.bluetooth = MakeBluetoothDevice([&made, stack]() -> std::shared_ptr<Bluetooth::IBluetoothStack> {
    ++made;
    return stack;
  });
  WQKP4DeviceManager manager;
  manager.Init(std::move(host));
  {
    AppStartup::ProgramBluetooth bluetooth(manager);
    EXPECT_EQ(bluetooth.ReadLinkQuality(L""), 256);
    EXPECT_EQ(made, 0) << "no device for an empty address";
    EXPECT_EQ(bluetooth.ReadLinkQuality(L"00000000:a1b2c3d4"), 255);
    bluetooth.StoreLinkQuality(255);
    EXPECT_EQ(manager.GetSystemState().bluetoothState.load(), 255);

    WQBluetooth* device = manager.GetBluetooth();
    ASSERT_NE(device, nullptr);
    for (int i = 0; i < 2; ++i) bluetooth.SuperviseExternalRadio(256);
    EXPECT_EQ(device->GetLinkFailureCount(), 0) << "another UHF modem: no supervision";
    manager.SetUhfModemType(kExternalRadioModemType);
    for (int i = 0; i < 2; ++i) bluetooth.SuperviseExternalRadio(256);
    EXPECT_EQ(device->GetLinkFailureCount(), 2);
    EXPECT_FALSE(bluetooth.IsVirtualPortRegistered());
  }
  manager.Close();
  EXPECT_EQ(made, 1);
}

}  // namespace
