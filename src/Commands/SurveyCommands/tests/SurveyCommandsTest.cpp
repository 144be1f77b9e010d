/*
 * Checks which commands the survey factories build for a survey type and what those commands do
 * when they run, with no real survey engine or screens. The fixture installs two fakes and a
 * recording screen service; a test sets fields and settings, runs commands through the GUI queue
 * and compares the recorded calls in order. The point name tests also build a map, since a name is
 * checked against the points stored in it.
 */
#include "Commands/SurveyCommands/SurveyCommands.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <boost/make_shared.hpp>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SwitchToScreen.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/tests/CoreTestKit.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/PointNameSearch.h"
#include "Utils/Text/TextConversion.h"
#include "MapDatabase/Maps/MapsStore.h"

namespace {

using namespace Commands::SurveyCommands;

// Records actions in calls and answers queries from the public fields. Queries leave no trace, so
// an expected list such as {"prefix", "delay 3"} holds the actions alone, in the order they were
// made.
class FakeSurvey : public ISurveyControl {
 public:
  bool IsSurveyStarted() override { return started; }
  int GetSurveyType() override { return type; }
  void ApplyPrefixToPointName() override { calls.push_back("prefix"); }
  bool SendFixedBaseReference() override {
    calls.push_back("reference");
    return referenceTaken;
  }
  void ArmStartDelay(float seconds) override { calls.push_back("delay " + std::to_string(int(seconds))); }
  // Returns started but leaves it as it is, so the test decides by that field whether a stop
  // counts as having stopped a survey.
  bool StopSurvey() override {
    calls.push_back("stop");
    return started;
  }
  void ShowAndClearCollectedErrors() override { calls.push_back("errors"); }
  void ClearSurvey() override { calls.push_back("clear"); }
  void EndSurvey() override { calls.push_back("end"); }
  int GetStopAndGoState() override { return state; }
  void ChangeStopAndGoMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
  void ArmAutoStarter() override {
    armed = true;
    calls.push_back("arm");
  }
  void DisarmAutoStarter() override {
    armed = false;
    calls.push_back("disarm");
  }
  bool IsAutoStarterArmed() override { return armed; }
  bool HasRemeasureTarget() override { return remeasure; }
  // The result is the path of the setting that holds the point name, not the name itself; the
  // apply tests write and read the name under this same path.
  std::string GetPointNameSetting() override { return "Stng/Common/Survey/PointSurvey/Name"; }

  bool started = false;
  int type = 1;
  bool referenceTaken = true;
  int state = 1;
  bool armed = false;
  bool remeasure = false;
  std::vector<std::string> calls;
};

class FakeScreens : public ISurveyScreens {
 public:
  void RequestSpectrumAnalysis() override { calls.push_back("spectrum"); }
  void DiscardPendingInput() override { calls.push_back("discard"); }
  // Flattens the request to one line, e.g. "list Map Points 203 To Map map". The wide texts are
  // narrowed character by character, so titles and button texts have to be ASCII.
  void PreparePointList(const std::wstring& title, int target, const std::wstring& button, PointChoice choice) override {
    calls.push_back("list " + std::string(title.begin(), title.end()) + " " + std::to_string(target) + " " +
                    std::string(button.begin(), button.end()) + (choice == PointChoice::kStakePointTarget ? " stake" : " map"));
  }
  void PrepareStakeLineChoice() override { calls.push_back("line"); }
  std::vector<std::string> calls;
};

class SurveyCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
    SetSurveyCommandEnvironment({&survey_, &screens_});
  }
  // The environment and the screen services are global and point at members of this fixture, so
  // they are cleared before the members go. Closing the map access leaves no map behind for the
  // test that expects none.
  void TearDown() override {
    SetSurveyCommandEnvironment({});
    Commands::SetScreenServices(nullptr);
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }
  // Goes through the command queue and not straight to Do, because follow-up commands run from the
  // queue; after Idle their effects can be checked too.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    kit_.Idle();
  }
  // Packs id and mode into one number: screen 220 with mode 2 gives 2202. A null command gives -1
  // as well, so the table test checks for null first.
  int ScreenOf(const CGUICommandPtr& command) {
    auto* s = dynamic_cast<Commands::SwitchToScreen*>(command.get());
    return s != nullptr ? s->GetScreenId() * 10 + s->GetMode() : -1;
  }

  KitWorld kit_;
  RecordingScreenServices services_;
  FakeSurvey survey_;
  FakeScreens screens_;
};

