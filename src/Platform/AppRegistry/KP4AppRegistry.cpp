/*
 * Builds the application's modules one after another, publishes the registry that holds them
 * through one atomic pointer, and takes them down so that users go before what they use. A
 * registry is installed before InitializeModules when its modules look one another up while being
 * made. The slots and mapper hooks hold functions that read the pointer again at each call, so
 * they follow replaced and closed modules. CloseModules is the orderly end; the destructor takes
 * whatever is left, also after a start-up that threw.
 */
#include "Platform/AppRegistry/KP4AppRegistry.h"

#include <atomic>

#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Core/Modules/ScheduleAndAlarmModelsMaker.h"
#include "Core/Modules/WQModuleManager.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "Localization/LanguageFolder.h"
#include "Localization/Translate.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Services/FtpPusher/FtpPusher.h"
#include "Services/FtpPusher/FtpPusherLight.h"
#include "Core/Media/Screenshots.h"
#include "SettingMappers/ApplicationMappers.h"
#include "SettingMappers/MapperHooks.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Styles/Styles.h"
#include "Utils/Logging/Log.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Not an owner: whoever installs a registry also uninstalls it before destroying it.
std::atomic<KP4AppRegistry*> appRegistry{nullptr};

void LogStep(const char* text) { Util::Log(text, true, Util::LogDefault); }
void LogClosing(const wchar_t* text) { Util::Log(text, true, Util::LogDefault); }
void LogClosed(const wchar_t* text) { Util::LogWithTime(Util::WideToUtf8(text), Util::LogDefault); }

// Stores the new module, then lets the old one go (a second start-up replaces every module).
template <class Pointer, class Made>
void Replace(Pointer& member, Made made) {
  // The caller built made before this line runs, so a factory that throws leaves the member as it
  // was. While the old module's destructor runs, the member already holds the new one.
  Pointer old = std::move(member);
  member = std::move(made);
  old.reset();
}

// An empty std::function tests false and would throw if called, so a null pointer takes the
// module's place.
template <class Factory, class... Args>
KP4AppRegistry::ModulePtr MakeOrStandIn(const Factory& factory, Args... args) {
  return factory ? factory(args...) : KP4AppRegistry::ModulePtr();
}

}  // namespace

KP4AppRegistry* GetAppRegistry() { return appRegistry.load(); }

namespace {
template <class T>
T* FromRegistry(T* (KP4AppRegistry::*getter)() const) {
  // Loaded once, so the null check and the call use the same pointer even if the registry is
  // exchanged in between.
  KP4AppRegistry* registry = GetAppRegistry();
  return registry ? (registry->*getter)() : nullptr;
}

ModelStorage* RegistryModelStorage() { return FromRegistry(&KP4AppRegistry::GetModelStorage); }
MemStorage* RegistryMemStorage() { return FromRegistry(&KP4AppRegistry::GetMemStorage); }
OglStateStack* RegistryOglStateStack() { return FromRegistry(&KP4AppRegistry::GetOglStateStack); }
CoordinateSystemsManager* RegistryCoordinateSystems() {
  return FromRegistry(&KP4AppRegistry::GetCoordinateSystemsManager);
}
WQModuleManager* RegistryModuleManager() { return FromRegistry(&KP4AppRegistry::GetModuleManager); }
YQService::FtpPusher* RegistryFtpPusher() { return FromRegistry(&KP4AppRegistry::GetFtpPusher); }
MapControl::CartavelLibrary* RegistryMapRenderer() { return FromRegistry(&KP4AppRegistry::GetMapRenderer); }
Styles::IStylePool* RegistryStylePool() { return FromRegistry(&KP4AppRegistry::GetStylePool); }
}  // namespace

void SetAppRegistry(KP4AppRegistry* registry) {
  // Stored before the slots change: a source finds the registry as soon as it is installed, and on
  // removal it already answers null.
  appRegistry.store(registry);
  // The screens, models and map control below reach the modules through slots of their own; the
  // sources read the installed registry at each call, so they answer null before the start-up and
  // after CloseModules as the registry's getters do.
  const bool on = registry != nullptr;
  InstallModelStorages(on ? &RegistryModelStorage : nullptr, on ? &RegistryMemStorage : nullptr);
  InstallOglStateStack(on ? &RegistryOglStateStack : nullptr);
  InstallCoordinateSystemsManager(on ? &RegistryCoordinateSystems : nullptr);
  InstallModuleManager(on ? &RegistryModuleManager : nullptr);
  YQService::InstallFtpPusher(on ? &RegistryFtpPusher : nullptr);
  MapControl::InstallMapRenderer(on ? &RegistryMapRenderer : nullptr);
  InstallStylePool(on ? &RegistryStylePool : nullptr);
}

