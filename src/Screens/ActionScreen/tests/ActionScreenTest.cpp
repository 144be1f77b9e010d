// Screen 2 headless over the real settings, survey manager and map: which tiles exist and where,
// which are greyed while surveying, the refresh rule on the kit's clock, the scale buttons, the
// master switch, and the fixed base's reference step.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "ActionScreenWorld.h"
#include "Controls/Base/IRefreshable.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"
#include "Screens/ActionScreen/Controls/CKP4AntennaControl.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Screens/ActionScreen/Registry/ControlKinds.h"
#include "Survey/SurveyPorts.h"
#include "Survey/SurveySetting.h"

namespace ActionScreenTest {
namespace {

using ActionScreen::CKP4ActionScreen;

std::set<std::wstring> Names(CKP4ActionScreen& screen) {
  std::set<std::wstring> names;
  for (const auto& entry : screen.GetRegistry().GetControls()) names.insert(entry.first);
  return names;
}

class ActionScreenTest : public ActionScreenWorld {};

// A plain screen to leave the action screen for.
constexpr int kOtherScreen = 11;
const bool kOtherScreenRegistered = RegisterScreen(kOtherScreen, L"Plain", &CreateScreen<DummyScreen>, 8, 0);

TEST_F(ActionScreenTest, TheDefaultSetStandsWhereTheKindTableSaysWithCommandsWhereItGivesThem) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(CurrentId(), 2);
  const std::set<std::wstring> expected = {L"Antenna",   L"Epoch Number", L"Manual Timer", L"Map",
                                           L"Memory",    L"Neither Receiver nor Transmitter",
                                           L"Position",  L"RTK",          L"Satellites",   L"SurveyState",
                                           L"Coordinate", L"Inclinometer Values", L"Azimuth Compass"};  // a point survey
  EXPECT_EQ(Names(*screen), expected);
  for (const auto& entry : screen->GetRegistry().GetControls()) {
    const ActionScreen::ControlKind* kind = ActionScreen::FindControlKind(entry.first);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(entry.second->GetRelXPos(), kind->x) << Util::WideToUtf8(entry.first);
    EXPECT_EQ(entry.second->GetRelYPos(), kind->y) << Util::WideToUtf8(entry.first);
    EXPECT_EQ(entry.second->GetAutoTestId(), Util::WideToUtf8(entry.first));
    const bool commandless = entry.first == L"Position";
    EXPECT_EQ(static_cast<bool>(entry.second->GetCommand()), !commandless) << Util::WideToUtf8(entry.first);
  }
  EXPECT_EQ(Tile(L"RTK")->GetWidth(), 202);
  EXPECT_TRUE(Tile(L"Position")->IsGrayedOut());
  EXPECT_FALSE(Tile(L"Satellites")->IsGrayedOut());
  EXPECT_EQ(Property(L"Satellites", "GPSTracked"), "--") << "no board";
  EXPECT_EQ(Property(L"RTK", "AccuracyType"), "");
}

TEST_F(ActionScreenTest, WhileSurveyingTheTilesAreGreyedButRtkAndTheColumnFollowTheSurvey) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(Tile(L"RTK - Short"), nullptr);
  EXPECT_EQ(Tile(L"RTK - Short")->GetWidth(), 146);
  EXPECT_EQ(Tile(L"RTK"), nullptr);
  ASSERT_NE(Tile(L"SurveyManaging - Start"), nullptr);
  EXPECT_NE(Tile(L"SurveyManaging - Empty"), nullptr);
  EXPECT_TRUE(Tile(L"SurveyManaging - Empty")->IsGrayedOut());

  survey_->StartSurvey();
  Advance(100);
  EXPECT_EQ(Tile(L"SurveyManaging - Start"), nullptr);
  ASSERT_NE(Tile(L"SurveyManaging - Stop"), nullptr);
  for (const wchar_t* greyed : {L"Manual Timer", L"Satellites", L"SurveyState", L"Antenna", L"Memory",
                                L"Epoch Number - Short", L"Coordinate", L"Position"})
    EXPECT_TRUE(Tile(greyed) && Tile(greyed)->IsGrayedOut()) << Util::WideToUtf8(greyed);
  for (const wchar_t* enabled : {L"RTK - Short", L"Map", L"SurveyManaging - Stop"})
    EXPECT_TRUE(Tile(enabled) && !Tile(enabled)->IsGrayedOut()) << Util::WideToUtf8(enabled);
}