TEST_F(SurveyCommandsTest, SurveyScreensByType) {
  // Screen id times ten plus the animation mode; 0 none, -1 another command.
  const std::pair<int, int> table[] = {{1, 2202}, {2, 2182}, {3, 0},    {4, 4142},  {5, 3782},  {6, 142},  {8, 3662},
                                       {10, 161}, {11, 2092}, {12, 2152}, {13, 2152}, {14, 2152}, {15, 0}, {0, 0}};
  for (const auto& row : table) {
    const CGUICommandPtr command = SurveyScreenCommandForType(row.first);
    EXPECT_EQ(command ? ScreenOf(command) : 0, row.second) << "type " << row.first;
  }
  EXPECT_EQ(ScreenOf(MakeFixedBaseStationScreenCommand()), 161);
  // Building the command is enough to prepare the list: nothing is run here, yet the screens fake
  // already has the call.
  EXPECT_TRUE(dynamic_cast<Commands::SwitchToPointsListCommand*>(SurveyScreenCommandForType(7).get()) != nullptr);
  EXPECT_EQ(screens_.calls.back(), "list Stake-out Points 2 Select stake");
  SurveyScreenCommandForType(9);
  EXPECT_EQ(screens_.calls.back(), "list Stake Survey Points 2 Select stake");
  MakeMapPointsListCommand();
  EXPECT_EQ(screens_.calls.back(), "list Map Points 203 To Map map");
  EXPECT_EQ(ScreenOf(MakeViewScreenCommand()), 4452);
  EXPECT_EQ(ScreenOf(MakeAntennaAndActionCommand()), 72);
}

TEST_F(SurveyCommandsTest, FactoriesByType) {
  struct Row {
    int type;
    bool end;
    bool stopAndGo;
  };
  // Type 2 has an end command but starts and stops like a plain point. Types 5 and 6 have both the
  // end command and the stop-and-go pair; 1 and 7 have neither, and MakeEndCommand returns null
  // for them.
  for (const Row& row : {Row{1, false, false}, Row{2, true, false}, Row{5, true, true}, Row{6, true, true}, Row{7, false, false}}) {
    survey_.type = row.type;
    EXPECT_EQ(static_cast<bool>(MakeEndCommand()), row.end) << row.type;
    EXPECT_EQ(dynamic_cast<StopANDGoStationaryCommand*>(MakeStationaryCommand().get()) != nullptr, row.stopAndGo);
    EXPECT_EQ(dynamic_cast<StartPointCommand*>(MakeStationaryCommand().get()) != nullptr, !row.stopAndGo);
    EXPECT_EQ(dynamic_cast<StopANDGoMovingCommand*>(MakeMovingCommand().get()) != nullptr, row.stopAndGo);
    EXPECT_EQ(dynamic_cast<StopPointCommand*>(MakeMovingCommand().get()) != nullptr, !row.stopAndGo);
  }
  survey_.type = 2;
  const CGUICommandPtr end = MakeEndCommand();
  auto* question = dynamic_cast<Commands::SwitchToScreen*>(end.get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->GetScreenId(), Commands::kMessageScreenId);
}

TEST_F(SurveyCommandsTest, StartArmsTheDelayAndRequestsTheSpectrum) {
  Commands::SetSettingText("Stng/Gnss/Duration/Delay", L"3");
  Commands::SetSettingText("Stng/Gnss/Spectrum/SpectrumPeriod", L"-3");
  survey_.type = 5;
  Run(MakeStartPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"prefix", "delay 3"}));
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"spectrum"});
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 97);

  // A fixed base whose position the receiver refused: the message, and the start goes on.
  survey_.calls.clear();
  // Type 10 sends the reference in the place where type 5 applied the prefix, before the delay is
  // armed.
  survey_.type = 10;
  survey_.referenceTaken = false;
  Commands::SetSettingText("Stng/Gnss/Spectrum/SpectrumPeriod", L"-2");
  Run(MakeStartPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"reference", "delay 3"}));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "can't set reference position to receiver");

  // While a survey runs: nothing.
  survey_.calls.clear();
  survey_.started = true;
  Run(MakeStartPointCommand());
  EXPECT_TRUE(survey_.calls.empty());
}

