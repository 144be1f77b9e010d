/*
 * Feeds scripted epochs directly to the mediator of a SurveyManager and checks which ones are
 * kept, when each duration mode asks for a stop, and how a throwing action is handled. In most
 * tests the factory returns one probe action that the test also holds, so stored epochs can be
 * counted from outside. Accepted, rejected, expired and needStop reports are read from the test
 * kit's event log. The duration type must be written before the survey starts, since a running
 * measurement keeps its mode. While stopped, the mediator follows the settings observers, which
 * the last test supplies itself.
 */
#include "Survey/SurveyMediator.h"

#include "Survey/AveragingActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/TrackActions.h"
#include "SurveyTestKit.h"

#include <gtest/gtest.h>

#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

namespace {

using SurveyTest::ScriptedEpoch;

// A point action that can be told to report a fixed RMS or to throw.
class ProbeAction : public SURVEY::CSurveyPoint {
 public:
  ProbeAction() : CSurveyPoint(1) {}
  void GetAverageRms(double& h, double& v) override {
    // NaN means that no RMS is forced, and isnan is needed because NaN compares unequal even to
    // itself.
    if (std::isnan(fixedRms)) return CSurveyPoint::GetAverageRms(h, v);
    h = v = fixedRms;
  }
  bool AddCoordinate(const CoordPoint& point, int kind) override {
    // Throws before the base class sees the point, so a failed epoch never reaches the epoch
    // count. The text is searched for later in the fault dump.
    if (throwOnAdd) throw std::runtime_error("access violation");
    return CSurveyPoint::AddCoordinate(point, kind);
  }
  double fixedRms = std::numeric_limits<double>::quiet_NaN();
  bool throwOnAdd = false;
};

class Mediator : public SurveyTest::SurveyEnvironmentTest {
 protected:
  void SetUp() override {
    SurveyEnvironmentTest::SetUp();
    settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"AcceptAll");
    settings.Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
    SURVEY::SurveyManager::Parts parts;
    // Ignores type and setting and returns the same probe each time, so flags set on probe_ act on
    // the manager's current action.
    parts.factory = [this](int, std::shared_ptr<SURVEY::ISurveySetting>) { return probe_; };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    manager_->CreateSurveyAction(1);
  }
  void TearDown() override {
    manager_.reset();
    SurveyEnvironmentTest::TearDown();
  }
  // Writes the duration type before the start that reads it, then throws away the start's own
  // events, so later counts cover the fed epochs only.
  void Start(const wchar_t* durationType) {
    settings.Set("Stng/Gnss/Duration/Duration_Type", durationType);
    manager_->StartSurvey();
    events.Take();
  }
  // Takes the epoch by value so that a test can pass a temporary, whose address is valid for the
  // length of the call.
  void Feed(ScriptedEpoch epoch) { manager_->GetMediator().OnSolution(&epoch); }

