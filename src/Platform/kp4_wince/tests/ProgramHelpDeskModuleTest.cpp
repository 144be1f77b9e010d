// The module manager's help-desk client as the program makes it, over a device manager that was
// never started (its system state holds the usage counters) and a data folder of its own.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "Core/Media/MediaFolders.h"
#include "Core/Modules/DomainModel.h"
#include "Core/Modules/WQModuleManager.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "HelpDesk/help_desk_device/DeviceManagerStateSource.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/ProgramHelpDeskModule.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "Platform/kp4_wince/AppStrategyWCE.h"
#include "Quillet/Quillet.h"
#include "Screens/FnSummary/SummaryBuilder.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/ProgramPaths.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceAddress.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Registry/RegistryKey.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;

class ProgramHelpDeskModuleTest : public ::testing::Test {
 protected:
  ProgramHelpDeskModuleTest() {
    std::string pattern = (fs::temp_directory_path() / "yq-helpdesk-module-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~ProgramHelpDeskModuleTest() override {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }

  AppStartup::HelpDeskModuleSources Sources() {
    AppStartup::HelpDeskModuleSources sources;
    // A closed port on loopback: every web request fails at once.
    sources.endpoint = [] { return std::string("http://127.0.0.1:1/cgi-bin/wqgnss/cgi"); };
    sources.machineId = [] { return std::string("KP4-5"); };
    sources.devices = [this] { return &devices; };
    const fs::path data = dir;
    sources.dataFolder = [data] { return data.wstring(); };
    sources.databaseTemplate = fs::path(YQ_TEST_HELPDESK_TEMPLATE).wstring();
    return sources;
  }

  fs::path dir;
  WQKP4DeviceManager devices;
};

TEST_F(ProgramHelpDeskModuleTest, TheSlotMakesOneClientCountingIntoTheDeviceManager) {
  ASSERT_FALSE(dir.empty());
  int made = 0;
  auto factory = AppStartup::HelpDeskModuleFactory(Sources());
  WQModuleManager::Factories factories;
  factories.helpDeskServiceClient = [&made, factory] {
    ++made;
    return factory();
  };
  auto modules = std::make_unique<WQModuleManager>(factories);
  HelpDeskServiceClient* client = modules->GetHelpDeskServiceClient();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(modules->GetHelpDeskServiceClient(), client);
  EXPECT_EQ(made, 1);

  SystemState& state = devices.GetSystemState();
  const int requests = state.GetValue(19), failures = state.GetValue(20);
  ASSERT_EQ(client->GetConversations(), 0);
  client->GetCommandHandler().WaitIdle();
  EXPECT_EQ(state.GetValue(19), requests + 1);
  EXPECT_EQ(state.GetValue(20), failures + 1);

  // A request still running when the program ends: the worker is joined before the counters and
  // the database it works over are gone (the sanitizer sees any use after that).
  ASSERT_EQ(client->GetConversations(), 0);
  modules->Close();
  modules.reset();
  EXPECT_EQ(made, 1);
}

TEST_F(ProgramHelpDeskModuleTest, WithoutTheDeviceManagerTheClientIsStillMade) {
  AppStartup::HelpDeskModuleSources sources = Sources();
  sources.devices = [] { return nullptr; };
  WQModuleManager::Factories factories;
  factories.helpDeskServiceClient = AppStartup::HelpDeskModuleFactory(sources);
  WQModuleManager modules(factories);
  ASSERT_NE(modules.GetHelpDeskServiceClient(), nullptr);
  modules.Close();
}

// The program's client works over the domain model's help-desk model: the connections a worker
// opens are the model's, and it closes them.
TEST_F(ProgramHelpDeskModuleTest, TheProgramsClientWorksOverTheDomainModelsConnections) {
  ASSERT_FALSE(dir.empty());
  const AppStartup::HelpDeskModuleSources program = AppStartup::ProgramHelpDeskModuleSources();
  EXPECT_EQ(program.databases(), nullptr) << "no domain model yet";
  const fs::path data = dir;
  WQDom::DomainModel::Factories parts;
  parts.createHelpDeskModel = [data] {
    return std::make_shared<WQDom::HelpDeskModel>([data] { return data.wstring(); },
                                                  fs::path(YQ_TEST_HELPDESK_TEMPLATE).wstring());
  };
  WQDom::DomainModel domain(parts);
  ASSERT_NE(domain.GetHelpDeskModel(), nullptr);
  EXPECT_EQ(program.databases(), domain.GetHelpDeskModel());

  AppStartup::HelpDeskModuleSources sources = Sources();
  sources.databases = program.databases;
  WQModuleManager::Factories factories;
  factories.helpDeskServiceClient = AppStartup::HelpDeskModuleFactory(sources);
  WQModuleManager modules(factories);
  HelpDeskServiceClient* client = modules.GetHelpDeskServiceClient();
  ASSERT_NE(client, nullptr);
  ASSERT_EQ(client->GetConversations(), 0);
  client->GetCommandHandler().WaitIdle();
  modules.Close();
  EXPECT_EQ(domain.GetHelpDeskModel()->Size(), 0u) << "the worker's unit of work released its connection";
}

TEST_F(ProgramHelpDeskModuleTest, TheProgramsModuleManagerHasTheHelpDeskSlot) {
  std::unique_ptr<WQModuleManager> modules = AppStartup::ProgramFactories().moduleManager();
  ASSERT_NE(modules, nullptr);
  HelpDeskServiceClient* client = modules->GetHelpDeskServiceClient();
  EXPECT_NE(client, nullptr);
  EXPECT_EQ(modules->GetHelpDeskServiceClient(), client);
  modules->Close();
}

TEST_F(ProgramHelpDeskModuleTest, TheServiceAddressIsTheProgramsRegistryValueElseTheBuilds) {
  ASSERT_FALSE(dir.empty());
  ::setenv("YQ_REGISTRY_FILE", (dir / "registry.txt").c_str(), 1);
  Util::ReloadFolderRoots();
  EXPECT_EQ(AppStartup::ProgramHelpDeskServiceAddress(), ExtgSOAP::DefaultHelpDeskServiceAddress());
  {
    Util::RegistryKey key(AppStrategyWCE::kRegistryKey, Registry::Root::LocalMachine);
    ASSERT_TRUE(key.SetString(AppStartup::kHelpDeskServiceValue, L"https://127.0.0.1:9443/cgi-bin/wqgnss/cgi"));
  }
  EXPECT_EQ(AppStartup::ProgramHelpDeskServiceAddress(), "https://127.0.0.1:9443/cgi-bin/wqgnss/cgi");
  ::unsetenv("YQ_REGISTRY_FILE");
  Util::ReloadFolderRoots();
}

TEST_F(ProgramHelpDeskModuleTest, TheEnvironmentsEndpointComesBeforeTheRegistrysAddress) {
  const AppStartup::HelpDeskModuleSources sources = AppStartup::ProgramHelpDeskModuleSources();
  ::setenv("YQ_HELPDESK_ENDPOINT", "http://127.0.0.1:4321/cgi-bin/wqgnss/cgi", 1);
  EXPECT_EQ(sources.endpoint(), "http://127.0.0.1:4321/cgi-bin/wqgnss/cgi");
  ::setenv("YQ_HELPDESK_ENDPOINT", "", 1);
  EXPECT_EQ(sources.endpoint(), AppStartup::ProgramHelpDeskServiceAddress()) << "empty: not set";
  ::unsetenv("YQ_HELPDESK_ENDPOINT");
  EXPECT_EQ(sources.endpoint(), AppStartup::ProgramHelpDeskServiceAddress());
}

// The report asks the receiver itself: a reading the system state kept from earlier says nothing
// while no receiver answers. Versions and parameters count as known once the GNSS board works.
TEST_F(ProgramHelpDeskModuleTest, TheDeviceReportAsksTheReceiverAndFollowsTheGnssBoardState) {
  NSHelpDeskServiceClasses::DeviceStateLinks links = NSHelpDeskServiceClasses::DeviceManagerLinksOf(devices);
  NSHelpDeskServiceClasses::DeviceManagerStateSource source(devices.GetSystemState(), links);
  ASSERT_EQ(devices.GetReceiver(), nullptr);
  devices.GetSystemState().boardTemperature.store(41.5);
  EXPECT_FALSE(source.ReceiverTemperature().has_value()) << "no receiver: unknown";
  EXPECT_EQ(source.CommBoardTemperature(), "") << "no communication board";
  EXPECT_EQ(source.CommBoardVersion(), "");
  EXPECT_FALSE(source.IsReady());
  devices.GetSystemState().SetGnssBoardState(SystemState::kGnssBoardConnected);
  EXPECT_TRUE(source.IsReady());
  devices.GetSystemState().SetGnssBoardState(0);
  EXPECT_FALSE(source.IsReady());
}

TEST_F(ProgramHelpDeskModuleTest, TheDeviceReportsSettingsAreTheFnSummaryOfTheFirstGroup) {
  ASSERT_FALSE(dir.empty());
  ::setenv("YQ_DATA_DIR", dir.c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  // The group in use is "F2"; the report describes "F1".
  Settings::SetValueTextById("Stng/Gnss/ReceiverName", L"Rover Two", 0);
  {
    auto client = AppStartup::HelpDeskModuleFactory(Sources())();
    ASSERT_NE(client, nullptr);
    NSHelpDeskServiceClasses::IDeviceStateSource* source = client->GetDeviceStateSource();
    ASSERT_NE(source, nullptr);
    const auto pairs = source->QuickSettings();
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>("Name", "My Receiver")));
    EXPECT_EQ(pairs, FnScreen::CollectReportPairs());
    EXPECT_EQ(source->ReceiverName(), "Rover Two");
  }
  Settings::CloseSettingsModel();
  ::unsetenv("YQ_DATA_DIR");
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

TEST_F(ProgramHelpDeskModuleTest, TheCommunityChoicesOfTheSupportScreenGoWithTheMessages) {
  ASSERT_FALSE(dir.empty());
  ::setenv("YQ_DATA_DIR", dir.c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  {
    auto client = AppStartup::HelpDeskModuleFactory(Sources())();
    ASSERT_NE(client, nullptr);
    NSHelpDeskServiceClasses::IDeviceStateSource* source = client->GetDeviceStateSource();
    ASSERT_NE(source, nullptr);
    const struct {
      bool send;
      bool receive;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& one : cases) {
      Settings::SetValueByKey("Stng/Support/Community/Send", one.send, 0);
      Settings::SetValueByKey("Stng/Support/Community/Receive", one.receive, 0);
      EXPECT_EQ(source->CommunitySend(), one.send) << one.send << one.receive;
      EXPECT_EQ(source->CommunityReceive(), one.receive) << one.send << one.receive;
    }
  }
  Settings::CloseSettingsModel();
  ::unsetenv("YQ_DATA_DIR");
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

TEST_F(ProgramHelpDeskModuleTest, TheMessagesMediaAreTheViewListenPicturesAndRecordings) {
  ASSERT_FALSE(dir.empty());
  ::setenv("YQ_DATA_DIR", dir.c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  const auto put = [](int kind, const std::string& name) {
    const fs::path path = fs::path(Util::ToHostPathUtf8(GetMapResourceFolder(kind))) / name;
    std::ofstream(path) << "x";
    return path.string();
  };
  const std::string shot = put(kMediaScreenshot, "shot.png");
  const std::string photo = put(kMediaPhotos, "photo.png");
  const std::string voice = put(kMediaVoice, "voice.wav");
  put(kMediaVoice, "stray.png");

  using NSHelpDeskServiceClasses::AttachmentType;
  const auto names = [](const std::vector<Util::FileEntry>& files) {
    std::vector<std::string> out;
    for (const Util::FileEntry& file : files) out.push_back(Util::WideToUtf8(file.name));
    return out;
  };
  EXPECT_EQ(names(AppStartup::ListHelpDeskMediaFiles(NSHelpDeskServiceClasses::kUserImage)),
            (std::vector<std::string>{shot, photo}));
  const std::vector<Util::FileEntry> voices = AppStartup::ListHelpDeskMediaFiles(NSHelpDeskServiceClasses::kUserAudio);
  EXPECT_EQ(names(voices), (std::vector<std::string>{voice}));
  // The listing's creation time travels with the path.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NE(Util::FileTimeToTicks(voices[0].creationTime), 0u);
  EXPECT_TRUE(AppStartup::ListHelpDeskMediaFiles(static_cast<AttachmentType>(3)).empty());
  // The program's client lists the same files.
  const AppStartup::HelpDeskModuleSources sources = AppStartup::ProgramHelpDeskModuleSources();
  ASSERT_TRUE(sources.mediaFiles);
  EXPECT_EQ(names(sources.mediaFiles(NSHelpDeskServiceClasses::kUserAudio)), (std::vector<std::string>{voice}));

  Settings::CloseSettingsModel();
  ::unsetenv("YQ_DATA_DIR");
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

}  // namespace
