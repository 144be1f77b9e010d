// An automatic start in the program: the controller posts the start command, the command arms the
// survey manager's start delay, and the status bar's periodic update (its pending-survey-event
// hook, as the program installs it) starts the survey once the delay ran out, exactly once; the
// module keeps no timer of its own for it. A stop while the delay runs leaves the survey idle. The
// kit's timer and the delay run on clocks the test moves.

#include "ProgramTestSupport.h"

#include <memory>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "Platform/kp4_wince/ProgramSurveyController.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "Quillet/Quillet.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Screens/StatusScreens/StatusBarHooks.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/Media/CollectError.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"

namespace {

// The core registry's hub, on which the controller hears the tilt starter's requests.
CoreEventHub* TestHub() {
  static CoreEventHub hub;
  return &hub;
}

class ProgramDelayedStartTest : public ProgramTest::InProcessRootTest {
 protected:
  void SetUp() override {
    InProcessRootTest::SetUp();
    InstallCoreEventHub(&TestHub);
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
    CGUITimer::Instance().SetClock(&kitClock_);
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    Settings::SetValueTextById("Stng/Gnss/Duration/Delay", L"2", Settings::kStoreAndMap);
    AppStartup::InstallSurveyEnvironment();
    SURVEY::SurveyManager::Parts parts;
    parts.delayClock = [this] { return delayNow_; };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    manager_->CreateSurveyAction(1);
    manager_->GetEvent(SURVEY::kStartedEvent).Subscribe([this] { ++starts_; }, EventHandling::KeyOf(this));
    StatusBarHooks::SetPendingSurveyEventCheck(&ActionScreen::ProcessPendingSurveyEvent);
  }
  void TearDown() override {
    StatusBarHooks::SetPendingSurveyEventCheck(nullptr);
    ActionScreen::SetActionModelStorage(nullptr);
    manager_.reset();
    AppStartup::RemoveSurveyEnvironment();
    Settings::CloseSettingsModel();
    CGUITimer::Instance().SetClock(nullptr);
    CGUICommandHandler::Instance().RemoveAllCommands();
    COLLECT_ERROR::CollectError::Instance().Clear();
    InstallCoreEventHub(nullptr);
    InProcessRootTest::TearDown();
  }
  // What the kit's loop does in one pass: the posted commands, the timers due, and the status
  // bar's periodic update.
  void LoopPass(int64_t ms) {
    CGUICommandHandler::Instance().Execute();
    kitClock_.Advance(ms);
    CGUITimer::Instance().Process();
    StatusBarHooks::RunPendingSurveyEventCheck();
  }

  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
  ManualKitClock kitClock_;
  double delayNow_ = 50.0;
  int starts_ = 0;
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

TEST_F(ProgramDelayedStartTest, AnAutomaticStartStartsTheSurveyOnceTheDelayRanOut) {
  ModelStorage models(nullptr);
  ActionScreen::SetActionModelStorage(&models);
  const std::size_t timersBefore = CGUITimer::Instance().GetNumberOfCallbacks();
  KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramSurveyControllerOver(&models);
  EXPECT_EQ(CGUITimer::Instance().GetNumberOfCallbacks(), timersBefore) << "no timer of the module's own";
  SURVEY::EventSink().NeedToBeAutoStarted();
  CGUICommandHandler::Instance().Execute();
  ASSERT_TRUE(manager_->GetSurveyDelay().IsArmed()) << "the posted start command arms the delay";

  // The kit's timer comes round several times while the delay has not run out.
  for (int pass = 0; pass < 4; ++pass) {
    delayNow_ += 0.5;
    LoopPass(600);
  }
  EXPECT_EQ(starts_, 0) << "2 s exactly have not run out yet";
  EXPECT_FALSE(SURVEY::IsSurveyStarted());

  delayNow_ += 2.5;
  LoopPass(600);
  EXPECT_EQ(starts_, 1);
  EXPECT_TRUE(SURVEY::IsSurveyStarted());
  EXPECT_FALSE(manager_->GetSurveyDelay().IsArmed());
  EXPECT_TRUE(models.GetModel<SCREEN_MODEL::CActionScreenModel>()->mapResetRequested);

  // The tilt starter's stop ends it; later passes start nothing again.
  SURVEY::EventSink().NeedToBeAutoStopped();
  for (int pass = 0; pass < 4; ++pass) {
    delayNow_ += 1.0;
    LoopPass(600);
  }
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(starts_, 1);

  module.reset();
}

TEST_F(ProgramDelayedStartTest, AStopWhileTheDelayRunsLeavesTheSurveyIdle) {
  ModelStorage models(nullptr);
  ActionScreen::SetActionModelStorage(&models);
  KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramSurveyControllerOver(&models);
  SURVEY::EventSink().NeedToBeAutoStarted();
  LoopPass(600);
  ASSERT_TRUE(manager_->GetSurveyDelay().IsArmed());
  SURVEY::EventSink().NeedToBeAutoStopped();
  CGUICommandHandler::Instance().Execute();
  EXPECT_FALSE(manager_->GetSurveyDelay().IsArmed());
  for (int pass = 0; pass < 4; ++pass) {
    delayNow_ += 1.0;
    LoopPass(600);
  }
  EXPECT_EQ(starts_, 0);
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
}

}  // namespace
