#include "Survey/AutoStarterByInclinometer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "Survey/SurveyManager.h"
#include "SurveyTestKit.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

constexpr const char* kSetting = "Stng/Gnss/MountingMethod/AutoStartStopByTilt";

class AutoStarter : public SurveyTest::SurveyEnvironmentTest {
 protected:
  void SetUp() override {
    SurveyEnvironmentTest::SetUp();
    settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
    settings.Set(kSetting, L"on");
    SURVEY::SurveyManager::Parts parts;
    parts.delayClock = [this] { return now_ / 1000.0; };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    manager_->CreateSurveyAction(1);
    starter_ = std::make_unique<SURVEY::AutoStarterByInclinometer>(kSetting, nullptr, [this] { return now_; });
  }
  void TearDown() override {
    starter_.reset();
    manager_.reset();
    SurveyEnvironmentTest::TearDown();
  }
  // Runs the timer every 100 ms up to the given time; the events raised on the way, with the
  // time they came at. An auto-start starts the survey and an auto-stop stops it, as the
  // survey controller's commands would.
  std::vector<std::string> RunUntil(std::uint64_t until) {
    std::vector<std::string> seen;
    while (now_ < until) {
      now_ += 100;
      starter_->OnTimer();
      for (const std::string& e : events.Take()) {
        if (e == "autoStart") manager_->StartSurvey();
        if (e == "autoStop") manager_->StopSurvey();
        if (e == "autoStart" || e == "autoStop") seen.push_back(e + "@" + std::to_string(now_));
      }
    }
    return seen;
  }
  void Level() { receiver.tilt[0] = receiver.tilt[1] = 2; }
  void Tilt(double degrees) { receiver.tilt[0] = degrees; }
  void Speed(double metresPerSecond) { receiver.last.velocity[0] = metresPerSecond; }

  std::uint64_t now_ = 1000;  // above 0, which means "none"
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  std::unique_ptr<SURVEY::AutoStarterByInclinometer> starter_;
};

using Seen = std::vector<std::string>;

TEST_F(AutoStarter, StartsAfterThreeStillSecondsAndStopsOnTiltOrMovement) {
  starter_->Arm();
  ASSERT_TRUE(starter_->IsArmed());
  Level();
  // Still from 1100 (first step); 200 ms rechecks until 4100, when 3000 ms have passed.
  EXPECT_EQ(RunUntil(4100), Seen{"autoStart@4100"});
  EXPECT_TRUE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(RunUntil(5000), Seen{});  // paused for 1000 ms, then still level: keeps measuring
  Tilt(15);                            // exactly 15 is not tilted
  EXPECT_EQ(RunUntil(5500), Seen{});
  Tilt(15.5);
  EXPECT_EQ(RunUntil(5600), Seen{"autoStop@5600"});
  EXPECT_FALSE(SURVEY::IsSurveyStarted());

  // The next point: checks pause until 6600, which starts the next still period.
  Level();
  EXPECT_EQ(RunUntil(9900), Seen{"autoStart@9600"});
  Speed(0.1);  // exactly 0.1 is not still
  EXPECT_EQ(RunUntil(10700), Seen{"autoStop@10600"});
}

TEST_F(AutoStarter, HoldWaitsForATiltAfterAPointCompletedByItself) {
  starter_->Arm();
  starter_->Hold();
  Level();
  EXPECT_EQ(RunUntil(6000), Seen{});
  Tilt(30);
  RunUntil(6100);  // the tilt ends the hold
  Level();
  EXPECT_EQ(RunUntil(9300), Seen{"autoStart@9200"});
}

TEST_F(AutoStarter, ExternalAntennaDisabledSettingAndNoOrientationRaiseNothing) {
  receiver.antennaInput = 2;
  starter_->Arm();
  Level();
  EXPECT_EQ(RunUntil(10000), Seen{});
  receiver.antennaInput = 1;
  receiver.hasOrientation = false;
  EXPECT_EQ(RunUntil(15000), Seen{});
  starter_->Disarm();
  settings.Set(kSetting, L"off");
  starter_->OnChanged(nullptr);
  starter_->Arm();
  EXPECT_FALSE(starter_->IsArmed());
}