// Right after start-up the board has not answered yet: Start is greyed, its "START" still in its
// template's colour (the greyed look is the button's), and a tap on it starts nothing and says
// nothing; once the board works it is live and starts.
TEST_F(ActionScreenTest, AStartTappedBeforeTheBoardWorksStartsNothingAndSaysNothing) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  device_.connected = false;
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* start = dynamic_cast<ActionScreen::CKP4StartStopControl*>(Tile(L"SurveyManaging - Start"));
  ASSERT_NE(start, nullptr);
  const auto textColour = [&] { return start->GetLabel()->GetStoredTextStyle().GetColor(); };
  const StyleColor colourWhileGreyed = textColour();
  EXPECT_TRUE(start->IsGrayedOut());
  Click(Tile(L"SurveyManaging - Start"));
  EXPECT_FALSE(survey_->GetSurveyDelay().IsArmed());
  EXPECT_FALSE(MessageShown());

  device_.connected = true;
  Advance(1100);
  EXPECT_FALSE(Tile(L"SurveyManaging - Start")->IsGrayedOut());
  EXPECT_EQ(textColour(), colourWhileGreyed) << "greying leaves the label's own colour as it is";
  Click(Tile(L"SurveyManaging - Start"));
  EXPECT_TRUE(survey_->GetSurveyDelay().IsArmed()) << "the start waits out its delay, started once";
  EXPECT_FALSE(MessageShown());
}

// Parcel with no point stored and stop-and-go before its start stand greyed; a tap on either
// still reaches its command, which posts nothing and only asks for a refresh.
TEST_F(ActionScreenTest, AGreyedParcelOrStopAndGoTileTappedOnlyAsksForARefresh) {
  Set("Stng/ActionScreen/SurveyManagingControlsVisibility", L"on");
  const struct {
    int type;
    const wchar_t* tile;
  } cases[] = {{2, L"SurveyManaging - Parcel"}, {5, L"SurveyManaging - StopAndGo"}};
  for (const auto& c : cases) {
    survey_->CreateSurveyAction(c.type);
    ASSERT_NE(OpenActionScreen(), nullptr);
    Advance(1100);
    ASSERT_NE(Tile(c.tile), nullptr) << c.type;
    EXPECT_TRUE(Tile(c.tile)->IsGrayedOut()) << c.type;
    Model().redrawRequested = false;
    Click(Tile(c.tile));
    EXPECT_TRUE(Model().redrawRequested) << c.type;
    EXPECT_FALSE(SURVEY::IsSurveyStarted()) << c.type;
    EXPECT_FALSE(MessageShown()) << c.type;
  }
}

TEST_F(ActionScreenTest, ARefreshComesAfterMoreThanASecondOrAtOnceWhenTheModelAsks) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  // The fresh model asks for a redraw: the first step makes it; the period runs from the opening.
  const int opened = screen->GetRefreshCount();
  Advance(100);
  EXPECT_EQ(screen->GetRefreshCount(), opened + 1);
  EXPECT_FALSE(Model().redrawRequested);
  const int first = screen->GetRefreshCount();
  Advance(900);
  EXPECT_EQ(screen->GetRefreshCount(), first) << "exactly one second is not more than one";
  Advance(100);
  EXPECT_EQ(screen->GetRefreshCount(), first + 1);
  Model().redrawRequested = true;
  Advance(100);
  EXPECT_EQ(screen->GetRefreshCount(), first + 2);
  EXPECT_FALSE(Model().redrawRequested);

  // A change of the settings shows at the next refresh.
  Set("Stng/Gnss/Duration/Duration_Type", L"Timed");
  Advance(1100);
  EXPECT_EQ(Tile(L"Manual Timer"), nullptr);
  ASSERT_NE(Tile(L"Timed Timer"), nullptr);
  EXPECT_EQ(Tile(L"Timed Timer")->GetRelXPos(), 4);
}

