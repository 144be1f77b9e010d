// The delayed survey start: the start commands arm the survey manager's delay, and the periodic
// check on the GUI thread turns an expired delay into one survey start. The delay runs on a clock
// the test moves.

#include <gtest/gtest.h>

#include <memory>

#include "IdleSurveyAction.h"
#include "ScreenModel/Action/ActionModelAccess.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "Survey/SurveyManager.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace ScreenModelsTest {
namespace {

// Counts starts through a pointer to the fixture's counter, so the count stays readable after the
// action is gone; the action must not outlive the fixture.
class StartCountingAction : public IdleSurveyAction {
 public:
  explicit StartCountingAction(int* starts) : starts_(starts) {}
  void Start(const GUID&) override {
    ++*starts_;
    running_ = true;
  }
  void Stop() override { running_ = false; }
  bool IsRunning() const override { return running_; }
  int GetType() const override { return 1; }

 private:
  int* starts_;
  bool running_ = false;
};

class SilentRecorder : public SURVEY::IRawDataRecorder {
 public:
  void StartRecording() override {}
  void StopRecording() override {}
  void WriteEventMarks(int) override {}
  void QueueRecordedFiles() override {}
};

class StartDelayCheckTest : public ProgramModelsTest {
 protected:
  // The clock and factory lambdas capture this: the manager reads now_ whenever it asks the clock,
  // so a test moves time by assigning it, and each action made counts into starts_.
  void SetUp() override {
    ProgramModelsTest::SetUp();
    ActionScreen::SetActionModelStorage(storage_.get());
    SURVEY::SurveyManager::Parts parts;
    parts.recorder = std::make_unique<SilentRecorder>();
    parts.delayClock = [this] { return now_; };
    parts.factory = [this](int, std::shared_ptr<SURVEY::ISurveySetting>) -> std::shared_ptr<SURVEY::ISurveyAction> {
      return std::make_shared<StartCountingAction>(&starts_);
    };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    manager_->CreateSurveyAction(1);
  }
  // Undoes SetUp in reverse: the manager goes while the fixture its lambdas use is whole, and the
  // storage pointer is withdrawn before the base tears down.
  void TearDown() override {
    manager_.reset();
    ActionScreen::SetActionModelStorage(nullptr);
    ProgramModelsTest::TearDown();
  }
  SURVEY::SurveyDelay& Delay() { return manager_->GetSurveyDelay(); }

  double now_ = 100.0;
  int starts_ = 0;
  SCREEN_MODEL::CActionScreenModel& ActionModel() { return *Model<SCREEN_MODEL::CActionScreenModel>(); }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

TEST_F(StartDelayCheckTest, AnExpiredDelayStartsTheSurveyOnceAndAsksForAMapReset) {
  Delay().ArmStart(3.0f);
  for (double at : {100.0, 101.5, 103.0}) {  // 3 s exactly has not run out yet
    now_ = at;
    ActionScreen::CheckStartDelay();
    EXPECT_EQ(starts_, 0) << "at " << at;
  }
  EXPECT_EQ(starts_, 0);
  EXPECT_FALSE(ActionModel().mapResetRequested);

  now_ = 103.01;
  // One check does all of it: it starts the survey, asks for the map reset and disarms the delay,
  // which keeps the next periodic check from starting again.
  ActionScreen::CheckStartDelay();
  EXPECT_EQ(starts_, 1);
  EXPECT_TRUE(SURVEY::IsSurveyStarted());
  EXPECT_TRUE(ActionModel().mapResetRequested);
  EXPECT_FALSE(Delay().IsArmed());

  // Stopped again: later checks find the delay disarmed and start nothing more.
  ASSERT_TRUE(manager_->StopSurvey());
  now_ = 200.0;
  ActionScreen::CheckStartDelay();
  EXPECT_EQ(starts_, 1);
}

// The elapsed time must exceed the delay, so a check at the arming moment (0 > 0) does nothing and
// one 1 ms later starts.
TEST_F(StartDelayCheckTest, ADelayOfZeroStartsAtTheFirstCheckAfterAnyTimePassed) {
  Delay().ArmStart(0.0f);
  ActionScreen::CheckStartDelay();
  EXPECT_EQ(starts_, 0);
  now_ += 0.001;
  ActionScreen::CheckStartDelay();
  EXPECT_EQ(starts_, 1);
}

TEST_F(StartDelayCheckTest, AStopWhileTheDelayRunsStartsNothing) {
  Delay().ArmStart(2.0f);
  now_ += 1.0;
  // StopSurvey answers false as no survey runs, but still cancels the pending start; otherwise the
  // check 11 s after arming would fire the 2 s delay.
  EXPECT_FALSE(manager_->StopSurvey()) << "nothing was started to stop";
  EXPECT_FALSE(Delay().IsArmed());
  now_ += 10.0;
  ActionScreen::CheckStartDelay();
  EXPECT_EQ(starts_, 0);
  EXPECT_FALSE(ActionModel().mapResetRequested);
}

TEST_F(StartDelayCheckTest, AnExpiredDelayOfTheOtherKindIsDisarmedWithoutAStart) {
  Delay().ArmStop(1.0f);
  now_ += 2.0;
  // With 2 s passed on a 1 s stop delay, the check clears the delay but must not take it for a
  // start.
  ActionScreen::CheckStartDelay();
  EXPECT_FALSE(Delay().IsArmed());
  EXPECT_EQ(starts_, 0);
}

// Both sides must share one object, or a screen could show a delay that the stop command had
// already disarmed.
TEST_F(StartDelayCheckTest, TheScreensReadTheSurveyManagersOwnDelay) {
  EXPECT_EQ(SCREEN_MODEL::GetStartDelayTimer(), &Delay());
  EXPECT_EQ(SCREEN_MODEL::GetStartDelayTimer(), SCREEN_MODEL::GetStartDelayTimer());
}

}  // namespace
}  // namespace ScreenModelsTest
