#pragma once
// The application-level modules above the core registry: created in one fixed order at start-up,
// closed in another at shutdown, reached through the free getters below.
//
// Modules whose code sits above this library (the screen manager) or that the program does not
// have yet are made by the factories handed in; a factory left empty leaves a named stand-in
// that keeps its log lines and holds nothing.

#include <functional>
#include <memory>
#include <mutex>

// The slots through which the code below reaches the registry's modules (GetModelStorage,
// GetMemStorage, GetOglStateStack, GetCoordinateSystemsManager, GetModuleManager,
// YQService::GetFtpPusher, MapControl::GetMapRenderer, GetStylePool): SetAppRegistry installs them.
#include "Controls/Base/StylePoolSlot.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Core/Modules/ModuleManagerSlot.h"
#include "MapControl/Render/MapRendererSlot.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace Util {
class CommandHandler;
}
#include "Services/FtpPusher/FtpPusherSlot.h"
#include "Utils/OpenGL/OglStateStackSlot.h"

class IApplicationStrategy;
namespace MapControl {
class CartavelLibrary;
}
class CoordinateSystemsManager;
class ModelStorage;
class OglStateStack;
class WQModuleManager;
class YQcoreRegistry;
struct MemStorage;

namespace Styles {
class IStylePool;
}
namespace YQService {
class FtpPusher;
class FtpPusherLight;
}

class KP4AppRegistry {
 public:
  // An opaque owner of a module the registry only creates and destroys.
  using ModulePtr = std::shared_ptr<void>;
  struct Factories {
    std::function<ModulePtr()> errorCollector;
    std::function<std::unique_ptr<YQcoreRegistry>()> coreRegistry;
    // The map renderer binding (the real one loads "libCartavel.so" from the program folder).
    std::function<std::shared_ptr<MapControl::CartavelLibrary>()> mapRenderer;
    std::function<ModulePtr()> automationHost;
    std::function<std::shared_ptr<YQService::FtpPusher>()> ftpPusher;
    std::function<std::shared_ptr<YQService::FtpPusherLight>()> ftpPusherLight;
    std::function<ModulePtr()> surveyController;
    std::function<ModulePtr(IApplicationStrategy*)> screenManager;
    std::function<ModulePtr()> scheduleAndAlarmModels;
    std::function<ModulePtr()> mapController;
    std::function<ModulePtr()> screenAccessRules;
    std::function<ModulePtr()> applicationManager;
    // The module manager with its modules' makers; one that creates nothing when empty.
    std::function<std::unique_ptr<WQModuleManager>()> moduleManager;
    // Registers the application's own setting mappers (masks 256 and 128).
    std::function<void()> registerSettingMappers;
  };

  // The factories the program uses: the real core registry, renderer binding, style pool,
  // module manager, OpenGL state stack, coordinate-systems manager, the two FTP pushers (the
  // recording one follows the device manager's recorder) and the application's own setting
  // mappers (the pushers' switches reach the pushers of GetAppRegistry); stand-ins for the rest.
  static Factories DefaultFactories();

  KP4AppRegistry();
  explicit KP4AppRegistry(Factories factories);
  ~KP4AppRegistry();
  KP4AppRegistry(const KP4AppRegistry&) = delete;
  KP4AppRegistry& operator=(const KP4AppRegistry&) = delete;

  void SetFactories(Factories factories) { factories_ = std::move(factories); }
  void InitializeModules(IApplicationStrategy* strategy);
  void CloseModules();
  void PrepareForClosing();
  void DisconnectGnssBoardWithoutNegotiation();
  void ReleaseAutoTestManager();

  YQcoreRegistry* GetCoreRegistry() const { return coreRegistry_.get(); }
  MemStorage* GetMemStorage() const { return memStorage_.get(); }
  ModelStorage* GetModelStorage() const { return modelStorage_.get(); }
  Styles::IStylePool* GetStylePool() const { return stylePool_.get(); }
  void* GetMapController() const { return mapController_.get(); }
  OglStateStack* GetOglStateStack() const { return oglStateStack_.get(); }
  void* GetScreenAccessRules() const { return screenAccessRules_.get(); }
  CoordinateSystemsManager* GetCoordinateSystemsManager() const { return coordinateSystemsManager_.get(); }
  WQModuleManager* GetModuleManager() const { return moduleManager_.get(); }
  MapControl::CartavelLibrary* GetMapRenderer() const { return mapRenderer_.get(); }
  YQService::FtpPusher* GetFtpPusher() const { return ftpPusher_.get(); }
  YQService::FtpPusherLight* GetFtpPusherLight() const { return ftpPusherLight_.get(); }
  bool HasAutomationHost() const { return automationHost_ != nullptr; }
  bool HasScreenManager() const { return screenManager_ != nullptr; }
  int GetStringResourceProviderKind() const { return stringResourceProviderKind_; }
  void SetStringResourceProviderType(int kind);

 private:
  Factories factories_;
  ModulePtr errorCollector_;
  std::unique_ptr<YQcoreRegistry> coreRegistry_;
  bool coreClosed_ = false;
  std::shared_ptr<MapControl::CartavelLibrary> mapRenderer_;
  ModulePtr automationHost_;
  // Nothing loads GNSS files yet: the slot is kept with its lock and an empty pointer.
  struct GnssFileLoaderSlot {
    std::mutex lock;
    std::shared_ptr<void> loader;
  };
  std::unique_ptr<GnssFileLoaderSlot> gnssFileLoader_;
  std::shared_ptr<YQService::FtpPusher> ftpPusher_;
  std::shared_ptr<YQService::FtpPusherLight> ftpPusherLight_;
  // Nothing reads it; kept so the start-up log reads as the device's.
  struct VrsTransformation {};
  std::unique_ptr<VrsTransformation> vrsTransformation_;
  std::unique_ptr<MemStorage> memStorage_;
  std::unique_ptr<ModelStorage> modelStorage_;
  ModulePtr surveyController_;
  std::shared_ptr<Styles::IStylePool> stylePool_;
  ModulePtr screenManager_;
  std::unique_ptr<WQModuleManager> moduleManager_;
  ModulePtr scheduleAndAlarmModels_;
  ModulePtr mapController_;
  std::unique_ptr<OglStateStack> oglStateStack_;
  ModulePtr screenAccessRules_;
  std::unique_ptr<CoordinateSystemsManager> coordinateSystemsManager_;
  ModulePtr applicationManager_;
  int stringResourceProviderKind_ = 0;
};

// The registry of the Application; null while there is none (never cached, so a call before the
// start-up does not keep a null for the rest of the run).
KP4AppRegistry* GetAppRegistry();
// The Application installs its registry here (null when it goes).
void SetAppRegistry(KP4AppRegistry* registry);

// The free forms of the registry's operations that screens and settings code call; each answers
// 0 or null, or does nothing, while no registry is installed.
// The access rules module of the given registry (null for none); the rules' singleton reads it.
void* GetScreenAccessRules(const KP4AppRegistry* registry);
// The core registry's "CmdHnd_QuickTasks" queue; null while no core registry exists.
Util::CommandHandler* GetQuickTasksHandler();
int GetStringResourceProviderKind();
void SetStringResourceProviderKind(int kind);
// Takes the automation host out of the registry and destroys it.
void ReleaseAutoTestManager();
