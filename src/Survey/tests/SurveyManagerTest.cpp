/*
 * Runs a SurveyManager with a logging recorder, a clock held by the test and a counting factory,
 * and checks what it reports and in which order. The recorder and the subscriptions to manager
 * events 0 to 5 write into one log, so a comparison shows how recording and events interleave.
 * Take empties that log, so each comparison covers what happened since the last one. Voice, photo
 * and receiver effects are read from the test kit's own records. The free SURVEY queries are asked
 * with a manager alive and after it is gone.
 */
#include "Survey/SurveyManager.h"

#include "Survey/PointNames.h"
#include "Survey/SurveySetting.h"
#include "SurveyTestKit.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Writes one word per call into a log it does not own, so the log must outlive the recorder.
class CountingRecorder : public SURVEY::IRawDataRecorder {
 public:
  explicit CountingRecorder(std::vector<std::string>* log) : log_(log) {}
  void StartRecording() override { log_->push_back("record"); }
  void StopRecording() override { log_->push_back("recordStop"); }
  // The mode becomes part of the word, so mode 1 logs "marks1". No expected list holds a marks or
  // queue word, so an unexpected call fails the comparison.
  void WriteEventMarks(int mode) override { log_->push_back("marks" + std::to_string(mode)); }
  void QueueRecordedFiles() override { log_->push_back("queue"); }

 private:
  std::vector<std::string>* log_;
};

class SurveyManagerTest : public SurveyTest::SurveyEnvironmentTest {
 protected:
  void SetUp() override {
    SurveyEnvironmentTest::SetUp();
    settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
    SURVEY::SurveyManager::Parts parts;
    parts.recorder = std::make_unique<CountingRecorder>(&calls_);
    // now_ is read at each call, so the time stands still unless a test changes it.
    parts.delayClock = [this] { return now_; };
    // Counts the call, then builds the real action through the static overload, so tests see both
    // true behaviour and how often an action was made.
    parts.factory = [this](int type, std::shared_ptr<SURVEY::ISurveySetting> setting) {
      ++made_;
      return SURVEY::SurveyManager::CreateSurveyAction(type, std::move(setting));
    };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    // All six subscriptions share the fixture's key, which lets one UnsubscribeAll remove them
    // together.
    for (int n = 0; n <= 5; ++n)
      manager_->GetEvent(n).Subscribe([this, n] { calls_.push_back("event" + std::to_string(n)); },
                                      EventHandling::KeyOf(this));
  }
  void TearDown() override {
    // The manager must go before the environment it runs in. It must also go before calls_, which
    // is declared after manager_ and would otherwise be destroyed while the recorder still points
    // to it.
    manager_.reset();
    SurveyEnvironmentTest::TearDown();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls_);
    return out;
  }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  std::vector<std::string> calls_;
  int made_ = 0;
  double now_ = 0;
};

using Calls = std::vector<std::string>;

TEST_F(SurveyManagerTest, QueriesBeforeAnyActionAndTheDummyAction) {
  EXPECT_EQ(SURVEY::SurveyManager::GetInstance(), manager_.get());
  EXPECT_EQ(SURVEY::GetCurrentSurveyActionType(), 0);
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  ASSERT_NE(SURVEY::GetSurveyAction(), nullptr);  // the do-nothing action, kept
  EXPECT_EQ(SURVEY::GetSurveyAction(), SURVEY::GetSurveyAction());
  // With the dummy current, the first real type ends it first.
  manager_->CreateSurveyAction(1);
  // event4 is the end of the dummy that the queries above made current. Without such a query the
  // first creation logs event0 alone, as the lifecycle test expects.
  EXPECT_EQ(Take(), (Calls{"event4", "event0"}));
  manager_->CreateSurveyAction(1);
  // Asking for the type that is already current raises no event.
  EXPECT_TRUE(Take().empty());
  // The member answers as the free query, borrowed from the registry.
  static_assert(std::is_same_v<decltype(manager_->GetCurrentAction()), SURVEY::ISurveyAction*>);
  EXPECT_EQ(manager_->GetCurrentAction(), SURVEY::GetSurveyAction());
  EXPECT_EQ(manager_->GetCurrentAction()->GetType(), 1);
  // Without a manager a caller still gets an action to ask, of no type.
  manager_.reset();
  ASSERT_NE(SURVEY::GetSurveyAction(), nullptr);
  EXPECT_EQ(SURVEY::GetSurveyAction()->GetType(), 0);
  EXPECT_FALSE(SURVEY::GetSurveyAction()->IsRunning());
}