KP4AppRegistry::Factories KP4AppRegistry::DefaultFactories() {
  Factories factories;
  // Installed by the models' own module (a stand-in without one).
  factories.scheduleAndAlarmModels = &MakeScheduleAndAlarmModels;
  factories.coreRegistry = [] { return std::make_unique<YQcoreRegistry>(); };
  factories.mapRenderer = [] { return std::make_shared<MapControl::CartavelLibrary>(); };
  factories.ftpPusher = [] {
    auto pusher = std::make_shared<YQService::FtpPusher>();
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    // Without a device manager or a receiver the pusher is still made and follows no recorder. The
    // receiver is looked up this one time.
    if (WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr)
      YQService::FtpPusher::FollowRecordings(pusher, receiver->GetDataRecorder());
    return pusher;
  };
  factories.ftpPusherLight = [] { return std::make_shared<YQService::FtpPusherLight>(); };
  factories.registerSettingMappers = [] {
    // Starts from a copy of the hooks already set and changes two of them, so the others keep
    // their values.
    SettingMappers::MapperHooks hooks = SettingMappers::GetMapperHooks();
    // The registry is asked when the hook runs, not now: InitializeModules registers the mappers
    // before it creates the pushers, so a pointer taken here would be null on a first start.
    hooks.ftpPusher = []() -> YQService::FtpUploadQueue* {
      KP4AppRegistry* registry = GetAppRegistry();
      return registry ? registry->GetFtpPusher() : nullptr;
    };
    hooks.ftpPusherLight = []() -> YQService::FtpUploadQueue* {
      KP4AppRegistry* registry = GetAppRegistry();
      return registry ? registry->GetFtpPusherLight() : nullptr;
    };
    SettingMappers::SetMapperHooks(hooks);
    Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
    SettingMappers::RegisterApplicationMappers(model ? model->GetMapperFactory() : nullptr);
  };
  return factories;
}

KP4AppRegistry::KP4AppRegistry() : KP4AppRegistry(DefaultFactories()) {}

KP4AppRegistry::KP4AppRegistry(Factories factories) : factories_(std::move(factories)) {
  // Until the settings name a provider, translations come from the registry's own kind.
  Localization::GetProviderHolder().SetKind(stringResourceProviderKind_);
}

KP4AppRegistry::~KP4AppRegistry() {
  // A start-up that failed midway leaves the core's timers running, and their tasks reach the
  // modules below: they stop before anything goes.
  const bool coreOpen = coreRegistry_ && !coreClosed_;
  if (coreOpen) coreRegistry_->PrepareForClosing();
  // The reverse of the member order; what CloseModules closed is null already.
  applicationManager_.reset();
  coordinateSystemsManager_.reset();
  screenAccessRules_.reset();
  oglStateStack_.reset();
  mapController_.reset();
  scheduleAndAlarmModels_.reset();
  moduleManager_.reset();
  screenManager_.reset();
  stylePool_.reset();
  surveyController_.reset();
  modelStorage_.reset();
  memStorage_.reset();
  vrsTransformation_.reset();
  // The queue callback is process-wide and outlives CloseModules, so it is removed before the
  // pusher it feeds is released.
  Core::SetScreenshotUploadQueue(nullptr);
  ftpPusherLight_.reset();
  ftpPusher_.reset();
  gnssFileLoader_.reset();
  automationHost_.reset();
  mapRenderer_.reset();
  // The core's other threads are joined here.
  if (coreOpen) coreRegistry_->DeinitializeModules();
  coreRegistry_.reset();
  errorCollector_.reset();
}

