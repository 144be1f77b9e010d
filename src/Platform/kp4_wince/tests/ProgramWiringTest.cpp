// What the program's start-up connects beyond the device manager itself: the communication board
// and GSM set, the network services with the status controller's upkeep, the collector of
// recording problems and the map commands' screen models. Each is there while its owner lives and gone after.

#include "ProgramTestSupport.h"

#include <cstdlib>

#include "Core/Controllers/CommDevices.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/PowerBoardPort.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Core/Media/MediaErrors.h"
#include "DeviceManager/DeviceManagerControllerServices.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "DeviceManager/WQKP4Device.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/KeyHandling.h"
#include "Platform/kp4_wince/ProgramSeams.h"
#include "Platform/kp4_wince/ProgramErrorCollector.h"
#include "Platform/kp4_wince/ProgramMapController.h"
#include "Survey/Media/CollectError.h"

namespace {

class ProgramWiringTest : public ProgramTest::InProcessRootTest {};

TEST_F(ProgramWiringTest, DeviceManagerBringsTheBoardSetAndTheNetworkServicesAndTakesThemAway) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  // The status controllers see the manager's state from the start, its power board from Init.
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  ASSERT_NE(nullptr, status);
  EXPECT_EQ(nullptr, Core::GetPowerBoardPort());
  devices->Init();
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ(manager->GetPowerBoard(), Core::GetPowerBoardPort());
  manager->GetSystemState().SetGnssBoardState(Core::kGnssBoardWorking);
  EXPECT_EQ(Core::kGnssBoardWorking, status->GetGnssBoardState());

  EXPECT_NE(nullptr, manager->GetComBoard()) << "the GSM set is handed to the device manager";
  EXPECT_NE(nullptr, manager->GetGprsKordaModem()) << "the receiver's GPRS connection has its device";
  NetworkServiceSlots& slots = manager->GetNetworkServiceSlots();
  EXPECT_NE(nullptr, slots.adapters.load());
  EXPECT_NE(nullptr, slots.servers.load());

  Core::ICommDevices* comm = Core::GetCommDevices();
  ASSERT_NE(nullptr, comm);
  EXPECT_EQ(nullptr, slots.serviceManager.load()) << "made on the first upkeep, not at start-up";
  comm->UpdateWifiAndNetworkServices();
  EXPECT_NE(nullptr, slots.serviceManager.load());
  comm->UpdateWifiAndNetworkServices();

  // The LAN task's poll of the cable adapter, here mapped onto the loopback interface, gives the
  // services an adapter with an address.
  ::setenv("YQ_NET_ADAPTER_MAP", "SMSC91181=lo", 1);
  comm->SetLanLink(comm->UpdateEthernet());
  ::unsetenv("YQ_NET_ADAPTER_MAP");
  EXPECT_EQ(1, manager->GetSystemState().lanLink.load());
  EXPECT_TRUE(slots.adapters.load()->HasIpAddress());
  comm->SetLanLink(false);
  EXPECT_EQ(0, manager->GetSystemState().lanLink.load());

  // The UHF side over the current modem: the modem type, and without a board link no link mode
  // and no link texts; the transmitted total wraps as the device's counter.
  EXPECT_EQ(manager->GetUhfModemType(), comm->GetUhfModemType());
  EXPECT_EQ(0, comm->GetUhfState());
  EXPECT_TRUE(comm->ReadUhfLinkQuality().empty());
  comm->SetUhfTxBytes(0xFFFFFFFFu);
  EXPECT_EQ(-1, manager->GetSystemState().uhfTransmittedBytes.load());

  // The main controller's hardware refresh reaches the device manager while it lives.
  Core::IMainControllerServices* services = Core::GetMainControllerServices();
  EXPECT_EQ(&DeviceManagerControllerServices::Instance(), services);
  manager->GetSystemState().RequestHardwareRefresh();
  services->RefreshHardwareParameters();
  EXPECT_FALSE(manager->GetSystemState().RefreshHardwareParameters(false)) << "the request was taken";