// The layer index is each manager's own property: it starts at 0, the manager follows each
// change (the survey's storage reads its copy), and it goes with the manager.
TEST_F(SurveyManagerTest, EachManagerHasItsOwnLayerIndexStartingAtZero) {
  Settings::TModelProperty<int>& layer = manager_->GetCurrentLayerIndexProperty();
  EXPECT_EQ(layer.GetValue(), 0);
  EXPECT_TRUE(layer.IsEnabled());
  EXPECT_TRUE(layer.IsInitialised());  // a binding's first text does not replace the 0
  // A subscriber that asks the index while it is told of the change reads the new one.
  std::vector<int> heard;
  // The handler ignores the value it is handed and asks the static query, so it fails if the
  // manager's copy is updated after the subscribers are told.
  layer.Subscribe([&heard](int) { heard.push_back(SURVEY::SurveyManager::GetCurrentLayerIndex()); }, &heard);
  layer.SetValue(5);
  layer.Unsubscribe(&heard);
  EXPECT_EQ(heard, std::vector<int>{5});
  EXPECT_EQ(SURVEY::SurveyManager::GetCurrentLayerIndex(), 5);
  EXPECT_EQ(SURVEY::GetSurveyLayerIndex(), 5);
  manager_.reset();
  // With no manager the query answers 0, not the last index of 5.
  EXPECT_EQ(SURVEY::SurveyManager::GetCurrentLayerIndex(), 0);
  manager_ = std::make_unique<SURVEY::SurveyManager>();
  EXPECT_EQ(manager_->GetCurrentLayerIndexProperty().GetValue(), 0);
  EXPECT_EQ(SURVEY::SurveyManager::GetCurrentLayerIndex(), 0);
  EXPECT_EQ(SURVEY::GetSurveyLayerIndex(), 0);
}

TEST_F(SurveyManagerTest, LifecycleEventsMediaAndRecorderInOrder) {
  manager_->CreateSurveyAction(1);
  EXPECT_EQ(Take(), (Calls{"event0"}));
  // A point action listens to the receiver only between start and stop, unlike type 7 below.
  EXPECT_TRUE(receiver.listeners.empty());
  manager_->StartSurvey();
  EXPECT_EQ(Take(), (Calls{"record", "event1"}));
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"voiceStart", "photo01"}));
  EXPECT_EQ(receiver.listeners.size(), 1u);
  const GUID first = SURVEY::GetSurveyAction()->GetObjectId();
  manager_->StartSurvey();  // started: nothing
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(manager_->StopSurvey());
  EXPECT_EQ(Take(), (Calls{"recordStop", "event2"}));
  // The photo and voice calls close around the driver's stop, and the exact list fixes that order.
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"photo10", "driverStop", "voiceStop"}));
  EXPECT_TRUE(receiver.listeners.empty());
  EXPECT_FALSE(manager_->StopSurvey());
  manager_->StartSurvey();
  EXPECT_NE(SURVEY::GetSurveyAction()->GetObjectId(), first);  // a new object id per start
  manager_->EndSurvey();  // started: nothing
  manager_->ClearSurvey();
  // Discards what the start, the refused end and the clear logged, so the next list holds the stop
  // alone.
  Take();
  manager_->SetKeepLastSurveyInformation(false);
  manager_->StopSurvey();
  // With keeping switched off, the stop adds event3 after event2; the first stop above raised no
  // event3.
  EXPECT_EQ(Take(), (Calls{"recordStop", "event2", "event3"}));
  manager_->EndSurvey();
  EXPECT_EQ(Take(), (Calls{"event4"}));
}

TEST_F(SurveyManagerTest, StakeOutTypesRunTheMediatorFromCreationAndHaveNoMedia) {
  manager_->CreateSurveyAction(7);
  EXPECT_EQ(receiver.listeners.size(), 1u);
  manager_->CreateSurveyAction(1);
  EXPECT_TRUE(receiver.listeners.empty());
  // One action for type 7 and one for type 1; the count must stay 2 when type 7 returns.
  EXPECT_EQ(made_, 2);
  manager_->CreateSurveyAction(7);
  EXPECT_EQ(made_, 2);  // the registry reuses the action of a type
}

TEST_F(SurveyManagerTest, StopCancelsAnArmedDelayEvenWhenNotStarted) {
  manager_->GetSurveyDelay().ArmStart(3);
  // False because no survey was started, yet the armed delay is cancelled all the same.
  EXPECT_FALSE(manager_->StopSurvey());
  EXPECT_FALSE(manager_->GetSurveyDelay().IsArmed());
  EXPECT_TRUE(Take().empty());
}

TEST_F(SurveyManagerTest, BasePositionOnStopFromTheReceiver) {
  receiver.parameters["/par/rover/base/pos/got/gps/valid"] = "on";
  receiver.parameters["/par/rover/base/pos/got/gps/geo"] = "{BASE,N47d30m00.00000s,E019d00m00.00000s,120.5}";
  manager_->CreateSurveyAction(1);
  manager_->StartSurvey();
  manager_->StopSurvey();
  // The validity flag is read before the position, and these are the only two reads in the whole
  // start and stop.
  EXPECT_EQ(receiver.reads,
            (std::vector<std::string>{"/par/rover/base/pos/got/gps/valid", "/par/rover/base/pos/got/gps/geo"}));
}

TEST_F(SurveyManagerTest, UnsubscribeAllDropsEveryHandlerOfTheKey) {
  manager_->UnsubscribeAll(EventHandling::KeyOf(this));
  manager_->CreateSurveyAction(1);
  // Creating an action would log event0 if a handler were left.
  EXPECT_TRUE(Take().empty());
}

}  // namespace
