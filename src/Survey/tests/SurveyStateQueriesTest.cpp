/*
 * Checks the functions that answer questions about the current survey: whether it can start, stop
 * or end, what it is called, where the stake target lies and how precise the position is. They are
 * called without a manager, so the fixture builds one and the tests steer it by making an action
 * current and by changing the fake settings, receiver and device. The reference position sent to
 * the receiver and the choice of sounds are covered as well.
 */
#include "Survey/SurveyStateQueries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PlaneFrame.h"
#include "Survey/AveragingActions.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyScreenHooks.h"
#include "Survey/SurveySoundTable.h"
#include "SurveyTestKit.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace {

class StateQueries : public SurveyTest::SurveyEnvironmentTest {
 protected:
  void SetUp() override {
    // The base installs the fakes and the settings are written before the manager is built, so its
    // constructor already finds both.
    SurveyEnvironmentTest::SetUp();
    settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
    settings.Set("Stng/Common/Survey/PointSurvey/Name", L"P7");
    SURVEY::SurveyManager::Parts parts;
    // The delay's clock stands still at zero, so a delay armed by a test stays pending until it is
    // cancelled.
    parts.delayClock = [] { return 0.0; };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  }
  void TearDown() override {
    // The manager is destroyed while the environment still points at the fakes; the base clears
    // that environment next.
    manager_.reset();
    SurveyEnvironmentTest::TearDown();
  }
  // Makes an action of the given type current and returns it as Action. The result is null when
  // the object is of another class, so a test that goes on to use it asserts first.
  template <class Action>
  Action* Current(int type) {
    manager_->CreateSurveyAction(type);
    return dynamic_cast<Action*>(manager_->GetCurrentAction());
  }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  SurveyTest::PlaneFrame frame;
};

TEST_F(StateQueries, StartStopAndEndFollowTheSurveyState) {
  auto line = Current<SURVEY::CSurveyStakeLine>(8);
  ASSERT_TRUE(line);
  // A line needs both of its ends before a start is allowed, and a connection state of 1 forbids
  // the start again.
  line->SetStartPoint(frame.Origin());
  EXPECT_FALSE(SURVEY::CanStartSurvey());
  line->SetEndPoint(frame.At(0, 10));
  EXPECT_TRUE(SURVEY::CanStartSurvey());
  device.connectionState = 1;
  EXPECT_FALSE(SURVEY::CanStartSurvey());
  device.connectionState = 2;

  ASSERT_NE(Current<SURVEY::CSurveyPoint>(1), nullptr);
  EXPECT_FALSE(SURVEY::CanStopSurvey());
  // A pending start already counts as an active survey: it can be stopped, and a second start is
  // refused.
  manager_->GetSurveyDelay().ArmStart(5);
  EXPECT_TRUE(SURVEY::CanStopSurvey());
  EXPECT_TRUE(SURVEY::IsSurveyActive());
  EXPECT_FALSE(SURVEY::CanStartSurvey());
  manager_->GetSurveyDelay().Cancel();

  EXPECT_FALSE(SURVEY::CanEndSurvey());  // nothing stored
  const GUID id{1, 2, 3, {4}};
  manager_->StartSurvey();
  EXPECT_FALSE(SURVEY::CanEndSurvey());
  // A running survey refuses a remeasure target and keeps nothing of it. The same id is accepted
  // once the survey has stopped.
  EXPECT_FALSE(SURVEY::SetRemeasureTarget(id));
  EXPECT_FALSE(SURVEY::HasRemeasureTarget());
  manager_->StopSurvey();
  EXPECT_TRUE(SURVEY::SetRemeasureTarget(id));
  EXPECT_TRUE(SURVEY::HasRemeasureTarget());
}

TEST_F(StateQueries, TheScreensBlockStartsAndNameStakeTargetsAndOffsetTasks) {
  bool blocked = true;
  SURVEY::SurveyScreenHooks hooks;
  // The hook refers to the local variable, so changing blocked changes the answer without
  // installing the hooks again. They must be cleared before the test returns, as is done further
  // down.
  hooks.isStartBlocked = [&blocked] { return blocked; };
  hooks.stakeTargetName = [] { return std::wstring(L"T9"); };
  hooks.offsetTitle = [] { return std::wstring(L"Traverse"); };
  SURVEY::SetSurveyScreenHooks(hooks);
  Current<SURVEY::CSurveyPoint>(1);
  EXPECT_FALSE(SURVEY::CanStartSurvey());
  blocked = false;
  EXPECT_TRUE(SURVEY::CanStartSurvey());
  EXPECT_EQ(SURVEY::GetSurveyDisplayName(), L"P7");
  // Types 7 and 9 show the stake target's name, 12 and 14 the offset title, while type 1 above
  // took its name from the settings.
  const std::pair<int, const wchar_t*> names[] = {{7, L"T9"}, {9, L"T9"}, {12, L"Traverse"}, {14, L"Traverse"}};
  for (const auto& name : names) {
    manager_->CreateSurveyAction(name.first);
    EXPECT_EQ(SURVEY::GetSurveyDisplayName(), name.second) << name.first;
  }
  SURVEY::SetSurveyScreenHooks({});
  // With no hook to ask, a stake-out gets an empty name and not the P7 of the settings.
  manager_->CreateSurveyAction(7);
  EXPECT_EQ(SURVEY::GetSurveyDisplayName(), L"");
}