TEST_F(AutoStarter, NoSolutionStopsAMeasurementAndDisarmStopsFirst) {
  starter_->Arm();
  Level();
  RunUntil(4100);
  ASSERT_TRUE(SURVEY::IsSurveyStarted());
  receiver.hasSolution = false;
  EXPECT_EQ(RunUntil(5100), Seen{"autoStop@5100"});
  receiver.hasSolution = true;
  manager_->StartSurvey();
  events.Take();
  starter_->Disarm();
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"autoStop"}));
  EXPECT_FALSE(starter_->IsArmed());
}

}  // namespace

namespace {

TEST_F(AutoStarter, ASecondAutoStartWaitsForTheSurveyDelay) {
  starter_->Arm();
  Level();
  RunUntil(4100);
  manager_->StopSurvey();
  manager_->GetSurveyDelay().ArmStart(8);  // runs out after 12100
  // Still periods end at 8100 and at 12100 (not yet expired); each refusal pauses 1000 ms, so the
  // next still period runs from 13100.
  EXPECT_EQ(RunUntil(16000), Seen{});
  EXPECT_EQ(RunUntil(16200), Seen{"autoStart@16100"});
}

}  // namespace

namespace {

// The settings model's observers as far as the survey uses them.
class Observers : public Settings::IObserverHandler {
 public:
  void Subscribe(const std::string& id, Settings::IObjectObserver* observer) override { subscribed_[id].insert(observer); }
  void UnsubscribeAll(Settings::IObjectObserver* observer) override {
    for (auto& entry : subscribed_) entry.second.erase(observer);
  }
  void Unsubscribe(const std::string& id, Settings::IObjectObserver* observer) override {
    subscribed_[id].erase(observer);
  }
  void Notify(const std::string& id) {
    const std::set<Settings::IObjectObserver*> observers = subscribed_[id];
    for (Settings::IObjectObserver* observer : observers) observer->OnChanged(nullptr);
  }
  std::size_t Count(const std::string& id) { return subscribed_[id].size(); }

 private:
  std::map<std::string, std::set<Settings::IObjectObserver*>> subscribed_;
};

// The manager's own starter, switched on and off during the session as the settings screen does.
TEST_F(AutoStarter, TheManagersStarterFollowsItsSwitchDuringTheSession) {
  Observers observers;
  manager_.reset();
  settings.Set(kSetting, L"off");
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  environment.settingObservers = &observers;
  SURVEY::SetSurveyEnvironment(environment);
  SURVEY::SurveyManager::Parts parts;
  parts.delayClock = [this] { return now_ / 1000.0; };
  manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  manager_->CreateSurveyAction(1);
  auto& starter = dynamic_cast<SURVEY::AutoStarterByInclinometer&>(manager_->GetAutoStarter());
  starter_.reset();  // the fixture's own starter is not the one under test

  starter.Arm();
  EXPECT_FALSE(starter.IsArmed());
  settings.Set(kSetting, L"on");
  observers.Notify(kSetting);
  starter.Arm();
  EXPECT_TRUE(starter.IsArmed()) << "switched on: the next Start arms it without a restart";

  // Measuring on a tilted pole: the step asks for the stop.
  manager_->StartSurvey();
  Tilt(30);
  events.Take();
  starter.OnTimer();
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"autoStop"}));

  settings.Set(kSetting, L"off");
  observers.Notify(kSetting);
  EXPECT_FALSE(starter.IsEnabled()) << "switched off while armed: its steps end at once";
  EXPECT_TRUE(starter.IsArmed());

  manager_.reset();
  EXPECT_EQ(observers.Count(kSetting), 0u) << "the observer goes with the manager";
}

}  // namespace

// The trace of a step: only "START SURVEY" ends its line; the speed, the still time and "STOP
// SURVEY" run on into whatever is logged next.
TEST_F(AutoStarter, OnlyTheStartRecordEndsItsLine) {
  TestSupport::LogCapture log(Util::LogPort);
  starter_->Arm();
  Level();
  RunUntil(4100);
  Tilt(30);
  RunUntil(5200);
  const std::string text = Util::WideToUtf8(log.TextNow());
  EXPECT_NE(text.find("START SURVEY\n"), std::string::npos) << text;
  EXPECT_NE(text.find("STOP SURVEY"), std::string::npos) << text;
  EXPECT_EQ(text.find("STOP SURVEY\n"), std::string::npos) << text;
  EXPECT_NE(text.find("velocity = 0delay = "), std::string::npos) << text;
  for (const char* label : {"velocity = ", "delay = "})
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
      const std::size_t end = text.find_first_not_of("0123456789.-e+", at + std::strlen(label));
      EXPECT_TRUE(end == std::string::npos || text[end] != '\n') << text;
    }
}