  devices->Close();
  EXPECT_EQ(nullptr, Core::GetCommDevices());
  EXPECT_EQ(nullptr, Core::GetMainControllerServices());
  EXPECT_EQ(nullptr, Core::GetDeviceStatus());
  EXPECT_EQ(nullptr, Core::GetPowerBoardPort());
  EXPECT_EQ(nullptr, WQKP4DeviceManager::GetInstance());
  // A controller that took the pointer before the close finds nothing to drive.
  comm->UpdateWifiAndNetworkServices();
  EXPECT_EQ(0, comm->GetUhfState());
  services->RefreshHardwareParameters();
}

// The backlight key switches the display off and on again; the level it had stays with the
// switched-off display, as the controller board keeps it, so the display comes back at that level.
TEST_F(ProgramWiringTest, TheBacklightKeyBringsTheDisplayBackAtTheLevelItHad) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  WQKP4Device* device = WQKP4DeviceManager::GetInstance()->GetDevice();
  ASSERT_NE(nullptr, device);
  AppStartup::InstallProgramSeams();
  const AppStartup::KeyScreen screen;
  device->SetBrightness(40);
  EXPECT_FALSE(AppStartup::HandleProgramKey(screen, AppStartup::kKeyBacklight));
  EXPECT_EQ(0, device->GetBrightness());
  EXPECT_FALSE(AppStartup::HandleProgramKey(screen, AppStartup::kKeyBacklight));
  EXPECT_EQ(40, device->GetBrightness());
  // Dark with no level known (the brightness itself was 0): on at full.
  device->SetBrightness(0);
  AppStartup::HandleProgramKey(screen, AppStartup::kKeyBacklight);
  EXPECT_EQ(100, device->GetBrightness());
  AppStartup::SetKeyDevices(AppStartup::KeyDevices{});
  devices->Close();
}

// The UHF test keys switch the device manager's test model while the key is handled, on the
// thread that took the key; a second press of the same key ends the mode.
TEST_F(ProgramWiringTest, TheUhfTestKeysSwitchTheTestModeWhileTheKeyIsHandled) {
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  WQUhfTestModel* test = WQKP4DeviceManager::GetInstance()->GetUhfTestModel();
  ASSERT_NE(nullptr, test);
  AppStartup::InstallProgramSeams();
  const AppStartup::KeyScreen screen;
  EXPECT_FALSE(AppStartup::HandleProgramKey(screen, AppStartup::kKeyUhfTest2));
  EXPECT_EQ("U2", test->GetTestName());
  EXPECT_FALSE(AppStartup::HandleProgramKey(screen, AppStartup::kKeyUhfTest2));
  EXPECT_EQ("None", test->GetTestName());
  AppStartup::SetKeyDevices(AppStartup::KeyDevices{});
  devices->Close();
}

TEST_F(ProgramWiringTest, CollectorGathersTheCoreReportsOnlyWhileItsModuleLives) {
  COLLECT_ERROR::CollectError& collector = COLLECT_ERROR::CollectError::Instance();
  collector.Clear();
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramErrorCollector();
    Core::CollectError(COLLECT_ERROR::e_QUEUE_OVERFLOW);
    Core::CollectError(COLLECT_ERROR::e_CANNOT_DELETE_FAVORITES);
    Core::CollectError(COLLECT_ERROR::e_QUEUE_OVERFLOW);
    EXPECT_EQ((std::vector<int>{COLLECT_ERROR::e_QUEUE_OVERFLOW, COLLECT_ERROR::e_CANNOT_DELETE_FAVORITES}),
              collector.Codes());
    // No screen manager here: the box shows nothing, and the list is emptied all the same.
    collector.ShowAndClear();
    EXPECT_TRUE(collector.Codes().empty());
  }
  Core::CollectError(COLLECT_ERROR::e_QUEUE_OVERFLOW);
  EXPECT_TRUE(collector.Codes().empty());
}

TEST_F(ProgramWiringTest, MapCommandsReachTheScreenModelsOnlyWhileTheMapControllerLives) {
  Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramMapController();
    Commands::IMapScreenModels* models = Commands::GetMapCommandEnvironment().models;
    ASSERT_NE(nullptr, models);
    EXPECT_NE(nullptr, models->GetAddPointModel());
  }
  EXPECT_EQ(nullptr, Commands::GetMapCommandEnvironment().models);
}

}  // namespace