// The survey manager's events come on the GUI thread: a start or a stop brings the screen's
// children up to date at once, and no event asks the animation step for a refresh of its own.
TEST_F(ActionScreenTest, SurveyEventsRefreshTheChildrenAtOnceAndKeepTheModelsFlags) {
  struct Probe : CGUIObject, IRefreshable {
    explicit Probe(CGUICompositeObject* parent) : CGUIObject(parent, 0, 0, 1, 1, NO_HANDLE) {}
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
  };
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  Advance(100);
  auto* probe = new Probe(screen);
  Model().SetResultName(L"Parcel 1");
  Model().mapResetRequested = false;
  survey_->StartSurvey();
  EXPECT_EQ(probe->refreshes, 1);
  EXPECT_TRUE(Model().mapResetRequested);
  survey_->StopSurvey();
  EXPECT_EQ(probe->refreshes, 2);
  EXPECT_FALSE(Model().redrawRequested);
  survey_->ClearSurvey();
  EXPECT_EQ(Model().GetResultName(), L"");
  EXPECT_FALSE(Model().redrawRequested) << "a cleared survey shows at the next periodic refresh";
}

// The manager's current model is the screen's while it is shown, also when it comes back from
// the cache after another screen.
TEST_F(ActionScreenTest, TheScreensModelIsTheManagersWhileItIsShown) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), &Model());
  ASSERT_TRUE(kOtherScreenRegistered);
  manager_->SwitchToScreen(kOtherScreen, nullptr, 0);
  RunUntilIdle();
  EXPECT_NE(manager_->GetCurrentModel(), &Model());
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), &Model());
}

// Opening without a survey asks the map panel for a refresh, which it makes and clears; the
// alternate layout of the info tiles ends; a command's overlay request is not the opening's.
TEST_F(ActionScreenTest, OpeningRefreshesTheMapPanelAndEndsTheAlternateLayout) {
  Model().alternateLayout = true;
  Model().overlayActive = true;
  ASSERT_NE(OpenActionScreen(), nullptr);
  Advance(1100);
  EXPECT_FALSE(Model().mapRefreshRequested) << "made and cleared by the map panel";
  EXPECT_FALSE(Model().alternateLayout);
  EXPECT_TRUE(Model().overlayActive);
}

TEST_F(ActionScreenTest, TheMasterSwitchDestroysEveryTileAndBringsThemBackWithNewCommands) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  const std::set<std::wstring> before = Names(*screen);
  Set("Stng/ActionScreen/Test/controls_visibility", L"off");
  Model().redrawRequested = true;
  Advance(100);
  EXPECT_TRUE(screen->GetRegistry().GetControls().empty());
  EXPECT_EQ(screen->FindControl(L"Antenna"), nullptr);
  Set("Stng/ActionScreen/Test/controls_visibility", L"on");
  Model().redrawRequested = true;
  Advance(100);
  EXPECT_EQ(Names(*screen), before);
  EXPECT_TRUE(Tile(L"Antenna")->GetCommand());
  EXPECT_EQ(screen->FindControl(L"Antenna"), Tile(L"Antenna"));
}

TEST_F(ActionScreenTest, HalvingFromTenStopsAboveTheMinimumAndDoublingBelowTheMaximum) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  Set(CKP4ActionScreen::kScaleSetting, L"10");
  for (int press = 0; press < 13; ++press) screen->HalveScale();
  EXPECT_EQ(Settings::GetValueTextById(CKP4ActionScreen::kScaleSetting), L"0.00122070312");
  Model().scaleChanged = false;
  screen->HalveScale();
  EXPECT_EQ(Settings::GetValueTextById(CKP4ActionScreen::kScaleSetting), L"0.00122070312") << "the 14th is refused";
  EXPECT_FALSE(Model().scaleChanged);

  const struct {
    const wchar_t* from;
    const wchar_t* to;
  } doubling[] = {{L"24999998", L"49999996"}, {L"25000000", L"25000000"}, {L"30000000", L"30000000"}};
  for (const auto& step : doubling) {
    Set(CKP4ActionScreen::kScaleSetting, step.from);
    screen->DoubleScale();
    EXPECT_EQ(Settings::GetValueTextById(CKP4ActionScreen::kScaleSetting), step.to) << Util::WideToUtf8(step.from);
  }
  // The bottom line's left button doubles, the right one halves.
  Set(CKP4ActionScreen::kScaleSetting, L"10");
  screen->GetBottomLineButtons().left.command->Do();
  EXPECT_EQ(Settings::GetValueTextById(CKP4ActionScreen::kScaleSetting), L"20");
  screen->GetBottomLineButtons().right.command->Do();
  EXPECT_EQ(Settings::GetValueTextById(CKP4ActionScreen::kScaleSetting), L"10");
}

