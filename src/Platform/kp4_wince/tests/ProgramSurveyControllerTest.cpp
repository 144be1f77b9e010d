// The program's survey event controller between the survey engine and the rest: events the
// engine raises reach the controller through the environment's sink while the module lives, the
// commands it posts run on the engine from the kit's queue, and nothing arrives after the module
// is gone.

#include "ProgramTestSupport.h"

#include <boost/make_shared.hpp>

#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Core/Media/MediaErrors.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "Platform/kp4_wince/ProgramSurveyController.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Survey/ForwardingEventSink.h"
#include "Survey/Media/CollectError.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/tests/Support/HeldGate.h"

namespace {

class ProgramSurveyControllerTest : public ProgramTest::InProcessRootTest {
 protected:
  void SetUp() override {
    InProcessRootTest::SetUp();
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
    AppStartup::InstallSurveyEnvironment();
  }
  void TearDown() override {
    AppStartup::RemoveSurveyEnvironment();
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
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
    EXPECT_TRUE(AppStartup::ProgramSurveyEvents().HasTarget());
    EXPECT_NE(nullptr, Commands::SurveyCommands::GetSurveyCommandEnvironment().survey);

    SURVEY::Events().SurveyError(COLLECT_ERROR::e_NO_SD_CARD);
    EXPECT_EQ(collector.Codes(), (std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}));
    SURVEY::Events().DurationTimerExpiration(42);
    EXPECT_EQ(models.GetModel<SCREEN_MODEL::CActionScreenModel>()->GetElapsedCount(), 42);

    // The tilt starter's stop: posted, run by the kit's loop, the point stopped on the engine and
    // the collected errors shown and cleared.
    manager.StartSurvey();
    ASSERT_TRUE(SURVEY::IsSurveyStarted());
    SURVEY::Events().NeedToBeAutoStopped();
    EXPECT_TRUE(SURVEY::IsSurveyStarted()) << "nothing runs before the GUI thread takes the command";
    ASSERT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
    CGUICommandHandler::Instance().Execute();
    EXPECT_FALSE(SURVEY::IsSurveyStarted());
    EXPECT_TRUE(collector.Codes().empty());
  }
  EXPECT_FALSE(AppStartup::ProgramSurveyEvents().HasTarget());
  EXPECT_EQ(nullptr, Commands::SurveyCommands::GetSurveyCommandEnvironment().survey);
  SURVEY::Events().SurveyError(COLLECT_ERROR::e_NO_SD_CARD);
  SURVEY::Events().NeedToBeAutoStarted();
  EXPECT_TRUE(collector.Codes().empty());
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
}

TEST_F(ProgramSurveyControllerTest, TheProgramsRegistryMakesTheControllerModule) {
  const KP4AppRegistry::Factories factories = AppStartup::ProgramFactories();
  ASSERT_TRUE(factories.surveyController) << "no stand-in: the registry makes the real controller";
  KP4AppRegistry::ModulePtr module = factories.surveyController();
  EXPECT_TRUE(AppStartup::ProgramSurveyEvents().HasTarget());
  SURVEY::Events().SurveyError(COLLECT_ERROR::e_QUEUE_OVERFLOW);
  EXPECT_EQ(COLLECT_ERROR::CollectError::Instance().Codes(),
            (std::vector<int>{COLLECT_ERROR::e_QUEUE_OVERFLOW}));
  module.reset();
  EXPECT_FALSE(AppStartup::ProgramSurveyEvents().HasTarget());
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
