#include "Platform/kp4_wince/ProgramUpdateModules.h"

#include "Commands/ApplicationCommands.h"
#include "Core/Modules/DomainModel.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "DeviceManager/DiskSpaceInfo.h"
#include "DeviceManager/ExternalPower.h"
#include "DeviceManager/GnssBoardUpgrade.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "ReceiverServices/Firmware/WQReceiverApplication.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "SoftwareUpdate/DeviceFirmware/ComBoardFirmware.h"
#include "SoftwareUpdate/DeviceFirmware/UhfModemFirmware.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "SoftwareUpdate/Repository/ApplicationDataBase.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Service/InternetServiceClient.h"
#include "SoftwareUpdate/Service/UpdateServiceClient.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Text/TextConversion.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace AppStartup {

namespace {

namespace Repo = WQDom::DomainModelNS::ApplicationNS;
namespace Kinds = UpgradableApplications;

// The build names its version in three parts ("0.1.0"); the repository and the update service
// compare four-part file versions, and a three-part text reads as no version at all, which
// would leave the program out of every check. The missing parts count as 0.
std::wstring FourPartVersion(std::wstring text) {
  if (text.empty()) return text;
  for (auto dots = std::count(text.begin(), text.end(), L'.'); dots < 3; ++dots) text += L".0";
  return text;
}

void SetStateParameter(WQKP4DeviceManager* devices, int id, int value) {
  if (devices) devices->GetSystemState().SetParameter(id, value);
}

// What the software manager, the update manager and their strategies work over. Members are
// declared so that what is used is destroyed after its users.
class UpdateObjects {
 public:
  UpdateObjects(CoreEventHub& hub, WQKP4DeviceManager* devices, Repo::KP4DomainModel* repository)
      : devices_(devices), repository_(repository) {
    applicationEnvironment_.repository = repository_;
    applicationEnvironment_.settingOn = [](const char* id) { return Settings::GetValueBoolById(id); };
    applicationEnvironment_.deviceKind = [] {
      YQcoreRegistry* core = GetCoreRegistry();
      return core ? core->GetDeviceKind() : 0;
    };
    applicationEnvironment_.programVersion = [] { return FourPartVersion(Util::GetProgramVersion()); };
    applications_ = std::make_unique<WQKP4ApplicationManager>(applicationEnvironment_, DeviceApplicationsOf());

    WQKP4::SoftwareManager::SoftwareManagerEnvironment env;
    env.hub = &hub;
    env.repository = repository_;
    env.applications = applications_.get();
    env.settingOn = [](const char* id) { return Settings::GetValueBoolById(id); };
    env.settingText = [](const char* id) { return Settings::GetValueTextById(id); };
    env.setSetting = [](const char* id, bool on, int mode) { Settings::SetValue<bool>(id, on, mode); };
    if (WQPowerBoard* board = devices_ ? devices_->GetPowerBoard() : nullptr) {
      env.getPowerState = [board](int output) { return board->GetPowerState(output); };
      env.setPowerState = [board](int output, bool on, int mode) { board->SetPowerState(output, on, mode); };
    }
    // The system state's receiver state (2: connected and working), which the board controller
    // sets once the board works again. Without a device manager nothing waits for one.
    env.receiverState = [devices] { return devices ? devices->GetSystemState().GetGnssBoardState() : 2; };
    // The communication board comes with the device manager's devices, after this is made, so
    // it is looked up at each switch; without it nothing is switched.
    env.switchComBoardModule = [devices](int module, bool on) {
      if (WQComBoard* board = devices ? devices->GetComBoard() : nullptr) board->SwitchModule(module, on);
    };
    // The system state's own look for the card, which the device manager and the memory
    // controller keep up to date; without a device manager there is no card.
    env.storageCardPresent = [devices] { return devices && devices->GetSystemState().IsStorageCardPresent(); };
    env.storageDevicePresent = [] { return Util::IsStorageDevicePresent(); };
    env.readFreeBytes = [](const std::wstring& folder, std::uint64_t& bytes) {
      DiskSpaceInfo info;
      if (!DiskSpaceInfo::Read(info, folder) || info.freeBytes < 0) return false;
      bytes = static_cast<std::uint64_t>(info.freeBytes);
      return true;
    };
    env.storageCardPath = [] { return GetStorageCardPath(); };
    env.trust = applicationEnvironment_.trust;
    software_ = std::make_shared<WQKP4SoftwareManager>(env);

    ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment service;
    service.hub = &hub;
    service.repository = repository_;
    service.addToParameter = [devices](int id, int amount) {
      if (devices) devices->GetSystemState().AddToParameter(id, amount);
    };
    // The serial number the receiver reported when it started work (empty before that).
    service.machineId = [] { return SettingMappers::GetLastReceiverIdentity().serial; };
    service.channel = [devices] { return devices ? devices->GetSystemState().GetUpdateChannel() : 0; };
    service.settingOn = env.settingOn;
    service.settingText = env.settingText;
    // The external update folder's card test asks the device list afresh at each check.
    service.cardPresent = [] { return Util::IsStorageDevicePresent(); };
    service.trust = env.trust;
    service_ = std::make_unique<ExtgSOAP::UpdateServiceHelper::Helper>(service);
  }
  ~UpdateObjects() { UninstallDeviceApplicationFactories(); }
  UpdateObjects(const UpdateObjects&) = delete;
  UpdateObjects& operator=(const UpdateObjects&) = delete;