TEST_F(ActionScreenTest, TheCentrePanelReplacesTheMapAndItsBackTileClosesIt) {
  CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  Tap(Tile(L"Map"));
  Advance(100);
  EXPECT_EQ(Tile(L"Map"), nullptr);
  int centre = 0;
  for (const auto& entry : screen->GetRegistry().GetControls()) centre += entry.first.rfind(L"Center Controls", 0) == 0;
  EXPECT_EQ(centre, 9);
  Tap(Tile(L"Center Controls - Back"));
  Advance(100);
  EXPECT_NE(Tile(L"Map"), nullptr);
  EXPECT_EQ(Tile(L"Center Controls - Back"), nullptr);
  EXPECT_EQ(Model().GetFocusRequest(), L"") << "the map took the focus";
}

// With the navigation policy that never moves ("Dummy"), an arrow on this screen still reaches
// the nearest tile, since the tiles stand where their kinds put them rather than in a grid; on
// other screens the policy alone decides.
TEST_F(ActionScreenTest, WithThePolicyThatNeverMovesAnArrowStillReachesTheNearestTile) {
  window_->SetNavigationMode(CKP4Window::NavigationModeOf("Dummy"));
  ASSERT_NE(OpenActionScreen(), nullptr);
  ASSERT_TRUE(Tile(L"Antenna")->FocusFirst());
  EXPECT_TRUE(CGUIFocus::MoveFocus(window_->GetParent(), DIR_RIGHT));
  EXPECT_TRUE(Tile(L"Map")->ContainsFocus());

  ASSERT_TRUE(kOtherScreenRegistered);
  manager_->SwitchToScreen(kOtherScreen, nullptr, 0);
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), kOtherScreen);
  EXPECT_FALSE(window_->GetSpatialNavigation());
}

// Outside a fixed base the reference step has nothing to send: it is disarmed and says nothing
// (only a position the receiver refuses is told).
TEST_F(ActionScreenTest, TheReferenceStepOutsideAFixedBaseEndsSilently) {
  std::vector<std::wstring> reports;
  ActionScreen::ReferenceStepPorts ports;
  ports.report = [&](const std::wstring& message) { reports.push_back(message); };
  ActionScreen::SetReferenceStepPorts(ports);
  survey_->GetSurveyDelay().ArmReferenceStep(0.0f);
  delaySeconds_ += 1;
  ActionScreen::CheckStartDelay();
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(survey_->GetSurveyDelay().IsArmed());
  ActionScreen::CheckStartDelay();
  EXPECT_TRUE(reports.empty());
  ActionScreen::InstallReferenceStepPorts();
}

TEST(ActionScreenTexts, AntennaHeightsKeepTheirSignAndOverflowIsMarked) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double metres;
    const wchar_t* shown;
  } cases[] = {{1.5, L"1.500"},   {1.23456, L"1.235"}, {0.0004, L"0.000"},   {-1.5, L"-1.500"}, {99.9994, L"99.999"},
               {99.9996, L"--"},  {150, L"--"},        {-150, L"---"},       {nan, L"N/A"},     {-0.0004, L"0.000"}};
  for (const auto& c : cases) EXPECT_EQ(ActionScreen::FormatAntennaHeight(c.metres), c.shown) << c.metres;
}

