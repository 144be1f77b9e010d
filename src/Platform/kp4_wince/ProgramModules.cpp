#include "Platform/kp4_wince/ProgramModules.h"

#include <functional>
#include <memory>
#include <utility>

#include "AutoTests/Host/ProgramAutomationHost.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "Core/Modules/WQModuleManager.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/ProgramErrorCollector.h"
#include "Platform/kp4_wince/ProgramActionScreenSources.h"
#include "Platform/kp4_wince/ProgramHelpDeskModule.h"
#include "Platform/kp4_wince/ProgramMapCommandPorts.h"
#include "Platform/kp4_wince/ProgramMapController.h"
#include "Platform/kp4_wince/ProgramSeams.h"
#include "Platform/kp4_wince/ProgramSurveyController.h"
#include "Platform/kp4_wince/ProgramUpdateModules.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Platform/kp4_wince/IApplicationStrategy.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/IKeyHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace AppStartup {

namespace {

// A module made beside another one by the same factory: it comes after and goes first.
using ModuleFactory = std::function<KP4AppRegistry::ModulePtr()>;
ModuleFactory WithCompanion(ModuleFactory first, ModuleFactory companion) {
  return [first = std::move(first), companion = std::move(companion)]() -> KP4AppRegistry::ModulePtr {
    KP4AppRegistry::ModulePtr made = first ? first() : nullptr;
    return std::make_shared<std::pair<KP4AppRegistry::ModulePtr, KP4AppRegistry::ModulePtr>>(made, companion());
  };
}

}  // namespace

KP4AppRegistry::Factories ProgramFactories() {
  KP4AppRegistry::Factories factories = KP4AppRegistry::DefaultFactories();
  factories.errorCollector = &CreateProgramErrorCollector;
  factories.surveyController = [] { return CreateProgramSurveyController(); };
  factories.automationHost = [] { return KP4AppRegistry::ModulePtr(AutoTests::CreateProgramAutomationHost()); };
  factories.screenManager = [](IApplicationStrategy* strategy) -> KP4AppRegistry::ModulePtr {
    KP4ScreensFactory::Instance()->SetStylePool(GetStylePool());
    std::unique_ptr<IKeyHandler> keys = strategy ? strategy->CreateKeyHandler() : nullptr;
    std::shared_ptr<CKP4ScreenManager> manager = CKP4ScreenManager::Create(std::move(keys));
    return manager;
  };
  factories.coreRegistry = [] {
    YQcoreRegistry::Factories core;
    core.deviceManager = &CreateProgramDeviceManager;
    core.registerSettingMappers = &SettingMappers::RegisterSettingMappers;
    core.beforeSurveyManager = &InstallSurveyEnvironment;
    // The domain model's two models, which the update and help-desk modules work over.
    core.domainModel.createHelpDeskModel = [] { return std::make_shared<WQDom::HelpDeskModel>(); };
    core.domainModel.createApplicationModel = &CreateApplicationModel;
    return std::make_unique<YQcoreRegistry>(core);
  };
  factories.mapController = &CreateProgramMapController;
  factories.screenAccessRules = &CreateProgramScreenAccessRules;
  factories.moduleManager = [] {
    WQModuleManager::Factories modules = UpdateModuleFactories(ProgramUpdateModuleSources());
    modules.helpDeskServiceClient = HelpDeskModuleFactory(ProgramHelpDeskModuleSources());
    return std::make_unique<WQModuleManager>(std::move(modules));
  };
  // The action screen reads the offset task and the antenna input while the survey side lives;
  // the map commands reach the survey, the map look-ups and the audio while the map controller
  // does.
  factories.surveyController = WithCompanion(std::move(factories.surveyController), &CreateProgramActionScreenSources);
  factories.mapController = WithCompanion(std::move(factories.mapController), &CreateProgramMapCommandPorts);
  return factories;
}

// Every screen the program starts with registers itself now; the call stays for the screens that
// may stand in for one not yet built.
void RegisterStandInScreens() {}

}  // namespace AppStartup
