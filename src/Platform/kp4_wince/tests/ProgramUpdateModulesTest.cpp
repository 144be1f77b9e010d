// The program's makers of the update modules, over a device root of its own and without the
// device manager: the module manager they fill hands out a software manager and an update manager
// working over one set of objects, and an Internet client.
#include "RepositoryFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "Core/Events/CoreEventHub.h"
#include "Core/Modules/DomainModel.h"
#include "Core/Modules/WQModuleManager.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Platform/kp4_wince/ProgramUpdateModules.h"
#include "Quillet/Quillet.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Service/InternetServiceClient.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace {

using namespace std::chrono_literals;

class ProgramUpdateModulesTest : public RepositoryTest::DeviceFixture {
 protected:
  void TearDown() override {
    repository.reset();
    DeviceFixture::TearDown();
    // The program's own tests in this executable find the folders of a device root they set.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_PROGRAM_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
  }

  AppStartup::UpdateModuleSources Sources() {
    AppStartup::UpdateModuleSources sources;
    sources.hub = [this] { return &hub; };
    sources.devices = [] { return nullptr; };
    sources.quit = [this] { ++quits; };
    // The program's modules work over the domain model's one repository model; here the test's.
    sources.repository = [this] {
      namespace Repo = WQDom::DomainModelNS::ApplicationNS;
      std::lock_guard<std::mutex> guard(repositoryLock);
      if (!repository)
        repository = std::make_unique<Repo::KP4DomainModel>(&Repo::GetInternalRepositoryDirectory,
                                                            &Repo::GetCardRepositoryDirectory);
      return repository.get();
    };
    return sources;
  }

  CoreEventHub hub;
  int quits = 0;
  std::mutex repositoryLock;
  std::unique_ptr<WQDom::DomainModelNS::ApplicationNS::KP4DomainModel> repository;
};

TEST_F(ProgramUpdateModulesTest, TheFactoriesMakeAWorkingUpdateManagerOverTheSoftwareManager) {
  WQModuleManager modules(AppStartup::UpdateModuleFactories(Sources()));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(modules.GetSoftwareManager(), software) << "made once";
  EXPECT_EQ(software->GetEnvironment().hub, &hub);

  Modules::UpdateSoftware::WQKP4UpdateManager* updates = modules.GetUpdateManager();
  ASSERT_NE(updates, nullptr);
  std::promise<void> finished;
  hub.Subscribe<WQKP4::UpdateManager::Events::FinishResetEvent>(
      this, [&finished](const WQKP4::UpdateManager::Events::FinishResetEvent&) { finished.set_value(); });
  std::promise<std::size_t> reset;
  ASSERT_EQ(updates->Reset([&reset](const WQKP4::SoftwareManager::ApplicationList& installed) {
              reset.set_value(installed.size());
            }),
            0);
  auto done = reset.get_future();
  ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(done.get(), software->GetApplications(false).size()) << "the reset works over the same applications";
  EXPECT_EQ(finished.get_future().wait_for(10s), std::future_status::ready) << "raised on the core's hub";
  hub.DisconnectAll(this);

  EXPECT_NE(modules.GetInternetServiceClient(), nullptr);
  UpdateServiceClient* service = modules.GetUpdateServiceClient();
  EXPECT_NE(service, nullptr);
  EXPECT_EQ(modules.GetUpdateServiceClient(), service) << "made once";
  EXPECT_TRUE(modules.Close(10s));
  EXPECT_EQ(modules.GetUpdateManager(), nullptr) << "stopped, released and not made again";
  EXPECT_EQ(quits, 0);
}