TEST(ActionScreenTexts, SolutionNames) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{0, "Fixed"}, {1, "Float"}, {2, "Std Aln"}, {3, "Std Aln"}, {-1, "Std Aln"}};
  for (const auto& c : cases) EXPECT_EQ(ActionScreen::GetRtkSolutionName(c.kind).ToWide(), Util::Utf8ToWide(c.name));
  EXPECT_EQ(ActionScreen::SolutionTypeWord(4), L"RTK Fixed");
  EXPECT_EQ(ActionScreen::SolutionTypeWord(5), L"");
}

TEST_F(ActionScreenTest, TheAntennaTileShowsMaskHeightAndHold) {
  Set("Stng/Antenna/measured_height", L"1.5");
  Set("Stng/Gnss/MountingMethod/Placement", L"OnTripod");
  Set("Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"on");
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(Property(L"Antenna", "Height"), "1.500");
  EXPECT_EQ(Property(L"Antenna", "HoldType"), "OnTripod_Auto");
  EXPECT_EQ(Property(L"Antenna", "EvaluationMask"), Util::WideToUtf8(Settings::GetValueTextById("Stng/Gnss/elevation_mask")) + "\u00B0");
}

// The "+" of a vertically measured height with an offset stands while the survey adds the
// offset: its receiver reports the internal antenna (as it does before the board has said which
// input it uses), whatever the tile's own antenna source says.
TEST_F(ActionScreenTest, TheHeightOffsetMarkFollowsTheSurveysInternalAntenna) {
  class Receiver : public SURVEY::IReceiverAccess {
   public:
    void RegisterEpochListener(WQRM::IEpochListener*) override {}
    void UnregisterEpochListener(WQRM::IEpochListener*) override {}
    int GetAntennaInput() override { return input; }
    double GetEpochIntervalSeconds() override { return 1.0; }
    std::string GetInternalAntennaName() override { return ""; }
    bool ReadParameter(const std::string&, std::string&, int) override { return false; }
    int input = 1;
  } receiver;
  InstallSurvey(&receiver);
  Set("Stng/Antenna/measured_height", L"1.5");
  Set("Stng/Antenna/Orientation", L"Vertical");
  SCREEN_MODEL::ActionScreenSources sources;
  sources.antennaInput = [] { return 0; };
  SCREEN_MODEL::SetActionScreenSources(sources);
  ASSERT_NE(OpenActionScreen(), nullptr);
  const struct {
    int input;
    const wchar_t* orientation;
    const char* offset;
    const char* shown;
  } cases[] = {{1, L"Vertical", "0.1", "1.500+"}, {2, L"Vertical", "0.1", "1.500"}, {1, L"Vertical", "0", "1.500"},
               {1, L"Vertical", "-0.1", "1.500"}, {1, L"Slant", "0.1", "1.500"}};
  for (const auto& c : cases) {
    receiver.input = c.input;
    Set("Stng/Antenna/Orientation", c.orientation);
    Set("Stng/Antenna/measured_height_offset", Util::Utf8ToWide(c.offset));
    Tile(L"Antenna")->Update();
    EXPECT_EQ(Property(L"Antenna", "Height"), c.shown) << c.input << " " << c.offset;
    EXPECT_EQ(c.shown[5] == '+', SURVEY::GetAntennaHeight() > 1.5) << "the mark is the survey's offset";
  }
  SCREEN_MODEL::SetActionScreenSources({});
  InstallSurvey(nullptr);
}

// A button reads each of a button command's four images through its record, so a command that
// computes the record is shown with the images it computes.
TEST(ActionScreenCommandsTest, TheFourImagesComeFromTheImageRecord) {
  class Computed : public Commands::ActionScreenCommands::BaseBtnCommand {
   public:
    Images GetImages() const override { return {11, 12, 13, 14}; }
    void Execute() override {}
  } command;
  Commands::BasicCommand& shown = command;
  EXPECT_EQ(shown.GetImage(), 11);
  EXPECT_EQ(shown.GetImage2(), 12);
  EXPECT_EQ(shown.GetImage3(), 13);
  EXPECT_EQ(shown.GetImage4(), 14);
}

}  // namespace
}  // namespace ActionScreenTest