// Nothing is caught here. When a factory throws on a first start, the modules made so far stay in
// their members and the later ones stay null, which is the state the destructor expects.
void KP4AppRegistry::InitializeModules(IApplicationStrategy* strategy) {
  Util::ResetLogStopwatch(Util::LogDefault);
  Localization::SetLanguageFolder(Util::CombinePath(Util::GetProgramDirectory(), L"Localization"));

  LogStep("Creating CollectError");
  Replace(errorCollector_, MakeOrStandIn(factories_.errorCollector));

  LogStep("YQcoreRegistry");
  // A start after CloseModules brings a core that runs again, so the destructor has to shut it
  // down once more.
  coreClosed_ = false;
  // An empty factory still gives a real core, since the next line uses it without a null check.
  Replace(coreRegistry_, factories_.coreRegistry ? factories_.coreRegistry() : std::make_unique<YQcoreRegistry>());
  coreRegistry_->InitializeModules(&Localization::TranslateForSettings);

  // Needs the core first, because the settings model that the mappers register with comes and goes
  // with it.
  if (factories_.registerSettingMappers) factories_.registerSettingMappers();

  // Unlike the other steps, an empty factory leaves the member untouched instead of clearing it.
  // The default factory throws out of the start-up when the library can't be loaded.
  if (factories_.mapRenderer) Replace(mapRenderer_, factories_.mapRenderer());
  Replace(automationHost_, MakeOrStandIn(factories_.automationHost));

  LogStep("Creating GnssFileLoader");
  Replace(gnssFileLoader_, std::make_unique<GnssFileLoaderSlot>());
  LogStep("Creating FtpPusher");
  Replace(ftpPusher_, factories_.ftpPusher ? factories_.ftpPusher() : nullptr);
  LogStep("Creating FtpPusherLight");
  Replace(ftpPusherLight_, factories_.ftpPusherLight ? factories_.ftpPusherLight() : nullptr);
  // The spectrum upload's pictures (the spectrum screens' and the screenshot key's while the
  // upload is on) are queued once written.
  if (ftpPusherLight_) {
    // Held weakly because the callback may outlive the member: a shared pointer would keep the
    // pusher alive after its reset. Once the pusher is gone, lock gives null and the path is
    // dropped.
    const std::weak_ptr<YQService::FtpPusherLight> light = ftpPusherLight_;
    Core::SetScreenshotUploadQueue([light](const std::wstring& path) {
      if (const std::shared_ptr<YQService::FtpPusherLight> pusher = light.lock()) pusher->QueueFile(path);
    });
  }
  LogStep("Creating VrsTransformation");
  Replace(vrsTransformation_, std::make_unique<VrsTransformation>());
  LogStep("Creating MemStorage");
  Replace(memStorage_, CoordSystems::CreateMemStorage());
  Replace(modelStorage_, std::make_unique<ModelStorage>(Settings::GetSettingObjectModel()));

  LogStep("Creating SurveyController");
  // Follows the model storage because a controller may call GetModelStorage while it is being
  // made.
  Replace(surveyController_, MakeOrStandIn(factories_.surveyController));

  LogStep("Creating StylePool");
  // The pool is given back through Release instead of delete. A shared_ptr built from a null
  // pointer with a deleter still calls that deleter, hence the check inside.
  Replace(stylePool_, std::shared_ptr<Styles::IStylePool>(CreateStylePool(), [](Styles::IStylePool* pool) {
            if (pool) pool->Release();
          }));

  LogStep("Creating CKP4ScreenManager");
  Replace(screenManager_, MakeOrStandIn(factories_.screenManager, strategy));

  LogStep("Creating WQModuleManager");
  // Without the program's makers the manager creates nothing.
  Replace(moduleManager_, factories_.moduleManager ? factories_.moduleManager()
                                                   : std::make_unique<WQModuleManager>(WQModuleManager::Factories{}));

  Replace(scheduleAndAlarmModels_, MakeOrStandIn(factories_.scheduleAndAlarmModels));

  LogStep("Creating Map Controller");
  Replace(mapController_, MakeOrStandIn(factories_.mapController));

  Replace(oglStateStack_, std::make_unique<OglStateStack>());
  Replace(screenAccessRules_, MakeOrStandIn(factories_.screenAccessRules));
  Replace(coordinateSystemsManager_, std::make_unique<CoordinateSystemsManager>());
  Replace(applicationManager_, MakeOrStandIn(factories_.applicationManager));

  // Comes last, when the modules that a mapper may reach through the registry exist.
  if (Settings::IMapperModel* mappers = Settings::GetMapperModel()) mappers->ExecuteMappers(2);
}