TEST_F(SurveyCommandsTest, StopShowsTheErrorsOnlyWhenASurveyStopped) {
  Commands::SetSettingText("Stng/Gnss/Spectrum/SpectrumPeriod", L"-2");
  // started is still false, so the fake's stop returns false: the stop is attempted, but neither
  // the errors nor the spectrum follow.
  Run(MakeStopPointCommand());
  EXPECT_EQ(survey_.calls, std::vector<std::string>{"stop"});
  EXPECT_TRUE(screens_.calls.empty());
  survey_.started = true;
  Run(MakeStopPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"stop", "stop", "errors"}));
  EXPECT_EQ(screens_.calls, std::vector<std::string>{"spectrum"});
}

// A stop that stored nothing (during the start's delay, or without an epoch) shows nothing and
// logs nothing of its own.
TEST_F(SurveyCommandsTest, AStopThatStoredNothingShowsAndLogsNothing) {
  for (const bool started : {false, true}) {
    survey_.started = started;
    services_.boxes.clear();
    TestSupport::LogCapture log(Util::LogSurveyManager);
    Run(MakeStopPointCommand());
    EXPECT_TRUE(services_.boxes.empty()) << started;
    EXPECT_EQ(Util::WideToUtf8(log.TextNow()).find("SurveyCommands:"), std::string::npos) << started;
  }
}

TEST_F(SurveyCommandsTest, SmartStartAndStopWithTheTiltStarter) {
  // With the tilt starter on, a type 1 start just arms it and the stop just disarms it. Type 5
  // arms it on top of a normal start, and its stop disarms first and then stops. With the starter
  // off, the smart commands act as plain start and stop.
  Commands::SetSettingText("Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"on");
  survey_.type = 1;
  Run(MakeSmartStartPointCommand());
  EXPECT_EQ(survey_.calls, std::vector<std::string>{"arm"});  // the starter starts the point
  Run(MakeSmartStopPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"arm", "disarm"}));
  survey_.calls.clear();
  survey_.type = 5;
  Run(MakeSmartStartPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"prefix", "delay 5", "arm"}));  // the default delay, 5 s
  survey_.calls.clear();
  Run(MakeSmartStopPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"disarm", "stop"}));
  // One discard for each of the four smart commands run so far, at a stop as well as at a start.
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"discard", "discard", "discard", "discard"}));

  Commands::SetSettingText("Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"off");
  survey_.calls.clear();
  survey_.type = 1;
  Run(MakeSmartStartPointCommand());
  Run(MakeSmartStopPointCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"delay 5", "stop"}));
}

TEST_F(SurveyCommandsTest, StopAndGoToggleAndTheParcelEnd) {
  // The fake doesn't change state when the mode changes, so the test sets it by hand. The toggle
  // asks for the other mode: state 2 gives mode 1, state 1 gives mode 2.
  survey_.state = 2;
  Run(CGUICommandPtr(new StopANDGoCommand()));
  survey_.state = 1;
  Run(CGUICommandPtr(new StopANDGoCommand()));
  Run(CGUICommandPtr(new StopANDGoStationaryCommand()));
  Run(CGUICommandPtr(new StopANDGoMovingCommand()));
  Run(MakeClearCommand());
  EXPECT_EQ(survey_.calls, (std::vector<std::string>{"mode 1", "mode 2", "mode 1", "mode 2", "clear"}));
  survey_.calls.clear();
  EndParcelSurvey().Do();
  EXPECT_EQ(survey_.calls, std::vector<std::string>{"end"});
}

// A current map "Site" holding points of these names.
void MakeMapWithPoints(std::initializer_list<const wchar_t*> names) {
  // The ASSERT macros return only from this helper, so a caller wraps the call in
  // ASSERT_NO_FATAL_FAILURE to stop when the map can't be built.
  MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
  auto factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (const wchar_t* name : names) {
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(name));
    // The points go into the first layer of the new map; front() needs at least one layer to be
    // there.
    shape->Layer.Set(layers->front().ID.Value);
    _MapAnticorruptionLayer_::uuid id{};
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  }
}

