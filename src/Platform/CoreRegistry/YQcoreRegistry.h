#pragma once
// The core of the program below the user interface: the settings model, the domain model, the
// device manager, the survey manager, the main and GNSS controllers, two command-handler threads,
// two timer threads, the map data access and the event hub. Created in one fixed order
// (InitializeModules), stopped before the device goes off (PrepareForClosing), closed in another
// order (DeinitializeModules) and destroyed with the application registry.

#include <functional>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Platform/CoreRegistry/CoreDeviceManager.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Modules/DomainModel.h"
#include "Settings/Model/SettingsAccess.h"

namespace Util {
class CommandHandler;
class TimerService;
}  // namespace Util

namespace SURVEY {
class SurveyManager;
}
namespace Core {
class MapCommandQueries;
}
namespace _Map_Domain_Model_ {
class MapDomainInfo;
}
class MainController;
class GnssControllers;

class YQcoreRegistry {
 public:
  // The parts made here whose code sits above this library or is not yet in the program. An
  // empty function leaves the part out (its log lines stay).
  struct Factories {
    std::function<std::unique_ptr<ICoreDeviceManager>()> deviceManager;
    // Registers the setting mappers of the devices and the application.
    Settings::MapperRegistration registerSettingMappers;
    // Runs once the map data access exists, just before the survey manager is made (the survey
    // engine's parts are installed there).
    std::function<void()> beforeSurveyManager;
    // The two models of the domain model; unset, the domain model holds none.
    WQDom::DomainModel::Factories domainModel;
  };

  // Publishes the object as the process-wide core registry.
  YQcoreRegistry();
  explicit YQcoreRegistry(Factories factories);
  // Leaves the process-wide pointer as it is; the event hub goes last, after every module that
  // may publish into it, and its slot answers null from then on.
  ~YQcoreRegistry();
  YQcoreRegistry(const YQcoreRegistry&) = delete;
  YQcoreRegistry& operator=(const YQcoreRegistry&) = delete;

  void InitializeModules(const Settings::SettingsTranslator& translator);
  void PrepareForClosing();
  void DisconnectGnssBoardWithoutNegotiation();
  // The run-time change of the controlling mode (1 internal board, 2 external receiver), on the
  // calling thread (the connection-mode mapper's).
  void ChangeConnectionMode(int newMode);
  // CloseModules, with every exception caught and reported ("... successful" / "... FAILED !!!").
  void DeinitializeModules();
  void CloseModules();
  // A quick-task command that hangs: "Hanged command:" and its name in the "Port" log category,
  // when logging is on.
  static void OnHangedCommand(std::string name);

  CoreEventHub& GetEventHub() { return *eventHub_; }
  Util::CommandHandler* GetQuickTasksHandler() const { return quickTasks_.get(); }
  Util::CommandHandler* GetLongTasksHandler() const { return longTasks_.get(); }
  Util::TimerService* GetTimer() const { return timer_.get(); }
  Util::TimerService* GetLazyTimer() const { return lazyTimer_.get(); }
  _Map_Domain_Model_::MapDomainInfo* GetMapAccess() const { return mapAccess_.get(); }
  ICoreDeviceManager* GetDeviceManager() const { return deviceManager_.get(); }
  SURVEY::SurveyManager* GetSurveyManager() const { return surveyManager_.get(); }
  int GetDeviceKind() const { return deviceKind_; }
  bool HasSettingsModel() const { return settingsModel_; }
  // The settings model that InitializeModules set up (null before it and after CloseModules).
  Settings::ISettingObjectModel* GetSettingObjectModel() const {
    return settingsModel_ ? Settings::GetSettingObjectModel() : nullptr;
  }
  Settings::ISettingViewModel* GetSettingViewModel() const {
    return settingsModel_ ? Settings::GetSettingViewModel() : nullptr;
  }

 private:
  void SetupSettingsModel(const Settings::SettingsTranslator& translator);
  void InitMapDataAccess();
  void ReleaseMapQueries();

  Factories factories_;
  // The settings model lives in the settings framework; this flag owns its lifetime.
  bool settingsModel_ = false;
  std::unique_ptr<WQDom::DomainModel> domainModel_;
  std::unique_ptr<ICoreDeviceManager> deviceManager_;
  std::unique_ptr<SURVEY::SurveyManager> surveyManager_;
  std::unique_ptr<MainController> mainController_;
  std::unique_ptr<GnssControllers> gnssControllers_;
  std::unique_ptr<Util::CommandHandler> longTasks_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  std::unique_ptr<CoreEventHub> eventHub_;
  std::unique_ptr<Util::TimerService> timer_;
  std::unique_ptr<Util::TimerService> lazyTimer_;
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> mapAccess_;
  // The map questions (current map, layers, resource folders) answered by the map commands.
  std::unique_ptr<Core::MapCommandQueries> mapQueries_;
  int deviceKind_ = 0;
};

// Null before the registry exists and after it is destroyed.
YQcoreRegistry* GetCoreRegistry();