// Stops the core's timers first, so that no timed task reaches a module being reset. The map
// renderer, both pushers, the GNSS slot, vrsTransformation_, applicationManager_ and the core
// object itself are not reset here and stay until the destructor.
void KP4AppRegistry::CloseModules() {
  if (coreRegistry_) coreRegistry_->PrepareForClosing();
  automationHost_.reset();
  screenAccessRules_.reset();

  // No module belongs to this line, and no success line follows it; AppRegistryTest checks that.
  LogClosing(L"Data Dictionary closing");
  Util::ResetLogStopwatch(Util::LogDefault);

  LogClosing(L"Screen Manager closing");
  screenManager_.reset();
  oglStateStack_.reset();
  LogClosed(L"Screen Manager closing success");

  LogClosing(L"Map Controller closing");
  mapController_.reset();
  LogClosed(L"Map Controller closing success");

  LogClosing(L"Style Pool closing");
  stylePool_.reset();
  // The translations went with the styles' texts; the screens that showed them are gone.
  Localization::GetProviderHolder().Release();
  LogClosed(L"Style Pool closing success");

  LogClosing(L"MemStorage closing");
  memStorage_.reset();
  LogClosed(L"MemStorage closing success");

  LogClosing(L"ModelStorage closing");
  // The survey controller came after the store and uses its models until it goes: it goes first.
  surveyController_.reset();
  scheduleAndAlarmModels_.reset();
  modelStorage_.reset();
  LogClosed(L"ModelStorage closing success");

  LogClosing(L"Module Manager closing ");
  if (moduleManager_) moduleManager_->Close();
  moduleManager_.reset();
  LogClosed(L"Module Manager closing success");

  LogClosing(L"YQcoreRegistry closing");
  if (coreRegistry_) coreRegistry_->DeinitializeModules();
  // The object stays reachable through GetCoreRegistry after this; the flag tells the destructor
  // that its modules are already down.
  coreClosed_ = true;
  LogClosed(L"YQcoreRegistry closing success");
  errorCollector_.reset();

  LogClosing(L"CoordinateSystemsManager closing");
  // The favorites are saved on this path only: the destructor drops the manager without saving.
  if (coordinateSystemsManager_) coordinateSystemsManager_->SaveFavorites();
  coordinateSystemsManager_.reset();
  LogClosed(L"CoordinateSystemsManager closing success");
}

void KP4AppRegistry::PrepareForClosing() {
  // CloseModules and the destructor make this call again, so the core can receive it more than
  // once in a run.
  if (coreRegistry_) coreRegistry_->PrepareForClosing();
}

void KP4AppRegistry::DisconnectGnssBoardWithoutNegotiation() {
  if (coreRegistry_) coreRegistry_->DisconnectGnssBoardWithoutNegotiation();
}

void KP4AppRegistry::ReleaseAutoTestManager() { automationHost_.reset(); }

void KP4AppRegistry::SetStringResourceProviderType(int kind) {
  // Kept in the registry as well as in the holder, so the kind can still be read after
  // CloseModules has released the provider.
  stringResourceProviderKind_ = kind;
  Localization::GetProviderHolder().SetKind(kind);
}

void* GetScreenAccessRules(const KP4AppRegistry* registry) { return registry ? registry->GetScreenAccessRules() : nullptr; }

Util::CommandHandler* GetQuickTasksHandler() {
  KP4AppRegistry* registry = GetAppRegistry();
  YQcoreRegistry* core = registry ? registry->GetCoreRegistry() : nullptr;
  return core ? core->GetQuickTasksHandler() : nullptr;
}

int GetStringResourceProviderKind() {
  KP4AppRegistry* registry = GetAppRegistry();
  // A new registry also starts with kind 0, so this answer does not tell whether one is installed.
  return registry ? registry->GetStringResourceProviderKind() : 0;
}

void SetStringResourceProviderKind(int kind) {
  // With no registry the kind is dropped, not remembered: one built later starts at 0 again.
  if (KP4AppRegistry* registry = GetAppRegistry()) registry->SetStringResourceProviderType(kind);
}

void ReleaseAutoTestManager() {
  if (KP4AppRegistry* registry = GetAppRegistry()) registry->ReleaseAutoTestManager();
}