  std::shared_ptr<ProbeAction> probe_ = std::make_shared<ProbeAction>();
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

TEST_F(Mediator, TheFilterTable) {
  struct Case {
    const wchar_t* accept;
    int type;
    double hrms, pdop, tiltValue;
    bool levels;
    int antenna;
    bool accepted;
  };
  // The limits are HRMS 0.05 and PDOP 3. RTKFixedOnly takes type 4 alone: 0.03 passes and 0.06
  // fails. DGPS_Float_Fixed refuses type 1 and takes 2, while AcceptAll takes 1 and refuses 0.
  // Tilt counts only with levels on and antenna input 1: 4.9 passes in either direction and 5.1
  // fails, but 30 passes with input 2 or with levels off. PDOP 3.0 passes, 3.5 fails, and an
  // unknown PDOP (NaN) passes.
  const Case cases[] = {
      {L"RTKFixedOnly", 3, 0.01, 1, NAN, false, 1, false},   {L"RTKFixedOnly", 4, 0.03, 9, NAN, false, 1, true},
      {L"RTKFixedOnly", 4, 0.06, 1, NAN, false, 1, false},   {L"RTKFixedOnly", 2, 0.01, 1, NAN, false, 1, false},
      {L"DGPS_Float_Fixed", 1, 0.01, 1, NAN, false, 1, false}, {L"DGPS_Float_Fixed", 2, 0.01, 1, NAN, false, 1, true},
      {L"AcceptAll", 1, 0.01, 1, NAN, false, 1, true},        {L"AcceptAll", 0, 0.01, 1, NAN, false, 1, false},
      {L"AcceptAll", 4, 0.01, 1, 4.9, true, 1, true},         {L"AcceptAll", 4, 0.01, 1, -4.9, true, 1, true},
      {L"AcceptAll", 4, 0.01, 1, 5.1, true, 1, false},        {L"AcceptAll", 4, 0.01, 1, 30, true, 2, true},
      {L"AcceptAll", 4, 0.01, 1, 30, false, 1, true},         {L"AcceptAll", 4, 0.01, 3.5, NAN, false, 1, false},
      {L"AcceptAll", 4, 0.01, 3.0, NAN, false, 1, true},      {L"AcceptAll", 4, 0.01, NAN, NAN, false, 1, true},
  };
  for (const Case& c : cases) {
    settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", c.accept);
    settings.Set("Stng/Gnss/ReceiveData/HRMS", L"0.05");
    // The row with PDOP 9 also selects a limit of 0. It is accepted, which shows that 0 switches
    // the PDOP check off instead of refusing everything.
    settings.Set("Stng/Gnss/ReceiveData/PDOP", c.pdop == 9 ? L"0" : L"3");
    settings.Set("Stng/Gnss/MountingMethod/CorrectByLevels", c.levels ? L"on" : L"off");
    receiver.antennaInput = c.antenna;
    ScriptedEpoch epoch(c.type, 47, 19, 100, c.hrms);
    epoch.dop.pdop = c.pdop;
    // Only this tilt element is varied; rows with NaN here all have levels off.
    epoch.tilt[1] = c.tiltValue;
    EXPECT_EQ(manager_->GetMediator().IsEpochAcceptable(epoch), c.accepted)
        << Util::WideToUtf8(c.accept) << " type " << c.type << " hrms " << c.hrms << " pdop " << c.pdop << " tilt "
        << c.tiltValue;
  }
  // The last row left AcceptAll with levels off, under which type 4 passes, but an epoch without a
  // position is refused regardless.
  ScriptedEpoch noPosition(4, 47, 19, 100);
  noPosition.hasPosition = false;
  EXPECT_FALSE(manager_->GetMediator().IsEpochAcceptable(noPosition));
}

TEST_F(Mediator, ManualModeAccumulatesAndReportsEveryEpoch) {
  Start(L"Manual");
  for (int i = 0; i < 30; ++i) Feed(ScriptedEpoch(4, 47, 19, 100));
  ScriptedEpoch noPosition(4, 47, 19, 100);
  noPosition.hasPosition = false;
  Feed(noPosition);
  // A null epoch counts as neither accepted nor rejected: the totals below stay at 30 and 1.
  manager_->GetMediator().OnSolution(nullptr);
  EXPECT_EQ(probe_->GetEpochCount(), 30);
  EXPECT_EQ(events.Count("accepted4"), 30);
  EXPECT_EQ(events.Count("rejected"), 1);
  // Manual mode leaves the stop to the user, however many epochs arrive.
  EXPECT_EQ(events.Count("needStop"), 0);
}

TEST_F(Mediator, AccuracyModeCompletesOnTheEleventhGoodEpoch) {
  // The setting is in centimetres and the epochs' RMS in metres, so 2 means a limit of 0.02 and
  // the 0.01 fed below is within it.
  settings.Set("Stng/Gnss/Duration/Accuracy", L"2");  // centimetres
  Start(L"Accuracy");
  EXPECT_EQ(manager_->GetMediator().GetDurationMode(), SURVEY::SurveyMediator::kAccuracy);
  // Ten good epochs are not enough, even though each meets the limit; the eleventh completes the
  // survey.
  for (int i = 0; i < 10; ++i) Feed(ScriptedEpoch(4, 47, 19, 100, 0.01));
  EXPECT_EQ(events.Count("needStop"), 0);
  Feed(ScriptedEpoch(4, 47, 19, 100, 0.01));
  EXPECT_EQ(events.Count("needStop"), 1);
  EXPECT_TRUE(manager_->GetMediator().IsCompleted());
  Feed(ScriptedEpoch(4, 47, 19, 100, 0.01));  // ignored once complete
  EXPECT_EQ(probe_->GetEpochCount(), 11);
  manager_->StopSurvey();
  // 0.021 m is 2.1 cm, just over the limit of 2. Fifty epochs are far more than eleven, so only
  // the RMS can hold the completion back.
  probe_->fixedRms = 0.021;
  Start(L"Accuracy");
  for (int i = 0; i < 50; ++i) Feed(ScriptedEpoch(4, 47, 19, 100, 0.01));
  // Start emptied the event log, so the needStop of the first survey is not counted here.
  EXPECT_EQ(events.Count("needStop"), 0);
}

TEST_F(Mediator, TimedModeCompletesOnTheSixthEpochEvenWhenItIsRejected) {
  settings.Set("Stng/Gnss/Duration/Length", L"5");
  Start(L"Timed");
  for (int i = 0; i < 5; ++i) Feed(ScriptedEpoch(4, 47, 19, 100));
  EXPECT_EQ(events.Count("needStop"), 0);
  ScriptedEpoch rejected(4, 47, 19, 100);
  rejected.hasPosition = false;
  Feed(rejected);
  // The exact order shows that the duration is judged before the filter: expired5 and needStop
  // come first, then the same epoch is reported as rejected. A timed survey therefore ends even if
  // reception is lost.
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"accepted4", "accepted4", "accepted4", "accepted4", "accepted4",
                                                     "expired5", "needStop", "rejected"}));
}

