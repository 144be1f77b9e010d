// The status controller's GPRS and Wi-Fi steps as the start-up wires them: the GPRS modem made
// only for a wanted link and told when it is no longer wanted; the Wi-Fi device installed into
// the device manager, its link check over a wpa_supplicant control-socket stand-in reaching the
// system state's signal and counter 10.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DialUp/RecordingDialUp.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"
#include "Devices/Network/WQWiFi.h"
#include "Platform/kp4_wince/ProgramGprsModem.h"
#include "Platform/kp4_wince/ProgramWifi.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/tests/Paths/TempRoots.h"
#include "Wifi/tests/ControlSocketDouble.h"

namespace {

using AppStartup::GprsLinkUpkeep;

TEST(GprsLinkUpkeepTest, TheModemIsMadeForAWantedLinkAndToldWhenItIsNoLongerWanted) {
  const struct {
    int kind;
    int mode;
    bool wanted;
  } cases[] = {{4, 1, true}, {4, 2, false}, {5, 1, false}, {3, 1, false}, {4, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(GprsLinkUpkeep::IsLinkWanted(c.kind, c.mode), c.wanted) << c.kind << c.mode;

  Util::ScaledSleeper sleeper{0.01};
  // No port and no phone switch: the phone never comes on, the steps only follow the flag.
  WQGprsModem modem(nullptr, std::make_unique<GsmModemModel>(nullptr, nullptr, sleeper),
                    std::make_unique<Gprs::GprsRasDialer>(std::make_shared<Host::DialUp::RecordingDialUp>(), "tty"));
  int made = 0;
  const auto getter = [&]() -> WQGprsModem* {
    ++made;
    return &modem;
  };
  GprsLinkUpkeep upkeep;
  upkeep.Step(false, getter);
  EXPECT_EQ(made, 0) << "the phone module stays with the GSM modem";
  upkeep.Step(true, getter);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(modem.IsLinkWanted());
  EXPECT_EQ(modem.GetState(), WQGprsModem::SwitchedOff) << "the phone could not be switched on";
  upkeep.Step(false, getter);
  EXPECT_FALSE(modem.IsLinkWanted());
}

// The receiver runs its GPRS connection itself: it is started each time GPRS becomes the
// connection kind while the board is reached through the receiver, and not asked again meanwhile.
TEST(GprsLinkUpkeepTest, TheReceiversConnectionStartsWhenGprsBecomesTheKind) {
  const struct {
    int kind;
    int mode;
    bool wanted;
  } cases[] = {{4, 2, true}, {4, 1, false}, {5, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(GprsLinkUpkeep::IsReceiverLinkWanted(c.kind, c.mode), c.wanted) << c.kind << c.mode;

  Gprs::WQGprsKordaModem modem;  // without a receiver model every connect is sent nowhere
  int connects = 0;
  const auto getter = [&]() -> Gprs::WQGprsKordaModem* { return &modem; };
  const auto profile = [&] {
    ++connects;
    return Gprs::GprsProfile();
  };
  GprsLinkUpkeep upkeep;
  for (bool wanted : {false, true, true, true, false, true}) upkeep.StepReceiver(wanted, getter, profile);
  EXPECT_EQ(connects, 2);
}

// The adapter manager owns the Wi-Fi device; the program installs how it is made.
class ProgramWifiTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    devices_ = std::make_unique<WQKP4DeviceManager>();
    adapterManager_ = std::make_unique<WQNetworkAdapterManager>(&devices_->GetSystemState());
    devices_->GetNetworkServiceSlots().adapters.store(adapterManager_.get());
  }
  void TearDown() override {
    devices_->GetNetworkServiceSlots().adapters.store(nullptr);
    adapterManager_.reset();
    devices_.reset();
    TempRootsTest::TearDown();
  }
  std::unique_ptr<WQKP4DeviceManager> devices_;
  std::unique_ptr<WQNetworkAdapterManager> adapterManager_;
};

TEST_F(ProgramWifiTest, TheLinkCheckReachesTheSystemStateAndTheDeviceManager) {
  WifiTest::ControlSocketDouble wpa;
  wpa.ReplyAssociatedWithOffice(-55);
  Set("YQ_WPA_CONTROL_DIR", wpa.Folder());
  WQKP4DeviceManager& manager = *devices_;
  const int countBefore = manager.GetSystemState().GetValue(10);
  Devices::WQWiFi* device = nullptr;
  {
    AppStartup::ProgramWifi wifi(manager);
    device = wifi.Device();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(adapterManager_->GetWiFi(), device) << "made and owned by the adapter manager";
    EXPECT_EQ(manager.GetWiFi(), device);
    for (int i = 0; i < 4; ++i) wifi.Upkeep();
    EXPECT_TRUE(device->IsActive());
    EXPECT_EQ(manager.GetSystemState().wifiSignal.load(), -55);
    // Associated for more than 60 checks, and no address for the Wi-Fi adapter.
    for (int i = 0; i < 57; ++i) wifi.Upkeep();
    EXPECT_EQ(manager.GetSystemState().GetValue(10), countBefore + 1);
    device->SetGprsFallback(true);
    wifi.Upkeep();
    manager.currentInputKind.store(5);
    EXPECT_EQ(manager.GetInternetConnectionType(), 4) << "the GPRS fallback";
    wpa.Reply("STATUS", "wpa_state=DISCONNECTED\n");
    wifi.Upkeep();
    EXPECT_EQ(manager.GetSystemState().wifiSignal.load(), -100);
  }
  EXPECT_EQ(manager.GetWiFi(), nullptr);
  EXPECT_EQ(adapterManager_->GetWiFi(), device) << "the device lives as long as the adapter manager";
  AppStartup::ProgramWifi again(manager);
  EXPECT_EQ(again.Device(), device) << "made once";
  ::unsetenv("YQ_WPA_CONTROL_DIR");
}

TEST_F(ProgramWifiTest, WithoutAControlFolderNoServiceIsReached) {
  ::unsetenv("YQ_WPA_CONTROL_DIR");
  AppStartup::ProgramWifi wifi(*devices_);
  ASSERT_NE(wifi.Device(), nullptr);
  for (int i = 0; i < 3; ++i) wifi.Upkeep();
  Devices::WQWiFi& device = *wifi.Device();
  EXPECT_FALSE(device.IsActive());
  EXPECT_EQ(device.GetModel().GetLastError(), Devices::WiFiModel::Unspecified) << "the recovery's clear failed";
  std::wstring name;
  EXPECT_FALSE(device.GetModel().GetFirstInterfaceName(name));
  EXPECT_EQ(device.GetModel().GetLastError(), Devices::WiFiModel::ServiceDisabled);
}

TEST(ProgramWifiAlone, WithoutAnAdapterManagerThereIsNoWiFiDevice) {
  WQKP4DeviceManager manager;
  AppStartup::ProgramWifi wifi(manager);
  EXPECT_EQ(wifi.Device(), nullptr);
  EXPECT_EQ(manager.GetWiFi(), nullptr);
  wifi.Upkeep();
}

}  // namespace