  WQKP4SoftwareManager& Software() { return *software_; }
  std::shared_ptr<WQKP4SoftwareManager> SharedSoftware(const std::shared_ptr<UpdateObjects>& self) {
    // The manager keeps the objects it works over alive.
    return std::shared_ptr<WQKP4SoftwareManager>(self, software_.get());
  }

  Modules::UpdateSoftware::StrategyEnvironment StrategyEnvironmentOf(std::function<void()> quit) {
    Modules::UpdateSoftware::StrategyEnvironment env;
    env.software = software_.get();
    ExtgSOAP::UpdateServiceHelper::Helper* service = service_.get();
    env.applyUpdateInfo = [service](const WQKP4::SoftwareManager::ApplicationList& installed) {
      return service->ApplyUpdateInfo(installed);
    };
    env.downloadApplications = [service](const WQKP4::SoftwareManager::ApplicationList& list,
                                         std::function<bool()> cancel, const Util::FileSystem::Directory& repository) {
      service->DownloadApplications(list, std::move(cancel), repository);
    };
    WQKP4DeviceManager* devices = devices_;
    env.powerSufficient = [devices] { return IsExternalPowerPresent(devices); };
    env.setParameter = [devices](int id, int value) { SetStateParameter(devices, id, value); };
    env.surveyActive = [] { return SURVEY::IsSurveyActive(); };
    env.quit = std::move(quit);
    return env;
  }

 private:
  // The devices make their update applications through the factories installed here; the update
  // area reaches them through the devices' CreateApplication.
  void InstallDeviceApplicationFactories() {
    const Kinds::ApplicationEnvironment environment = applicationEnvironment_;
    WinCeBoardModel::InstallApplicationFactory(
        [environment] { return std::make_shared<WQWindowsCEApplication>(environment, nullptr); });
    WQKP4DeviceManager* devices = devices_;
    if (!devices) return;
    WQPowerBoard::InstallApplicationFactory([environment, devices] {
      return std::make_shared<WQPowerBoardApplication>(environment, [devices] {
        WQPowerBoard* board = devices->GetPowerBoard();
        return board ? board->GetFWVersion() : Util::CVersion();
      });
    });
    WQComBoard::InstallApplicationFactory(
        ComBoardDevice::ComBoardApplications(environment, [devices] { return devices->GetComBoard(); }));
    WQUhfModem::InstallApplicationFactory(
        UhfDevice::UhfModemApplications(environment, [devices] { return devices->GetUhfModem(); }));
  }
  static void UninstallDeviceApplicationFactories() {
    WinCeBoardModel::InstallApplicationFactory(nullptr);
    WQPowerBoard::InstallApplicationFactory(nullptr);
    WQComBoard::InstallApplicationFactory(nullptr);
    WQUhfModem::InstallApplicationFactory(nullptr);
  }

  Kinds::DeviceApplications DeviceApplicationsOf() {
    InstallDeviceApplicationFactories();
    Kinds::DeviceApplications applications;
    WQKP4DeviceManager* devices = devices_;
    if (!devices) {
      // No device manager: the system board's application all the same.
      applications.windowsCE = [] { return WinCeBoardModel().CreateApplication(); };
      return applications;
    }
    applications.windowsCE = [devices]() -> Kinds::UpgradablePtr {
      WinCeBoardModel* board = devices->GetWinCeBoardModel();
      return board ? board->CreateApplication() : nullptr;
    };
    applications.powerBoard = [devices]() -> Kinds::UpgradablePtr {
      WQPowerBoard* board = devices->GetPowerBoard();
      return board ? board->CreateApplication() : nullptr;
    };
    // The receiver is asked for at each use: the device manager makes it when it starts, which
    // may come after these objects. The board controller connects the receiver again after an
    // update on its timer.
    applications.receiver = [this, devices](const boost::uuids::uuid& id) -> Kinds::UpgradablePtr {
      std::lock_guard<std::mutex> guard(receiverLock_);
      if (!receiverApplications_) {
        WQRM::WQReceiver* receiver = devices->GetReceiver();
        if (!receiver) return nullptr;
        adapter_ = std::make_unique<ReceiverUpgradeAdapter>(*receiver);
        receiverApplications_ = Kinds::ReceiverApplications(
            MakeGnssBoardUpgradeConfig(*devices, *adapter_, Firmware::SystemFirmwareClock()),
            [devices] { return devices->GetControllingMode(); }, applicationEnvironment_);
      }
      return receiverApplications_(id);
    };
    applications.uhfModem = [devices]() -> Kinds::UpgradablePtr {
      const std::shared_ptr<WQUhfModem> modem = devices->GetUhfModem();
      return modem ? modem->CreateApplication() : nullptr;
    };
    applications.comBoard = [devices]() -> Kinds::UpgradablePtr {
      WQComBoard* board = devices->GetComBoard();
      return board ? board->CreateApplication() : nullptr;
    };
    return applications;
  }