TEST_F(StateQueries, StakeAzimuthAndDistance) {
  auto stake = Current<SURVEY::CSurveyStakeOut>(7);
  ASSERT_TRUE(stake);
  // The first value runs north and the second east, one unit from the measured origin. Azimuths
  // stay within a full turn, so the target at (0, -1) gives 270 and not -90.
  const std::pair<std::pair<double, double>, double> cases[] = {
      {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}};
  for (const auto& [target, azimuth] : cases) {
    stake->SetTarget(frame.At(target.first, target.second));
    stake->AddCoordinate(frame.Origin(), 2);
    EXPECT_NEAR(SURVEY::GetStakeAzimuth(), azimuth, 1e-4);
    EXPECT_NEAR(SURVEY::GetStakeDistance(), 1, 1e-6);
  }
}

TEST_F(StateQueries, PrecisionFallsBackToTheReceiversLastSolution) {
  // The action has been given no epoch, so the values can only come from the receiver. When that
  // has no solution either, the PDOP is NaN and not zero, which would read as a perfect value.
  Current<SURVEY::CSurveyPoint>(1);
  receiver.last.hrms = 0.3;
  receiver.last.vrms = 0.4;
  receiver.last.pdop = 2.5;
  double h = 0, v = 0;
  SURVEY::GetCurrentRms(h, v);
  EXPECT_DOUBLE_EQ(h, 0.3);
  EXPECT_DOUBLE_EQ(v, 0.4);
  EXPECT_DOUBLE_EQ(SURVEY::GetCurrentPdop(), 2.5);
  receiver.hasSolution = false;
  EXPECT_TRUE(std::isnan(SURVEY::GetCurrentPdop()));
}

TEST_F(StateQueries, TextsAndTables) {
  // Only 15 to 45 give a power, and the neighbours 14 and 46 give 0. The values are not the exact
  // formula's: 15 dBm is 30 here, where 10^(15/10) gives 31.6.
  EXPECT_EQ(SURVEY::DbmToMilliwatts(14), 0);
  EXPECT_EQ(SURVEY::DbmToMilliwatts(15), 30);
  EXPECT_EQ(SURVEY::DbmToMilliwatts(20), 100);
  EXPECT_EQ(SURVEY::DbmToMilliwatts(45), 35000);
  EXPECT_EQ(SURVEY::DbmToMilliwatts(46), 0);

  Current<SURVEY::CSurveyPoint>(1);
  EXPECT_EQ(SURVEY::GetCodeSuffix(), "");
  settings.Set("Stng/Common/Survey/PointSurvey/CodeName", L"Hydrant");
  // The code is cut to its first five letters, and an empty code name leaves no brackets behind.
  EXPECT_EQ(SURVEY::GetCodeSuffix(), " [Hydra]");
  settings.Set("Stng/Common/Survey/PointSurvey/CodeName", L"TR");
  EXPECT_EQ(SURVEY::GetPointNameWithCode(), L"P7 [TR]");

  receiver.hasSolution = false;
  // Question marks mean a connected receiver without a solution; a lost connection shows dashes
  // instead.
  EXPECT_EQ(SURVEY::FormatCurrentPosition(), L"??\u00BA??\u2032??.?????\u2033  ???\u00BA??\u2032??.?????\u2033  ????.???");
  receiver.connected = false;
  EXPECT_EQ(SURVEY::FormatCurrentPosition().substr(0, 3), L"--\u00BA");
}