TEST_F(ProgramUpdateModulesTest, TheSoftwareManagersSwitchWritesKeepTheirChangeMode) {
  ::setenv("YQ_DATA_DIR", (root / "data").c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  {
    WQModuleManager modules(AppStartup::UpdateModuleFactories(Sources()));
    WQKP4SoftwareManager* software = modules.GetSoftwareManager();
    ASSERT_NE(software, nullptr);
    const auto& env = software->GetEnvironment();
    const char* const id = "Stng/Common/Power/UHF";
    const bool before = Settings::GetValueBoolById(id);
    env.Set(id, !before, Settings::kStoreWithoutMapping);
    Settings::GetSettingObjectModel()->CommitChanges(false);
    EXPECT_EQ(Settings::GetValueBoolById(id), !before) << "stored at once, no rollback undoes it";
    env.Set(id, before, Settings::kDeferChange);
    EXPECT_EQ(Settings::GetValueBoolById(id), before);
    Settings::GetSettingObjectModel()->CommitChanges(false);
    EXPECT_EQ(Settings::GetValueBoolById(id), !before) << "a deferred write waits for a commit";
    EXPECT_TRUE(modules.Close(10s));
  }
  Settings::CloseSettingsModel();
  ::unsetenv("YQ_DATA_DIR");
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
}

// The delivered template holds the applications this program can update; the start-up adds no
// row of its own, so a repository without them stays as it is.
TEST_F(ProgramUpdateModulesTest, TheTemplateBringsTheUpdatableApplicationsAndTheStartAddsNone) {
  auto fresh = AppStartup::CreateApplicationModel();
  ASSERT_EQ(fresh->GetApplications().size(), 11u) << "the template's applications";
  const boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application> geoData =
      fresh->GetApplication(L"740d91f8-193d-4a4b-bed9-1ec14d34c1c5");
  ASSERT_NE(geoData, nullptr);
  EXPECT_EQ(geoData->GetName(), "GeoData");
  EXPECT_TRUE(geoData->GetParts().empty());
  fresh.reset();
  const std::string file = (Repository() / "Application.db3").string();
  ASSERT_EQ(Shell("sqlite3 '" + file + "' \"DELETE FROM [Application] WHERE [Name] <> 'GeoData'\""), 0);
  EXPECT_EQ(AppStartup::CreateApplicationModel()->GetApplications().size(), 1u);
}

// A repository that cannot be made ready holds nothing, and the start-up adds no line to the
// check's own.
TEST_F(ProgramUpdateModulesTest, AnUnreadyRepositoryHoldsNothingAndSaysNothingMore) {
  namespace Repo = WQDom::DomainModelNS::ApplicationNS;
  std::filesystem::remove_all(Repository());
  Write(Repository(), "a file where the repository folder belongs");
  const std::string tracePath = (root / "unready.txt").string();
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetFileName(tracePath);
  logger.SetOutput(true, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, true);
  {
    Repo::KP4DomainModel repository(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
    EXPECT_TRUE(repository.GetApplications().empty());
  }
  logger.SetOutput(false, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, false);
  const std::string trace = Read(tracePath);
  EXPECT_NE(trace.find("Error:"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("The application repository"), std::string::npos) << trace;
}

// The domain model's application model is opened when it is built, and the program's modules
// work over it rather than over one of their own.
TEST_F(ProgramUpdateModulesTest, TheProgramsModulesWorkOverTheDomainModelsRepository) {
  const AppStartup::UpdateModuleSources program = AppStartup::ProgramUpdateModuleSources();
  EXPECT_EQ(program.repository(), nullptr) << "no domain model yet";
  WQDom::DomainModel::Factories parts;
  parts.createApplicationModel = &AppStartup::CreateApplicationModel;
  // The database's start-up check runs once in a run: one greeting in the trace.
  const std::string tracePath = (root / "start.txt").string();
  Util::Logger& logger = Util::Logger::Instance();
  logger.SetFileName(tracePath);
  logger.SetOutput(true, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, true);
  WQDom::DomainModel domain(parts);
  logger.SetOutput(false, Util::LogOutput::File);
  logger.EnableCategory(Util::LogDefault, false);
  const std::string trace = Read(tracePath);
  const std::string greeting = "Hello from ApplicationDataBase";
  const std::size_t first = trace.find(greeting);
  ASSERT_NE(first, std::string::npos) << trace;
  EXPECT_EQ(trace.find(greeting, first + 1), std::string::npos) << trace;
  WQDom::KP4DomainModel* model = domain.GetApplicationModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetApplications().size(), 11u);
  EXPECT_EQ(program.repository(), model);

  AppStartup::UpdateModuleSources sources = Sources();
  sources.repository = program.repository;
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(software->GetEnvironment().repository, model);
  EXPECT_TRUE(modules.Close(10s));
}

// The repository model is the domain model's alone: modules given none store nothing rather than
// open a second model (whose start-up check would run the database's preparation again).
TEST_F(ProgramUpdateModulesTest, ModulesGivenNoRepositoryOpenNoneOfTheirOwn) {
  AppStartup::UpdateModuleSources sources = Sources();
  sources.repository = [] { return nullptr; };
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(software->GetEnvironment().repository, nullptr);
  EXPECT_TRUE(software->GetApplications(false).empty());
  EXPECT_FALSE(std::filesystem::exists(Repository() / "Application.db3"));
  EXPECT_TRUE(modules.Close(10s));
}

TEST_F(ProgramUpdateModulesTest, WithoutTheCoreHubNoUpdateModuleIsMade) {
  AppStartup::UpdateModuleSources sources = Sources();
  sources.hub = [] { return nullptr; };
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  EXPECT_EQ(modules.GetSoftwareManager(), nullptr);
  EXPECT_EQ(modules.GetUpdateManager(), nullptr);
}

// The software manager asks for the card afresh, and the device's state keeps what it found.
// The software manager's space check takes the card from the system state, which the device
// manager and the memory controller keep; the update strategies' own check looks for the card.
TEST_F(ProgramUpdateModulesTest, TheSoftwareManagersCardCheckReadsTheSystemState) {
  WQKP4DeviceManager devices;
  AppStartup::UpdateModuleSources sources = Sources();
  sources.devices = [&devices] { return &devices; };
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  const auto& present = software->GetEnvironment().storageCardPresent;
  const auto& look = software->GetEnvironment().storageDevicePresent;
  ASSERT_TRUE(present);
  ASSERT_TRUE(look);
  for (const bool card : {true, false}) {
    // The device lists the opposite: the state's word holds, and nothing writes it.
    Util::SetStorageDeviceListSource([card] {
      return card ? std::vector<std::wstring>{L"DSK2:"} : std::vector<std::wstring>{L"DSK1:"};
    });
    devices.GetSystemState().SetStorageCardPresent(card);
    EXPECT_EQ(present(), card);
    EXPECT_EQ(look(), !card);
    EXPECT_EQ(devices.GetSystemState().IsStorageCardPresent(), card);
  }
  Util::SetStorageDeviceListSource({});
  // The card's folder is found without a log line of its own inside the space check's lines.
  const auto& cardPath = software->GetEnvironment().storageCardPath;
  ASSERT_TRUE(cardPath);
  TestSupport::LogCapture log;
  EXPECT_EQ(cardPath(), GetStorageCardPath());
  EXPECT_EQ(log.Text().find(L"GetSDCardRootDir"), std::wstring::npos);
  EXPECT_TRUE(modules.Close(10s));
}

// Before its power is cut the communication board's modules are switched off one by one; the
// board is found at each switch, and without one nothing happens.
TEST_F(ProgramUpdateModulesTest, TheSoftwareManagerSwitchesTheCommunicationBoardsModules) {
  WQKP4DeviceManager devices;  // not initialised: no communication board yet
  AppStartup::UpdateModuleSources sources = Sources();
  sources.devices = [&devices] { return &devices; };
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  const auto& switchModule = software->GetEnvironment().switchComBoardModule;
  ASSERT_TRUE(switchModule) << "installed by the program";
  for (int module : {0, 1, 3, 4, 2}) switchModule(module, false);
  EXPECT_EQ(devices.GetComBoard(), nullptr);
  EXPECT_TRUE(modules.Close(10s));
}

// After the GNSS firmware the installation waits for the board to work again, as the system state
// tells it, not for the command port alone.
TEST_F(ProgramUpdateModulesTest, TheInstallationWaitsForTheSystemStatesReceiverState) {
  WQKP4DeviceManager devices;
  AppStartup::UpdateModuleSources sources = Sources();
  sources.devices = [&devices] { return &devices; };
  WQModuleManager modules(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  const auto& receiverState = software->GetEnvironment().receiverState;
  ASSERT_TRUE(receiverState);
  for (const int state : {0, 2, 1}) {
    devices.GetSystemState().SetGnssBoardState(state);
    EXPECT_EQ(receiverState(), state);
  }
  EXPECT_TRUE(modules.Close(10s));
}

// The devices make their update applications through the program's factories while the update
// objects live, and none after; the software manager reaches them through the device manager's
// devices, which do not exist before its start.
TEST_F(ProgramUpdateModulesTest, TheDevicesMakeTheirUpdateApplicationsWhileTheModulesLive) {
  WQKP4DeviceManager devices;
  AppStartup::UpdateModuleSources sources = Sources();
  sources.devices = [&devices] { return &devices; };
  WQPowerBoard powerBoard;
  WinCeBoardModel systemBoard;
  auto modules = std::make_unique<WQModuleManager>(AppStartup::UpdateModuleFactories(sources));
  WQKP4SoftwareManager* software = modules->GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  const std::shared_ptr<WQKP4IUpgradable> power = powerBoard.CreateApplication();
  EXPECT_NE(std::dynamic_pointer_cast<WQPowerBoardApplication>(power), nullptr);
  const std::shared_ptr<WQKP4IUpgradable> system = systemBoard.CreateApplication();
  EXPECT_NE(std::dynamic_pointer_cast<WQWindowsCEApplication>(system), nullptr);
  const UpgradableApplications::DeviceApplications& made = software->GetEnvironment().applications->Devices();
  for (const auto* factory : {&made.powerBoard, &made.windowsCE, &made.comBoard, &made.uhfModem}) {
    ASSERT_TRUE(*factory);
    EXPECT_EQ((*factory)(), nullptr) << "no device before the device manager's start";
  }
  // The GNSS receiver's factory is there before the device manager made its receiver, and asks
  // for the receiver when it is used.
  ASSERT_TRUE(made.receiver);
  EXPECT_EQ(made.receiver(UpgradableApplications::ParseUuid(L"081146D4-C304-4A0A-B3B2-49FC79C212B8")), nullptr);
  EXPECT_TRUE(modules->Close(10s));
  modules.reset();
  EXPECT_EQ(powerBoard.CreateApplication(), nullptr);
  EXPECT_EQ(systemBoard.CreateApplication(), nullptr);
}

TEST_F(ProgramUpdateModulesTest, ClosingAndReleasingTheModulesFreesNothingStillInUse) {
  // The update manager keeps the software manager's objects alive in any order of release.
  auto modules = std::make_unique<WQModuleManager>(AppStartup::UpdateModuleFactories(Sources()));
  ASSERT_NE(modules->GetUpdateManager(), nullptr);
  ASSERT_NE(modules->GetSoftwareManager(), nullptr);
  EXPECT_TRUE(modules->Close(10s));
  modules.reset();  // ASan reports a use after free if the order were wrong
}

TEST_F(ProgramUpdateModulesTest, TheUpdateNowModelStartsAResetAndHearsItOnTheUpdateThread) {
  WQModuleManager modules(AppStartup::UpdateModuleFactories(Sources()));
  WQKP4SoftwareManager* software = modules.GetSoftwareManager();
  ASSERT_NE(software, nullptr);
  const std::size_t installed = software->GetApplications(false).size();
  UpdateNowModelSources sources = UpdateNowModelSources::FromModules(&hub, &modules);
  sources.externalPower = [] { return false; };
  // The program closes the model store before the module manager; so does the test.
  auto owned = std::make_unique<CKP4UpdateNowScreenModel>(sources);
  CKP4UpdateNowScreenModel& model = *owned;
  model.CheckExternalPower();
  EXPECT_FALSE(model.isExternalPower);

  ASSERT_EQ(model.StartReset(), 0);
  // Polled as a screen polls: only by trying the lock.
  bool done = false;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    if (model.TryLock()) {
      done = model.applicationsState == 1 && model.updateSoftwareManagerState.action == 4 &&
             model.updateSoftwareManagerState.IsFinished();
      if (done) {
        EXPECT_EQ(model.applications.size(), installed);
        EXPECT_FALSE(model.isRead);
      }
      model.Unlock();
    }
    if (!done) std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(done) << "the reset's list and its finish reached the model";
  owned.reset();
  EXPECT_EQ(hub.SubscriberCount(), 0u);
  EXPECT_TRUE(modules.Close(10s));
}

}  // namespace