TEST_F(SurveyCommandsTest, ApplyMakesThePointNameFreeInTheMap) {
  ASSERT_NO_FATAL_FAILURE(MakeMapWithPoints({L"P7", L"P8"}));
  Commands::SetSettingText("Stng/Common/Survey/PointSurvey/Name", L"P7");
  int followUps = 0;
  // P7 and P8 are both taken, so the search goes on to P9. The follow-up has run by the time Run
  // returns.
  Run(CGUICommandPtr(new SurveyApplySettings(CGUICommandPtr(new Commands::CommandWithHandler([&] { ++followUps; })))));
  EXPECT_EQ(Commands::GetSettingText("Stng/Common/Survey/PointSurvey/Name"), L"P9");
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(survey_.calls, std::vector<std::string>{"clear"});

  // Without a follow-up of its own it goes on to the action screen.
  services_.switches.clear();
  Run(CGUICommandPtr(new SurveyApplySettings()));
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 2);
  EXPECT_EQ(services_.switches[0].mode, 1);

  // A re-measure keeps the name.
  survey_.calls.clear();
  // P7 is taken in this map, as the first step showed, so the name stays only because a point is
  // being re-measured.
  survey_.remeasure = true;
  Commands::SetSettingText("Stng/Common/Survey/PointSurvey/Name", L"P7");
  Run(CGUICommandPtr(new SurveyApplySettings(CGUICommandPtr())));
  EXPECT_EQ(Commands::GetSettingText("Stng/Common/Survey/PointSurvey/Name"), L"P7");
}

TEST_F(SurveyCommandsTest, ATakenNameTakesTheFirstFreeNameOfItsSeries) {
  // P40 has the largest number, yet the expected name is P9 and not P41. P1 to P6 are free as well
  // but not chosen, so the search goes up from the edited number to the first gap.
  ASSERT_NO_FATAL_FAILURE(MakeMapWithPoints({L"P7", L"P8", L"P40"}));
  Commands::SetSettingText("Stng/Common/Survey/PointSurvey/Name", L"P7");
  Run(CGUICommandPtr(new SurveyApplySettings(CGUICommandPtr())));
  EXPECT_EQ(Commands::GetSettingText("Stng/Common/Survey/PointSurvey/Name"), L"P9");
}

TEST_F(SurveyCommandsTest, TheLargestNumberOfASeriesIsReadInOneQuery) {
  // Numbers longer than any integer type, leading zeros, names that only start like the series.
  ASSERT_NO_FATAL_FAILURE(MakeMapWithPoints({L"P7", L"P0040", L"P12a", L"Px900", L"Tree", L"T_1",
                                             L"T_99999999999999999999999", L"T_100000000000000000000000", L"Z",
                                             L"Z000"}));
  struct Case {
    const wchar_t* prefix;
    const wchar_t* largest;
  };
  // P0040 counts as 40, and Px900 is left out, or 900 would win. For T_ the longer number is the
  // larger, where comparing as text would put the nines first. An empty result means that no
  // number follows the prefix, which differs from the 0 that Z000 gives.
  for (const Case& c : {Case{L"P", L"40"}, Case{L"T_", L"100000000000000000000000"}, Case{L"Tree", L""},
                        Case{L"Z", L"0"}, Case{L"Q", L""}}) {
    // Starts as x so that the cases expecting an empty text prove that the call wrote its result.
    std::wstring digits = L"x";
    ASSERT_TRUE(MapAccess::ReadLargestNumberAfterPrefix(c.prefix, digits));
    EXPECT_EQ(digits, c.largest) << Util::WideToUtf8(c.prefix);
  }
  struct Applied {
    const wchar_t* edited;
    const wchar_t* stored;
  };
  // Free names stay; a taken one takes the first free name of its series, a gap included.
  for (const Applied& c : {Applied{L"P8", L"P8"}, Applied{L"P7", L"P8"}, Applied{L"Tree", L"Tree1"},
                           Applied{L"T_1", L"T_2"}, Applied{L"Z", L"Z1"}}) {
    // Applying changes a setting and adds no point, so the map is the same for each case: P8 is
    // kept by the first and still free for the second, where P7 moves to it.
    Commands::SetSettingText("Stng/Common/Survey/PointSurvey/Name", c.edited);
    Run(CGUICommandPtr(new SurveyApplySettings(CGUICommandPtr())));
    EXPECT_EQ(Commands::GetSettingText("Stng/Common/Survey/PointSurvey/Name"), c.stored)
        << Util::WideToUtf8(c.edited);
  }
}

TEST_F(SurveyCommandsTest, ApplyWithoutAMapToAskRefusesWithTheMessage) {
  // No map is made here, so the name can't be looked up. The refusal comes before the survey is
  // cleared, which leaves the fake without a call.
  Commands::SetSettingText("Stng/Common/Survey/PointSurvey/Name", L"P7");
  Run(CGUICommandPtr(new SurveyApplySettings(CGUICommandPtr())));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Point with such name already exists");
  EXPECT_TRUE(survey_.calls.empty());
}

}  // namespace
