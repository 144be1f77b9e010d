/*
 * Runs whole start-ups and shutdowns of the registry on its default factories, replacing only the
 * ones a test is about, and observes them through the log, the slots and the getters. Tests that
 * go through the registry's slots install it before InitializeModules and uninstall it before it
 * is destroyed. The translation provider and the schedule models' maker are process-wide, so the
 * tests that depend on them also reset them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Modules/ScheduleAndAlarmModelsMaker.h"
#include "Localization/Translate.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/BaseScreenModel.h"
#include "Services/FtpPusher/FtpPusher.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Services/FtpPusher/FtpPusherLight.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/tests/Support/WaitFor.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace {

// Each search starts behind the previous match, so other lines may lie between but the order must
// hold. If the plain "Screen Manager closing" line were missing, that text would match the start
// of "Screen Manager closing success", and the search for the success line from there would fail.
void ExpectInOrder(const std::wstring& text, const std::vector<std::wstring>& lines) {
  std::size_t at = 0;
  for (const std::wstring& line : lines) {
    const std::size_t found = text.find(line, at);
    // A fatal failure leaves just this helper; the calling test goes on.
    ASSERT_NE(found, std::wstring::npos) << "missing or out of order: " << std::string(line.begin(), line.end());
    at = found + line.size();
  }
}

class AppRegistryTest : public TestSupport::TempRootsTest {
 protected:
  KP4AppRegistry::Factories Factories() {
    KP4AppRegistry::Factories factories = KP4AppRegistry::DefaultFactories();
    // The default factory looks in the program folder, so the tests name the built library
    // instead.
    factories.mapRenderer = [] {
      return std::shared_ptr<MapControl::CartavelLibrary>(MapRenderTest::LoadRendererFrom(std::string(CARTAVEL_LIBRARY_PATH)));
    };
    return factories;
  }
};

TEST_F(AppRegistryTest, CreatesAndClosesInTheirOrders) {
  TestSupport::LogCapture log;
  KP4AppRegistry registry(Factories());
  SetAppRegistry(&registry);
  registry.InitializeModules(nullptr);
  // The DomainModel and Long Tasks Controller lines are not logged by the registry itself: they
  // come from the core's start-up, which shows that it runs between the registry's own steps.
  ExpectInOrder(log.Text(), {L"Creating CollectError", L"YQcoreRegistry", L"Creating DomainModel",
                             L"Creating Long Tasks Controller", L"Creating GnssFileLoader", L"Creating FtpPusher",
                             L"Creating FtpPusherLight", L"Creating VrsTransformation", L"Creating MemStorage",
                             L"Creating SurveyController", L"Creating StylePool", L"Creating CKP4ScreenManager",
                             L"Creating WQModuleManager", L"Creating Map Controller"});
  EXPECT_NE(GetStylePool(), nullptr);
  ASSERT_NE(GetMemStorage(), nullptr);
  // The coordinate-system screens' state is made with the storage, in its start state.
  EXPECT_NE(GetMemStorage()->coordinateSystems, nullptr);
  EXPECT_TRUE(GetMemStorage()->GetGroupStack().empty());
  EXPECT_EQ(GetMemStorage()->GetSelectedKey(), CoordSystems::CSObjectKey());
  EXPECT_EQ(GetMemStorage()->GetCompoundSystemModel().selectedHeightSystem, -1);
  EXPECT_NE(GetModelStorage(), nullptr);
  EXPECT_NE(GetOglStateStack(), nullptr);
  EXPECT_NE(GetCoordinateSystemsManager(), nullptr);
  EXPECT_NE(registry.GetMapRenderer(), nullptr);
  EXPECT_NE(GetCoreRegistry(), nullptr);
  // The slots the screens read answer the registry's own modules.
  EXPECT_EQ(GetOglStateStack(), registry.GetOglStateStack());
  EXPECT_EQ(GetCoordinateSystemsManager(), registry.GetCoordinateSystemsManager());
  ASSERT_NE(registry.GetModuleManager(), nullptr);
  EXPECT_EQ(GetModuleManager(), registry.GetModuleManager());
  ASSERT_NE(registry.GetFtpPusher(), nullptr);
  EXPECT_EQ(YQService::GetFtpPusher(), registry.GetFtpPusher());
  EXPECT_EQ(MapControl::GetMapRenderer(), registry.GetMapRenderer());
  EXPECT_EQ(GetCoreEventHub(), &GetCoreRegistry()->GetEventHub());
  ASSERT_NE(GetStringResourceProvider(), nullptr);

  registry.CloseModules();
  // The string resource provider goes with the style pool; its kind stays.
  EXPECT_FALSE(Localization::GetProviderHolder().HasProvider());
  const std::wstring& text = log.Text();
  // "Module Manager closing " is logged with a trailing space. The newline in the expected text
  // keeps it from matching the start of the success line.
  ExpectInOrder(text, {L"Data Dictionary closing", L"Screen Manager closing", L"Screen Manager closing success",
                       L"Map Controller closing", L"Map Controller closing success", L"Style Pool closing",
                       L"Style Pool closing success", L"MemStorage closing", L"MemStorage closing success",
                       L"ModelStorage closing", L"ModelStorage closing success", L"Module Manager closing \n",
                       L"Module Manager closing success", L"YQcoreRegistry closing",
                       L"YQcoreRegistry::DeinitializeModules successful", L"YQcoreRegistry closing success",
                       L"CoordinateSystemsManager closing", L"CoordinateSystemsManager closing success"});
  // This step logs its opening line only.
  EXPECT_EQ(text.find(L"Data Dictionary closing success"), std::wstring::npos);
  EXPECT_EQ(GetStylePool(), nullptr);
  EXPECT_EQ(GetOglStateStack(), nullptr);
  EXPECT_EQ(GetCoordinateSystemsManager(), nullptr);
  EXPECT_EQ(registry.GetMapController(), nullptr);
  // The screens' slots follow the registry: nothing once it is closed or uninstalled.
  EXPECT_EQ(GetModelStorage(), nullptr);
  EXPECT_EQ(GetMemStorage(), nullptr);
  EXPECT_EQ(GetModuleManager(), nullptr);
  // The core registry object stays for late users until the registry goes.
  EXPECT_NE(GetCoreRegistry(), nullptr);
  EXPECT_NE(GetCoreEventHub(), nullptr);
  SetAppRegistry(nullptr);
  // CloseModules leaves the pusher and the renderer alive, so these two slots turn null through
  // the uninstall and not through the closing.
  EXPECT_EQ(YQService::GetFtpPusher(), nullptr);
  EXPECT_EQ(MapControl::GetMapRenderer(), nullptr);
}

TEST_F(AppRegistryTest, TheProviderFollowsTheRegistrysKindFromItsConstruction) {
  // Drops a provider left by an earlier test, so that the one found below must come from the
  // constructor.
  Localization::GetProviderHolder().Release();
  {
    // Neither installed nor initialized: the constructor alone has to set the provider's kind.
    KP4AppRegistry registry(Factories());
    EXPECT_EQ(registry.GetStringResourceProviderKind(), 0);
    ASSERT_NE(GetStringResourceProvider(), nullptr);
    EXPECT_EQ(GetStringResourceProvider()->GetProviderType(), 0);
    registry.SetStringResourceProviderType(1);
    EXPECT_EQ(GetStringResourceProvider()->GetProviderType(), 1);
  }
  Localization::GetProviderHolder().Release();
}

TEST_F(AppRegistryTest, TheFreeFormsReachTheInstalledRegistryAndAnswerNothingWithoutOne) {
  // Up to the block below no registry is installed, so the getters must answer 0 or null and the
  // two actions must simply return.
  EXPECT_EQ(GetStringResourceProviderKind(), 0);
  SetStringResourceProviderKind(1);
  ReleaseAutoTestManager();
  EXPECT_EQ(GetQuickTasksHandler(), nullptr);
  EXPECT_EQ(GetScreenAccessRules(nullptr), nullptr);
  Localization::GetProviderHolder().Release();
  {
    KP4AppRegistry::Factories factories = Factories();
    // The registry holds such modules as shared_ptr<void> and never looks inside, so a plain int
    // is enough to make them non-null.
    factories.automationHost = [] { return std::make_shared<int>(0); };
    factories.screenAccessRules = [] { return std::make_shared<int>(0); };
    KP4AppRegistry registry(factories);
    SetAppRegistry(&registry);
    registry.InitializeModules(nullptr);
    SetStringResourceProviderKind(1);
    EXPECT_EQ(registry.GetStringResourceProviderKind(), 1);
    EXPECT_EQ(GetStringResourceProviderKind(), 1);
    ASSERT_NE(GetQuickTasksHandler(), nullptr);
    EXPECT_EQ(GetQuickTasksHandler(), GetCoreRegistry()->GetQuickTasksHandler());
    EXPECT_NE(GetScreenAccessRules(&registry), nullptr);
    EXPECT_EQ(GetScreenAccessRules(&registry), registry.GetScreenAccessRules());
    ASSERT_TRUE(registry.HasAutomationHost());
    // The free form empties the member at once, without waiting for CloseModules.
    ReleaseAutoTestManager();
    EXPECT_FALSE(registry.HasAutomationHost());
    registry.CloseModules();
    SetAppRegistry(nullptr);
  }
  Localization::GetProviderHolder().Release();
}

TEST_F(AppRegistryTest, TheDefaultFactoriesMakeTheInstalledScheduleAndAlarmModels) {
  int made = 0;
  // Shared because the deleter below holds its own reference to the counter and can run after the
  // maker has returned.
  auto released = std::make_shared<int>(0);
  SetScheduleAndAlarmModelsMaker([&made, released]() -> std::shared_ptr<void> {
    ++made;
    // A shared_ptr built from null with a deleter still owns something: get() is null, yet the
    // deleter runs when the last owner lets go. That counts the release without a real object.
    return std::shared_ptr<void>(nullptr, [released](void*) { ++*released; });
  });
  {
    KP4AppRegistry registry(Factories());
    SetAppRegistry(&registry);
    registry.InitializeModules(nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(*released, 0);
    registry.CloseModules();
    // The release happens in CloseModules, ahead of the registry's destructor.
    EXPECT_EQ(*released, 1);
    SetAppRegistry(nullptr);
  }
  // The maker captures the local made by reference, so it is removed before the test returns.
  SetScheduleAndAlarmModelsMaker(nullptr);
  EXPECT_EQ(MakeScheduleAndAlarmModels(), nullptr);
}

// A screen model the survey controller's stand-in asks for.
class ProbeModel : public SCREEN_MODEL::BaseScreenModel {
 public:
  // Counts lookups that reach the same instance; a model made anew would start again at 0.
  int uses = 0;
};

// Takes the model store at its creation, as the survey controller does, and still uses it when
// it is closed.
struct StoreUsingController {
  explicit StoreUsingController(ModelStorage* models) : models(models) { models->GetModel<ProbeModel>()->uses++; }
  // Reads the store during destruction, which works only while modelStorage_ is alive. The sum
  // goes to a static because the controller no longer exists when the test checks it.
  ~StoreUsingController() { closedWithModelUses = ++models->GetModel<ProbeModel>()->uses; }
  ModelStorage* models;
  static int closedWithModelUses;
};
int StoreUsingController::closedWithModelUses = 0;

TEST_F(AppRegistryTest, TheModelStoreOutlivesTheSurveyControllerThatUsesIt) {
  KP4AppRegistry::Factories factories = Factories();
  // Runs inside InitializeModules and finds the store through the installed registry, so it needs
  // both SetAppRegistry before the start-up and a store made before the controller.
  factories.surveyController = [] { return std::make_shared<StoreUsingController>(GetModelStorage()); };
  // Set back so that a repeated run in the same process does not see an earlier result.
  StoreUsingController::closedWithModelUses = 0;
  KP4AppRegistry registry(factories);
  SetAppRegistry(&registry);
  registry.InitializeModules(nullptr);
  ModelStorage* models = GetModelStorage();
  ASSERT_NE(models, nullptr);
  // Models carry their storage from their creation on.
  EXPECT_EQ(models->GetModel<ProbeModel>()->GetOwner(), models);
  registry.CloseModules();  // under ASan a store gone first is a use after free here
  // The constructor raises uses from 0 to 1 and the destructor to 2. A total of 2 means both
  // reached the same model; 0 would mean the controller was never closed.
  EXPECT_EQ(StoreUsingController::closedWithModelUses, 2);
  SetAppRegistry(nullptr);
}

TEST_F(AppRegistryTest, ThePushersSwitchThroughTheApplicationsMappers) {
  KP4AppRegistry::Factories factories = Factories();
  // This core gets the settings' own mappers as well, so a changed setting has a mapper to run.
  factories.coreRegistry = [] {
    YQcoreRegistry::Factories core;
    core.registerSettingMappers = &SettingMappers::RegisterSettingMappers;
    return std::make_unique<YQcoreRegistry>(core);
  };
  KP4AppRegistry registry(factories);
  SetAppRegistry(&registry);
  registry.InitializeModules(nullptr);
  ASSERT_NE(registry.GetFtpPusher(), nullptr);
  ASSERT_NE(registry.GetFtpPusherLight(), nullptr);
  EXPECT_FALSE(registry.GetFtpPusherLight()->IsStarted());
  // The switch's mapper runs on the quick-task queue and reaches the registry's pusher.
  Settings::SetValueTextById("Stng/Share/Spectrum/UploadToFTPServer", L"on", Settings::kStoreAndMap);
  // The mapper works on another thread, so the state is polled until it changes or the limit runs
  // out.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return registry.GetFtpPusherLight()->IsStarted(); }, 10000));
  // The recording pusher has to stay stopped, which shows that the two hooks are not mixed up.
  EXPECT_FALSE(registry.GetFtpPusher()->IsStarted());
  registry.CloseModules();
  SetAppRegistry(nullptr);
}

TEST_F(AppRegistryTest, AModuleThatThrowsLeavesWhatExistsForTheDestructor) {
  KP4AppRegistry::Factories factories = Factories();
  factories.screenManager = [](IApplicationStrategy*) -> KP4AppRegistry::ModulePtr {
    throw std::runtime_error("no screens");
  };
  {
    // Held by a unique_ptr in its own block, so the destructor runs at the closing brace and its
    // effects can be checked below.
    auto registry = std::make_unique<KP4AppRegistry>(factories);
    EXPECT_THROW(registry->InitializeModules(nullptr), std::runtime_error);
    // The style pool is the step just before the screen manager and the coordinate systems manager
    // comes later, so the two together show where the start-up stopped.
    EXPECT_NE(registry->GetStylePool(), nullptr);
    EXPECT_EQ(registry->GetCoordinateSystemsManager(), nullptr);
    // The core's threads run until the destructor closes them.
    EXPECT_NE(GetCoreRegistry(), nullptr);
  }
  // The core went with it: its hub no longer answers.
  EXPECT_EQ(GetCoreEventHub(), nullptr);
  // The settings model goes down with the core as well.
  EXPECT_EQ(Settings::GetSettingObjectModel(), nullptr);
}

TEST_F(AppRegistryTest, AMissingRendererTakesTheLoadFailure) {
  KP4AppRegistry::Factories factories = Factories();
  // The program's folder holds no renderer.
  factories.mapRenderer = [] { return std::make_shared<MapControl::CartavelLibrary>(); };
  // The core is already running when the renderer step throws, so this registry's destructor has
  // to stop it when the test ends.
  KP4AppRegistry registry(factories);
  try {
    registry.InitializeModules(nullptr);
    FAIL() << "the start-up went on without the renderer";
  } catch (const std::runtime_error& error) {
    // rfind with position 0 can match only at the very start, so this is a prefix test; the rest
    // of the message is left open.
    EXPECT_EQ(std::string(error.what()).rfind("Can't load library ", 0), 0u) << error.what();
  }
}

}  // namespace