TEST_F(Mediator, AThrowingActionDropsTheEpochAndTheMediatorGoesOn) {
  const std::filesystem::path dump =
      std::filesystem::temp_directory_path() /
      ("mediator-dump-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
  // Reports left in a file of the same name could spoil the count at the end.
  std::filesystem::remove(dump);
  ThreadStatistics::SetDumpFileName(dump.string());
  Start(L"Manual");
  // The fault record belongs to the whole process, so it is cleared here and the later check can
  // only be met by the throws below.
  Util::SehReport::Instance().Store(Util::SehRecord(), "");
  probe_->throwOnAdd = true;
  {
    // The capture covers just the two failing epochs and ends with this block.
    TestSupport::LogCapture trace(Util::LogSurveyManager);
    Feed(ScriptedEpoch(4, 47, 19, 100));
    Feed(ScriptedEpoch(4, 47, 19, 100));
    // The dump's own output names each fault once; no trace line beside it.
    std::size_t lines = 0;
    // Moves on one character after each hit, so every occurrence is counted and the search ends at
    // npos.
    for (std::size_t at = trace.Text().find(L"_SafeAddCoordinate"); at != std::wstring::npos;
         at = trace.Text().find(L"_SafeAddCoordinate", at + 1))
      ++lines;
    EXPECT_EQ(lines, 2u) << Util::WideToUtf8(trace.Text());
  }
  probe_->throwOnAdd = false;
  // The process's fault record names the thrown exception, as the device's filter records it.
  EXPECT_EQ(Util::SehReport::Instance().GetRecord().code, Util::ExceptionCode::ThrownException);
  Feed(ScriptedEpoch(4, 47, 19, 100));
  // The dump name is static state shared by the whole process, so it is moved off this test's file
  // before the file is read and deleted.
  ThreadStatistics::SetDumpFileName("");
  // Only the epoch after the faults is stored; the two that threw left nothing behind.
  EXPECT_EQ(probe_->GetEpochCount(), 1);
  // The two dropped epochs are still reported as accepted, because they passed the filter and
  // failed only in the action. That gives 3 accepted against 1 stored.
  EXPECT_EQ(events.Count("accepted4"), 3);

  // Each fault is reported once, in the thread statistics dump where faults are looked for.
  std::ostringstream text;
  // The temporary stream closes at the end of this statement, before the file is removed.
  text << std::ifstream(dump).rdbuf();
  std::filesystem::remove(dump);
  // Joins the thrown exception's text with the place that caught it, so a report from elsewhere is
  // not counted.
  const std::string reason = "SEH: access violation (SurveyMediator::_SafeAddCoordinate)";
  std::size_t reports = 0;
  for (std::size_t at = text.str().find(reason); at != std::string::npos; at = text.str().find(reason, at + 1)) ++reports;
  EXPECT_EQ(reports, 2u) << text.str();
}

// The trajectory tile's speed: the length of the last kept epoch's velocity; a rejected epoch
// leaves it, an epoch without a velocity makes it unknown.
TEST_F(Mediator, ATrajectoryTakesTheSpeedOfEachKeptEpoch) {
  auto trajectory = std::make_shared<SURVEY::CSurveyTrajectory>(4);
  // Without this reset the assignment below would build the new manager while the old one still
  // exists.
  manager_.reset();
  SURVEY::SurveyManager::Parts parts;
  parts.factory = [trajectory](int, std::shared_ptr<SURVEY::ISurveySetting>) { return trajectory; };
  manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  manager_->CreateSurveyAction(4);
  Start(L"Manual");
  // Before the first kept epoch the speed is unknown, not 0.
  EXPECT_TRUE(std::isnan(trajectory->GetSpeed()));
  ScriptedEpoch moving(4, 47, 19, 100);
  moving.velocity[0] = 1.2;
  moving.velocity[1] = -0.9;
  moving.velocity[2] = 0.8;
  Feed(moving);
  // The root of 1.44 + 0.81 + 0.64 = 2.89 is 1.7, so all three components count and the sign of
  // the second does not matter.
  EXPECT_DOUBLE_EQ(trajectory->GetSpeed(), 1.7);
  ScriptedEpoch rejected(4, 47, 19, 100);
  rejected.hasPosition = false;
  Feed(rejected);
  EXPECT_DOUBLE_EQ(trajectory->GetSpeed(), 1.7);
  ScriptedEpoch noVelocity(4, 47, 19, 100);
  // One NaN component is enough to make the whole speed unknown, and the epoch itself is still
  // kept.
  noVelocity.velocity[0] = std::numeric_limits<double>::quiet_NaN();
  Feed(noVelocity);
  EXPECT_TRUE(std::isnan(trajectory->GetSpeed()));
}

// The settings model's observers and one setting object, as far as the mediator meets them.
class DurationSetting final : public Settings::ISettingObject {
 public:
  explicit DurationSetting(std::string id) : id_(std::move(id)) {}
  // Counting references does nothing because Notify keeps the object on its stack; an observer
  // must not hold the pointer after OnChanged returns.
  void AddRef() override {}
  void Release() override {}
  const Settings::TObjectId<std::string>& GetId() const override { return id_; }
  int GetFlags() const override { return 0; }
  const std::wstring& GetDefault() const override { return empty_; }
  // The object tells an observer which setting changed but carries no value, so the mode expected
  // by the test has to come from the settings store.
  std::wstring GetValue() override { return std::wstring(); }
  void SetValue(const wchar_t*, int) override {}
  void SetEnabled(bool) override {}
  bool IsEnabled() override { return true; }
  void SetPersistent(bool) override {}
  bool IsPersistent() override { return false; }
  void ReloadValue() override {}
  int GetValueType() const override { return 0; }
  int GetUnitKind() const override { return 0; }

 private:
  // GetId and GetDefault return references, so both values must be members that live as long as
  // the object.
  const Settings::TObjectId<std::string> id_;
  const std::wstring empty_;
};

// Keeps borrowed observer pointers in a set per setting id, so a repeated subscription to one id
// counts once while the same observer may stand under several ids.
class DurationObservers : public Settings::IObserverHandler {
 public:
  void Subscribe(const std::string& id, Settings::IObjectObserver* observer) override { subscribed_[id].insert(observer); }
  void UnsubscribeAll(Settings::IObjectObserver* observer) override {
    for (auto& entry : subscribed_) entry.second.erase(observer);
  }
  void Unsubscribe(const std::string& id, Settings::IObjectObserver* observer) override {
    subscribed_[id].erase(observer);
  }
  // As the model notifies: the observers of the changed id, handed that setting.
  void Notify(const std::string& id) {
    DurationSetting setting(id);
    // Works on a copy, since an observer may subscribe or unsubscribe inside OnChanged and would
    // otherwise change the set being walked.
    const std::set<Settings::IObjectObserver*> observers = subscribed_[id];
    for (Settings::IObjectObserver* observer : observers) observer->OnChanged(&setting);
  }
  // Sums over all ids; ids whose observers have left keep an empty set and add 0.
  std::size_t Count() const {
    std::size_t count = 0;
    for (const auto& entry : subscribed_) count += entry.second.size();
    return count;
  }

 private:
  std::map<std::string, std::set<Settings::IObjectObserver*>> subscribed_;
};

// The user changes the duration type on its screen while no measurement runs: the mediator
// follows through the settings model's notification, not only at its next start.
TEST_F(Mediator, TheDurationModeFollowsTheSettingWhileStopped) {
  DurationObservers observers;
  manager_.reset();
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  // Must be installed before the new manager is built, so that its mediator finds the handler to
  // subscribe to.
  environment.settingObservers = &observers;
  SURVEY::SetSurveyEnvironment(environment);
  SURVEY::SurveyManager::Parts parts;
  parts.factory = [this](int, std::shared_ptr<SURVEY::ISurveySetting>) { return probe_; };
  manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  manager_->CreateSurveyAction(1);
  // The manager owns the mediator, so this reference ends with the reset below.
  SURVEY::SurveyMediator& mediator = manager_->GetMediator();

  settings.Set("Stng/Gnss/Duration/Duration_Type", L"Timed");
  observers.Notify("Stng/Gnss/Duration/Duration_Type");
  EXPECT_EQ(mediator.GetDurationMode(), SURVEY::SurveyMediator::kTimed);
  // A path that merely begins with the duration type's is not it.
  settings.Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  // The stored type is already Accuracy, so a match on the beginning of the path would switch the
  // mode; it stays at kTimed.
  mediator.OnDurationTypeChanged("Stng/Gnss/Duration/Duration_Type/Accuracy");
  EXPECT_EQ(mediator.GetDurationMode(), SURVEY::SurveyMediator::kTimed);

  Start(L"Manual");
  settings.Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
  observers.Notify("Stng/Gnss/Duration/Duration_Type");
  // The same notification that changed the mode while stopped is ignored during a measurement, so
  // a running survey finishes in the mode it started with.
  EXPECT_EQ(mediator.GetDurationMode(), SURVEY::SurveyMediator::kManual);

  // The manager has to go while observers is still installed and alive, because it unsubscribes on
  // the way out.
  manager_.reset();
  // observers is a local, so the environment must not keep its address after this test.
  environment.settingObservers = nullptr;
  SURVEY::SetSurveyEnvironment(environment);
  // A count above 0 would mean that a destroyed mediator could still be notified.
  EXPECT_EQ(observers.Count(), 0u);
}

}  // namespace