  WQKP4DeviceManager* devices_;
  // The domain model's, which outlives the modules; null without one (nothing is then stored).
  Repo::KP4DomainModel* repository_;
  Kinds::ApplicationEnvironment applicationEnvironment_;
  std::mutex receiverLock_;
  std::unique_ptr<ReceiverUpgradeAdapter> adapter_;
  std::function<Kinds::UpgradablePtr(const boost::uuids::uuid&)> receiverApplications_;
  std::unique_ptr<WQKP4ApplicationManager> applications_;
  std::shared_ptr<WQKP4SoftwareManager> software_;
  std::unique_ptr<ExtgSOAP::UpdateServiceHelper::Helper> service_;
};

// Made on the first module's demand; the slots' own locks do not cover two slots.
class SharedUpdateObjects {
 public:
  explicit SharedUpdateObjects(UpdateModuleSources sources) : sources_(std::move(sources)) {}

  std::shared_ptr<UpdateObjects> Get() {
    std::lock_guard<std::mutex> guard(lock_);
    std::shared_ptr<UpdateObjects> objects = objects_.lock();
    if (objects) return objects;
    CoreEventHub* hub = sources_.hub ? sources_.hub() : nullptr;
    if (!hub) return nullptr;
    objects = std::make_shared<UpdateObjects>(*hub, sources_.devices ? sources_.devices() : nullptr,
                                              sources_.repository ? sources_.repository() : nullptr);
    objects_ = objects;
    return objects;
  }
  const UpdateModuleSources& Sources() const { return sources_; }

 private:
  UpdateModuleSources sources_;
  std::mutex lock_;
  std::weak_ptr<UpdateObjects> objects_;
};

// Ends the program for the external installer; the log marks why the program quit.
class QuitCmd : public Commands::ExitCommand {
 public:
  void Do() override {
    Util::Log(std::string("[Modules::UpdateSoftware::ManualStrategy::QuitCmd::Do at ") + __FILE__ + ":" +
                  std::to_string(__LINE__) + "]",
              true, 0);
    Util::Log("\n\n\n  =========================  Quit Application  =========================   \n\n\n", true, 0);
    Commands::ExitCommand::Do();
  }
};

void PostExit() { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new QuitCmd())); }

}  // namespace

UpdateModuleSources ProgramUpdateModuleSources() {
  UpdateModuleSources sources;
  sources.hub = []() -> CoreEventHub* {
    YQcoreRegistry* core = GetCoreRegistry();
    return core ? &core->GetEventHub() : nullptr;
  };
  sources.devices = [] { return WQKP4DeviceManager::GetInstance(); };
  sources.repository = []() -> Repo::KP4DomainModel* {
    WQDom::DomainModel* domain = GetDomainModel();
    return domain ? domain->GetApplicationModel() : nullptr;
  };
  UpdateNowModelSources::SetProgramExternalPower([] { return IsExternalPowerPresent(WQKP4DeviceManager::GetInstance()); });
  return sources;
}

std::shared_ptr<Repo::KP4DomainModel> CreateApplicationModel() {
  return std::make_shared<Repo::KP4DomainModel>(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
}

WQModuleManager::Factories UpdateModuleFactories(UpdateModuleSources sources) {
  auto shared = std::make_shared<SharedUpdateObjects>(std::move(sources));
  WQModuleManager::Factories factories;
  factories.updateServiceClient = [] { return std::make_shared<UpdateServiceClient>(); };
  factories.softwareManager = [shared]() -> std::shared_ptr<WQKP4SoftwareManager> {
    std::shared_ptr<UpdateObjects> objects = shared->Get();
    return objects ? objects->SharedSoftware(objects) : nullptr;
  };
  factories.updateManager = [shared]() -> std::shared_ptr<Modules::UpdateSoftware::WQKP4UpdateManager> {
    std::shared_ptr<UpdateObjects> objects = shared->Get();
    if (!objects) return nullptr;
    std::function<void()> quit = shared->Sources().quit ? shared->Sources().quit : std::function<void()>(&PostExit);
    auto manager = std::make_shared<Modules::UpdateSoftware::WQKP4UpdateManager>(objects->StrategyEnvironmentOf(quit));
    // The manager is destroyed before the objects its strategies work over.
    return std::shared_ptr<Modules::UpdateSoftware::WQKP4UpdateManager>(
        manager.get(), [manager, objects](Modules::UpdateSoftware::WQKP4UpdateManager*) mutable {
          manager.reset();
          objects.reset();
        });
  };
  factories.stopUpdateManager = [](Modules::UpdateSoftware::WQKP4UpdateManager& manager,
                                   std::chrono::milliseconds wait) { return manager.Close(wait); };
  factories.internetServiceClient = [shared]() -> std::shared_ptr<InternetServiceClient> {
    std::function<WQKP4DeviceManager*()> devices = shared->Sources().devices;
    return std::make_shared<InternetServiceClient>(
        [devices](int id, int value) { SetStateParameter(devices ? devices() : nullptr, id, value); });
  };
  return factories;
}

}  // namespace AppStartup