TEST_F(StateQueries, DistanceToBaseAndLinkRecord) {
  Current<SURVEY::CSurveyPoint>(1);
  receiver.last.hasPosition = true;
  receiver.last.latitude = frame.Origin().GetLatitude();
  receiver.last.longitude = frame.Origin().GetLongitude();
  receiver.last.height = 400;
  // An offset of 30 and 40 at the same height makes a 3-4-5 triangle, hence the distance of 50.
  const CoordPoint base = frame.At(30, 40, 0);
  receiver.parameters["/par/rover/base/pos/got/gps/valid"] = "on";
  receiver.parameters["/par/rover/base/pos/got/gps/geo"] =
      Util::GeodeticPosition("W84", base.GetLatitude(), base.GetLongitude(), 400.0).ToText();
  double distance = 0;
  ASSERT_TRUE(SURVEY::GetDistanceToBase(distance));
  EXPECT_NEAR(distance, 50, 1e-3);
  // Each read of the base waits its own full time, however long the one before took.
  ASSERT_GE(receiver.timeouts.size(), 2u);
  const std::size_t n = receiver.timeouts.size();
  EXPECT_EQ(receiver.timeouts[n - 2], 3000);
  EXPECT_EQ(receiver.timeouts[n - 1], 3000);
  receiver.parameters["/par/rover/base/pos/got/gps/valid"] = "off";
  EXPECT_FALSE(SURVEY::GetDistanceToBase(distance));
  // A failed query overwrites the distance with NaN, so the 50 from the call before cannot pass
  // for a new result.
  EXPECT_TRUE(std::isnan(distance));
  WQRM::DataLinkRecord link;
  EXPECT_FALSE(SURVEY::GetLastLinkRecord(link));
}

TEST_F(StateQueries, FixedBaseReferenceGoesToTheReceiverWithTheAntennaHeights) {
  // The origin's height is 400. The measured height of 2 puts the reference point at 402, and the
  // L1 offset of 50, taken as millimetres, puts the phase centre at 402.05.
  settings.Set("Stng/Antenna/measured_height", L"2");
  settings.Set("Stng/Antenna/internal/L1offset/DegAll/Up", L"50");
  CoordPoint position = frame.Origin();
  EXPECT_TRUE(Commands::SurveyCommands::SetReferencePositionToReceiver(position));
  ASSERT_EQ(receiver.writes.size(), 3u);
  EXPECT_EQ(receiver.writes[0], "/par/ref/avg/mode=0");
  EXPECT_NE(receiver.writes[1].find("/par/ref/pos//geo={W84,"), std::string::npos);
  EXPECT_NE(receiver.writes[1].find("402.05"), std::string::npos) << receiver.writes[1];
  EXPECT_NE(receiver.writes[2].find("402"), std::string::npos) << receiver.writes[2];
  receiver.writes.clear();
  // Two writes are expected because the averaging mode goes out first and the fake records the
  // refused position as well.
  receiver.refusedWrites.insert("/par/ref/pos//geo");
  EXPECT_FALSE(Commands::SurveyCommands::SetReferencePositionToReceiver(position));
  EXPECT_EQ(receiver.writes.size(), 2u);  // the reference point is not written after a refusal

  // The program's heights (a slant reduced to the vertical) are the ones the receiver gets.
  receiver.refusedWrites.clear();
  receiver.writes.clear();
  settings.Set("Stng/Antenna/Orientation", L"Slant");
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  // The installed function takes the place of the heights from the settings: the position goes out
  // at 400 + 1.56 = 401.56 and the reference point at 401.5.
  environment.antennaHeights = [](double& referencePoint, double& phaseCentre) {
    referencePoint = 1.5;
    phaseCentre = 1.56;
  };
  SURVEY::SetSurveyEnvironment(environment);
  EXPECT_TRUE(Commands::SurveyCommands::SetReferencePositionToReceiver(position));
  ASSERT_EQ(receiver.writes.size(), 3u);
  EXPECT_NE(receiver.writes[1].find("401.56"), std::string::npos) << receiver.writes[1];
  EXPECT_NE(receiver.writes[2].find("401.5"), std::string::npos) << receiver.writes[2];
}

TEST_F(StateQueries, PositionSoundsFollowTheirSettings) {
  SURVEY::SurveySoundTable sounds(L"/prog");
  Current<SURVEY::CSurveyPoint>(1);
  // Of these texts only 7 names a tone, and it is padded to two digits in the file name. 0, 20 and
  // a text that is not a number stay silent.
  const std::pair<const wchar_t*, bool> cases[] = {{L"0", false}, {L"20", false}, {L"x", false}, {L"7", true}};
  for (const auto& [text, plays] : cases) {
    settings.Set("Stng/Common/PositionCom/RTKFloat", text);
    sounds.PlayPositionSound(3);
    const std::vector<std::wstring> played = device.TakePlayed();
    EXPECT_EQ(played.size(), plays ? 1u : 0u) << text;
    if (plays && !played.empty()) {
      EXPECT_EQ(played[0], L"/prog/Sounds/tone07.wav");
    }
  }
  sounds.PlayTiltOutSound();
  sounds.PlayLinkOkSound();
  EXPECT_EQ(device.TakePlayed(), (std::vector<std::wstring>{L"/prog/Sounds/bulleye_out.wav", L"/prog/Sounds/radiolink_ok.wav"}));

  Current<SURVEY::CSurveyStakeOut>(7);  // a stake-out not yet started stays quiet
  sounds.PlayPositionSound(3);
  EXPECT_TRUE(device.TakePlayed().empty());
}

}  // namespace
