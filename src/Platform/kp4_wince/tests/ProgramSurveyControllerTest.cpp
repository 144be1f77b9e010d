// The program's survey event controller between the survey engine and the rest: events the
// engine raises go through the environment's sink onto the core event hub as the survey's typed
// events, where the controller's handlers hear them while the module lives; the commands it posts
// run on the engine from the kit's queue, and nothing arrives after the module is gone.

#include "ProgramTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Media/MediaErrors.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "Platform/kp4_wince/ProgramSurveyController.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/SurveyEvents.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/tests/Support/HeldGate.h"

namespace {

// The core registry's hub, as the program has one while the controller lives.
CoreEventHub* TestHub() {
  static CoreEventHub hub;
  return &hub;
}

class ProgramSurveyControllerTest : public ProgramTest::InProcessRootTest {
 protected:
  void SetUp() override {
    InProcessRootTest::SetUp();
    InstallCoreEventHub(&TestHub);
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
    AppStartup::InstallSurveyEnvironment();
  }
  void TearDown() override {
    AppStartup::RemoveSurveyEnvironment();
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
    InstallCoreEventHub(nullptr);
    InProcessRootTest::TearDown();
  }
};

TEST_F(ProgramSurveyControllerTest, SurveyEventsReachTheControllerOnlyWhileItsModuleLives) {
  ASSERT_EQ(&AppStartup::ProgramSurveyEvents(), SURVEY::GetSurveyEnvironment().events)
      << "the environment holds the sink before the survey manager is made";
  ModelStorage models(nullptr);
  SURVEY::SurveyManager manager;
  manager.CreateSurveyAction(1);
  COLLECT_ERROR::CollectError& collector = COLLECT_ERROR::CollectError::Instance();
  {
    KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramSurveyControllerOver(&models);
    EXPECT_EQ(TestHub()->SubscriberCount(), 1u) << "the controller's handlers are on the hub";
    EXPECT_NE(nullptr, Commands::SurveyCommands::GetSurveyCommandEnvironment().survey);

    SURVEY::EventSink().SurveyError(COLLECT_ERROR::e_NO_SD_CARD);
    EXPECT_EQ(collector.Codes(), (std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}));
    SURVEY::EventSink().DurationTimerExpiration(42);
    EXPECT_EQ(models.GetModel<SCREEN_MODEL::CActionScreenModel>()->GetElapsedCount(), 42);

    // The tilt starter's stop: posted, run by the kit's loop, the point stopped on the engine and
    // the collected errors shown and cleared.
    manager.StartSurvey();
    ASSERT_TRUE(SURVEY::IsSurveyStarted());
    SURVEY::EventSink().NeedToBeAutoStopped();
    EXPECT_TRUE(SURVEY::IsSurveyStarted()) << "nothing runs before the GUI thread takes the command";
    ASSERT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
    CGUICommandHandler::Instance().Execute();
    EXPECT_FALSE(SURVEY::IsSurveyStarted());
    EXPECT_TRUE(collector.Codes().empty());
  }
  EXPECT_EQ(TestHub()->SubscriberCount(), 0u);
  EXPECT_EQ(nullptr, Commands::SurveyCommands::GetSurveyCommandEnvironment().survey);
  SURVEY::EventSink().SurveyError(COLLECT_ERROR::e_NO_SD_CARD);
  SURVEY::EventSink().NeedToBeAutoStarted();
  EXPECT_TRUE(collector.Codes().empty());
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
}

// Any subscriber of the hub hears the engine's typed events, each with its argument: here the
// photo request and the voice note of a survey start, and the recording start's status.
TEST_F(ProgramSurveyControllerTest, TheEnginesTypedEventsAreOnTheCoreHub) {
  std::vector<std::string> heard;
  int peer = 0;
  TestHub()->Subscribe<SURVEY::Events::NeedRecordPhoto>(&peer, [&heard](const SURVEY::Events::PhotoRecordingInfo& info) {
    heard.push_back("photo " + std::to_string(info.moment) + "/" + std::to_string(info.mode));
  });
  TestHub()->Subscribe<SURVEY::Events::NeedStartVoiceRecording>(
      &peer, [&heard](bool check) { heard.push_back(std::string("voice ") + (check ? "true" : "false")); });
  TestHub()->Subscribe<SURVEY::Events::SurveyErrorEvent>(
      &peer, [&heard](const COLLECT_ERROR::STATUS_RECORDING& status) { heard.push_back("status " + std::to_string(status)); });
  {
    SURVEY::SurveyManager manager;
    manager.CreateSurveyAction(1);
    manager.StartSurvey();
    SURVEY::EventSink().SurveyError(COLLECT_ERROR::e_NO_SD_CARD);
    manager.StopSurvey();
  }
  TestHub()->DisconnectAll(&peer);
  ASSERT_GE(heard.size(), 3u);
  EXPECT_NE(std::find(heard.begin(), heard.end(), "voice true"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "photo 0/1"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "photo 1/0"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "status 20"), heard.end());
}

TEST_F(ProgramSurveyControllerTest, TheProgramsRegistryMakesTheControllerModule) {
  const KP4AppRegistry::Factories factories = AppStartup::ProgramFactories();
  ASSERT_TRUE(factories.surveyController) << "no stand-in: the registry makes the real controller";
  KP4AppRegistry::ModulePtr module = factories.surveyController();
  EXPECT_EQ(TestHub()->SubscriberCount(), 1u) << "the controller's handlers are on the hub";
  SURVEY::EventSink().SurveyError(COLLECT_ERROR::e_QUEUE_OVERFLOW);
  EXPECT_EQ(COLLECT_ERROR::CollectError::Instance().Codes(),
            (std::vector<int>{COLLECT_ERROR::e_QUEUE_OVERFLOW}));
  module.reset();
  EXPECT_EQ(TestHub()->SubscriberCount(), 0u);
}

// A long task that runs until the test lets it end.
class HeldTask : public Util::AbstractCommand {
 public:
  void Execute() override { gate.Enter(); }
  TestSupport::HeldGate gate;
};

TEST_F(ProgramSurveyControllerTest, TheModuleOutlivesTheSavesQueuedOnTheLongTaskThread) {
  Util::CommandHandler longTasks(Util::kLongTasksHandlerName, Util::kLongTasksLimit);
  Core::SetLongTasksHandler(&longTasks);
  KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramSurveyControllerOver(nullptr);
  auto held = boost::make_shared<HeldTask>();
  ASSERT_TRUE(longTasks.Post(held));
  held->gate.WaitEntered();
  // Whatever the scheduling, the module cannot go while a queued save may still use it.
  EXPECT_TRUE(TestSupport::WaitsForRelease(held->gate, [&] { module.reset(); }));
  Core::SetLongTasksHandler(nullptr);
}

}  // namespace
