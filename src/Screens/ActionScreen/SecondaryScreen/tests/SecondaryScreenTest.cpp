// Screen 354 over the real settings model and survey manager with the fake camera: the point
// survey's nine cells, their keys and separators; a stake-out cycling its views 0, 1, 2, 0 with
// the camera's mode, sensor and running state as they were before the camera view; the keys the
// camera view keeps; and the empty polyline layout whose keys do nothing.

#include <gtest/gtest.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SurveyCommands/SurveyManagerControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Devices/Camera/WQCamera.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/Events/CGUIEvent.h"
#include "GuiKit/Events/CGUIEventDispatcher.h"
#include "MapControl/Control/LayerIconButton.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "ScreenModel/SurveyLinks/SurveyScreenLinks.h"
#include "Screens/ActionScreen/SecondaryScreen/SecondaryScreenCommands.h"
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionScreenNt.h"
#include "Screens/ActionScreen/SecondaryScreen/VisualStakeOutTarget.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyScreenHooks.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Text/TextConversion.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

namespace {

// The text a cell shows, read from its control (empty for a button or past the cells).
std::wstring CellText(const ActionScreen::SimpleActionGrid& grid, int cell) {
  const std::vector<CGUIObject*>& controls = grid.GetControls();
  if (cell < 0 || cell >= grid.GetCellCount() || static_cast<std::size_t>(cell) >= controls.size()) return L"";
  const auto* label = dynamic_cast<const CKP4LabelControl*>(controls[static_cast<std::size_t>(cell)]);
  return label ? label->GetLabel()->GetText().ToWide() : L"";
}

using ActionScreen::SimpleActionGrid;
using ActionScreen::SimpleActionScreenNt;

CoordPoint Wgs84Point(double latitude, double longitude, double height);

class SecondaryScreenTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    ASSERT_TRUE(ActionScreen::SecondaryScreenRegistered());
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
    survey_ = std::make_unique<SURVEY::SurveyManager>(SURVEY::SurveyManager::Parts{});
    Model().SetStakeOutMode(0);
  }
  void TearDown() override {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    SettingsWorldTest::TearDown();
    survey_.reset();
    CameraViews::SetCameraFinder(nullptr);
    camera_.reset();
  }
  SimpleActionScreenNt* Open(int surveyType) {
    survey_->CreateSurveyAction(surveyType);
    manager_->SwitchToScreen(SimpleActionScreenNt::kScreenId, nullptr, 0);
    RunUntilIdle();
    return dynamic_cast<SimpleActionScreenNt*>(Current());
  }
  void Key(SimpleActionScreenNt& screen, int key) {
    EXPECT_TRUE(screen.OnKeyDown(key)) << key;
    RunUntilIdle();
  }
  static SCREEN_MODEL::SimpleActionModelNt& Model() {
    return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::SimpleActionModelNt>(GetScreenModelPool());
  }
  int StakeOutMode() const { return Model().GetStakeOutMode(); }

  std::unique_ptr<WQCamera> camera_;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
};

TEST_F(SecondaryScreenTest, APointSurveyShowsNineCellsWithTheirKeysAndFourSeparators) {
  SimpleActionScreenNt* screen = Open(1);
  ASSERT_NE(screen, nullptr);
  SimpleActionGrid& grid = screen->GetGrid();
  ASSERT_EQ(grid.GetControls().size(), 9u);
  struct Binding {
    int key;
    bool bound;
  };
  for (const Binding& b : {Binding{1, true}, Binding{12, true}, Binding{23, true}, Binding{22, false},
                           Binding{4, true}, Binding{21, false}})
    EXPECT_EQ(grid.IsBound(b.key), b.bound) << b.key;
  // Stop cannot run without a started survey: its key is taken and nothing is posted.
  EXPECT_TRUE(grid.HandleKey(12));
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
  screen->DoAnimate(1);
  EXPECT_EQ(CellText(grid, 4), L"0") << "no epochs yet";
  EXPECT_EQ(CellText(grid, 3), L"--\n--") << "no receiver: both accuracies missing";

  gfx_->ClearCalls();
  screen->DoDraw();
  int wide = 0;
  for (const std::string& call : gfx_->GetCalls()) wide += call == "SetLineWidth 3" ? 1 : 0;
  EXPECT_EQ(wide, 4);
}

// The screen names its model to the manager, holds the focus on its sink, stands its rows the
// style's gap apart, shows what a command changed at the refresh the command asks for, and gives
// the status bar to the switch that leaves it.
TEST_F(SecondaryScreenTest, TheScreenHoldsItsModelAndFocusAndRefreshesItsCellsWithItself) {
  auto* bar = new CGUICompositeObject(window_, 0, 0, 800, 56);
  window_->SetStatusBar(bar);
  SimpleActionScreenNt* screen = Open(8);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), &Model());
  ASSERT_NE(screen->GetFocusSink(), nullptr);
  EXPECT_NE(screen->GetFocusSink()->GetID(), NO_HANDLE);
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), screen->GetFocusSink());
  const auto& cells = screen->GetGrid().GetControls();
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_FLOAT_EQ(cells[3]->GetAbsRect().y1 - cells[0]->GetAbsRect().y2,
                  screen->GetStyle()->Root().GetControlTemplates().GetLayout().GetVerticalGap());
  // Each cell pushed its column's width and left it: the last cell's stands on the builder.
  EXPECT_FLOAT_EQ(screen->GetBuilder().GetColumnWidth(),
                  screen->GetStyle()->Root().GetControlTemplates().GetLayout().GetButtonWidthQuarter());

  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(survey_->GetCurrentAction());
  ASSERT_NE(line, nullptr);
  line->SetStartPoint(Wgs84Point(47.5, 19.0, 130));
  line->SetEndPoint(Wgs84Point(47.5 + 10 / 111181.0, 19.0, 130));
  line->AddCoordinate(Wgs84Point(47.5 + 4 / 111181.0, 19.0 + 3 / 75343.0, 130), SURVEY::kMeasuredCoordinate);
  CoordPoint projection;
  line->ComputeProjection(projection);
  ASSERT_EQ(CellText(screen->GetGrid(), 4), L"");
  static_cast<IRefreshable*>(screen)->Refresh();
  EXPECT_EQ(CellText(screen->GetGrid(), 4), L"4.00 m");

  EXPECT_TRUE(bar->IsInvisible());
  // Leaving only deactivates the model: the switch itself gives the next screen its bars.
  screen->OnDeactivate();
  EXPECT_TRUE(bar->IsInvisible()) << "the screen's leaving does not show the bar";
  screen->OnActivate();
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  EXPECT_FALSE(bar->IsInvisible()) << "the screen after this one has its status bar";
}

// The smallest board the start check asks: connected or not.
class Board : public SURVEY::IDeviceFacade {
 public:
  int GetConnectionState() override { return connected ? 2 : 0; }
  bool IsStorageAvailable() override { return true; }
  void PlaySound(const std::wstring&) override {}
  bool connected = false;
};

// A finger on the control's centre, through the kit's dispatch as the program's input gets it.
void Click(CGUIObject& window, CGUIObject& control) {
  const int x = static_cast<int>(control.GetAbsXPos() + control.GetWidth() / 2);
  const int y = static_cast<int>(control.GetAbsYPos() + control.GetHeight() / 2);
  CGUIEventDispatcher dispatcher(window);
  dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONDOWN, 0, x, y, true, false));
  dispatcher.Dispatch(CGUIMouseEvent(ET_LBUTTONUP, 0, x, y, false, false));
}

// Right after start-up the board has not answered: Start is greyed, and a tap on the greyed
// button runs nothing and says nothing; its key is swallowed. Start's look and font: the large
// font while it can run, the template's own while greyed.
TEST_F(SecondaryScreenTest, AGreyedStartDoesNothingOnATapAndKeepsItsGreyedFont) {
  Board board;
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  environment.device = &board;
  SURVEY::SetSurveyEnvironment(environment);
  SimpleActionScreenNt* screen = Open(1);
  ASSERT_NE(screen, nullptr);
  auto* start = dynamic_cast<CKP4ButtonControl*>(screen->GetGrid().GetControls().at(2));
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->GetCaption().ToWide(), L"Start");
  EXPECT_TRUE(start->IsGrayedOut());
  EXPECT_EQ(start->GetNormalTextStyle().GetFont(), 84);
  EXPECT_EQ(start->GetActiveTextStyle().GetFont(), 84);
  const StylesGen::IControlTemplates& templates = screen->GetBuilder().GetControlTemplates();
  CKP4ButtonControl plain(nullptr, 10, 10, templates, &templates.GetButtonWithCenteredLabel().Storage(), NO_HANDLE);
  EXPECT_NE(plain.GetDisabledTextStyle().GetFont(), 84);
  EXPECT_EQ(start->GetDisabledTextStyle().GetFont(), plain.GetDisabledTextStyle().GetFont())
      << "the greyed look keeps its template's font";

  Click(*window_, *start);
  RunUntilIdle();
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  Key(*screen, 1);
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(SURVEY::IsSurveyStarted());

  environment.device = nullptr;
  SURVEY::SetSurveyEnvironment(environment);
}

// The input window's side of the survey commands: counts the discards of pending input.
class Screens : public Commands::SurveyCommands::ISurveyScreens {
 public:
  void RequestSpectrumAnalysis() override {}
  void DiscardPendingInput() override { ++discards; }
  void PreparePointList(const std::wstring&, int, const std::wstring&, Commands::SurveyCommands::PointChoice) override {}
  void PrepareStakeLineChoice() override {}
  int discards = 0;
};

// With lift-and-tilt on, this screen's Start arms the tilt starter as the action screen's does
// (the tilt then starts the point), and Stop disarms it; neither starts the start's delay, and
// each drops the input that came while it ran.
TEST_F(SecondaryScreenTest, StartAndStopArmAndDisarmTheTiltStarter) {
  Settings::SetValueTextById("Stng/Gnss/MountingMethod/AutoStartStopByTilt", L"on", Settings::kStoreAndMap);
  // The tilt itself is the starter's business; here it only has to be armed and disarmed.
  class Starter : public SURVEY::IAutoStarter {
   public:
    bool IsArmed() const override { return armed; }
    void Hold() override {}
    void Arm() override { armed = true; }
    void Disarm() override { armed = false; }
    bool armed = false;
  };
  auto owned = std::make_unique<Starter>();
  Starter& starter = *owned;
  SURVEY::SurveyManager::Parts parts;
  parts.autoStarter = std::move(owned);
  survey_.reset();
  survey_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
  Board board;
  board.connected = true;
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  environment.device = &board;
  SURVEY::SetSurveyEnvironment(environment);
  Commands::SurveyCommands::SurveyManagerControl control;
  Screens screens;
  const Commands::SurveyCommands::SurveyCommandEnvironment before = Commands::SurveyCommands::GetSurveyCommandEnvironment();
  Commands::SurveyCommands::SetSurveyCommandEnvironment({&control, &screens});
  // Put back before the board and the control go, whichever check ends the test.
  struct Restore {
    Commands::SurveyCommands::SurveyCommandEnvironment commands;
    SURVEY::SurveyEnvironment survey;
    ~Restore() {
      Commands::SurveyCommands::SetSurveyCommandEnvironment(commands);
      survey.device = nullptr;
      SURVEY::SetSurveyEnvironment(survey);
    }
  } restore{before, environment};

  SimpleActionScreenNt* screen = Open(1);
  ASSERT_NE(screen, nullptr);
  auto* start = dynamic_cast<CKP4ButtonControl*>(screen->GetGrid().GetControls().at(2));
  auto* stop = dynamic_cast<CKP4ButtonControl*>(screen->GetGrid().GetControls().at(5));
  ASSERT_TRUE(start != nullptr && stop != nullptr);
  ASSERT_FALSE(start->IsGrayedOut());
  Click(*window_, *start);
  RunUntilIdle();
  EXPECT_TRUE(starter.armed);
  EXPECT_FALSE(survey_->GetSurveyDelay().IsArmed());
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(screens.discards, 1);

  screen->DoAnimate(1);
  ASSERT_FALSE(stop->IsGrayedOut()) << "an armed starter can be stopped";
  Click(*window_, *stop);
  RunUntilIdle();
  EXPECT_FALSE(starter.armed);
  EXPECT_FALSE(SURVEY::IsSurveyStarted());
  EXPECT_EQ(screens.discards, 2);
}

ModelStorage* TestModels() {
  static ModelStorage models(nullptr);
  return &models;
}

// Start's screen check reads the layer system's flags that the action screen keeps. Opened
// without the action screen, the secondary screen checks them itself: flags the action screen
// left "convertible" while the survey layer now has no known system (here: no coordinate systems
// at all) do not offer Start once the receiver has a position.
TEST_F(SecondaryScreenTest, StartFollowsTheSurveyLayersSystemAsItIsNowNotAsTheActionScreenSawIt) {
  class Positioned : public SURVEY::IReceiverAccess {
   public:
    void RegisterEpochListener(WQRM::IEpochListener*) override {}
    void UnregisterEpochListener(WQRM::IEpochListener*) override {}
    int GetAntennaInput() override { return 1; }
    double GetEpochIntervalSeconds() override { return 1.0; }
    std::string GetInternalAntennaName() override { return ""; }
    bool ReadParameter(const std::string&, std::string&, int) override { return false; }
    bool GetLastSolution(SURVEY::LastSolution& out) override {
      out.hasPosition = true;
      out.latitude = 47.5, out.longitude = 19.0, out.height = 130.0;
      return true;
    }
  } receiver;
  Board board;
  board.connected = true;
  SURVEY::SurveyEnvironment environment = SURVEY::GetSurveyEnvironment();
  environment.device = &board;
  SURVEY::IReceiverAccess* const before = environment.receiver;
  environment.receiver = &receiver;
  SURVEY::SetSurveyEnvironment(environment);
  InstallModelStorages(&TestModels, nullptr);
  SCREEN_MODEL::InstallSurveyScreenLinks(*TestModels());
  auto* action = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::CActionScreenModel>(*TestModels());
  action->noTransformationModel = false;
  action->positionNotConvertible = false;

  SimpleActionScreenNt* screen = Open(1);
  ASSERT_NE(screen, nullptr);
  auto* start = dynamic_cast<CKP4ButtonControl*>(screen->GetGrid().GetControls().at(2));
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->IsGrayedOut()) << "the layer's system is not known now";
  EXPECT_TRUE(action->noTransformationModel.load());

  SCREEN_MODEL::RemoveSurveyScreenLinks();
  InstallModelStorages(nullptr, nullptr);
  environment.device = nullptr;
  environment.receiver = before;
  SURVEY::SetSurveyEnvironment(environment);
}

TEST_F(SecondaryScreenTest, AStakeOutCyclesItsViewsAndLeavesTheCameraAsItFoundIt) {
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->SelectSensor(1));
  const CameraModeRequest before = camera_->GetMode();
  ASSERT_FALSE(camera_->IsRunning());
  SimpleActionScreenNt* screen = Open(7);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(CellText(screen->GetGrid(), 0), L"N");
  screen->DoAnimate(1);
  EXPECT_EQ(CellText(screen->GetGrid(), 1), L"") << "no target chosen yet";

  Key(*screen, 4);
  EXPECT_EQ(StakeOutMode(), 1);
  EXPECT_EQ(CellText(screen->GetGrid(), 0), L"CTT");
  // No target yet, a position come: the offset to the unset target would read as standing on it,
  // so the direction, the distance and U stay empty.
  auto* stake = dynamic_cast<SURVEY::CStakePoint*>(survey_->GetCurrentAction());
  ASSERT_NE(stake, nullptr);
  stake->AddCoordinate(Wgs84Point(47.5, 19.0, 130), SURVEY::kMeasuredCoordinate);
  screen->DoAnimate(1);
  for (int cell : {1, 4, 7}) EXPECT_EQ(CellText(screen->GetGrid(), cell), L"") << cell;
  // The camera view asks the device manager for its camera before it is switched on.
  int askedInView1 = 0;
  CameraViews::SetCameraFinder([this, &askedInView1] {
    if (StakeOutMode() == 1) ++askedInView1;
    return camera_.get();
  });
  Key(*screen, 4);
  CameraViews::SetCameraFinder([this] { return camera_.get(); });
  EXPECT_GE(askedInView1, 1);
  ASSERT_EQ(StakeOutMode(), 2);
  ASSERT_TRUE(screen->IsVisualView());
  ASSERT_NE(screen->GetVideo(), nullptr);
  ASSERT_NE(screen->GetPlot(), nullptr) << "the stake-out plot over the picture";
  EXPECT_TRUE(screen->GetPlot()->GetTargets().empty()) << "no target chosen";
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
  for (int key : {1, 12, 23}) EXPECT_TRUE(screen->OnKeyDown(key)) << "kept by the camera view: " << key;
  EXPECT_EQ(StakeOutMode(), 2);
  gfx_->ClearCalls();
  screen->DoDraw();
  for (const std::string& call : gfx_->GetCalls()) EXPECT_NE(call, "SetLineWidth 3") << "no separators";

  Key(*screen, 5);
  EXPECT_EQ(StakeOutMode(), 0);
  EXPECT_EQ(screen->GetVideo(), nullptr) << "the layout's camera view went with it";
  EXPECT_EQ(screen->GetPlot(), nullptr) << "and the plot over it";
  EXPECT_FALSE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetSensorIndex(), 1);
  EXPECT_EQ(camera_->GetMode().mode, before.mode);
  EXPECT_EQ(camera_->GetMode().zoom, before.zoom);
}

CoordPoint Wgs84Point(double latitude, double longitude, double height) {
  CoordPoint point;
  point.SetLatitude(latitude).SetLongitude(longitude).SetHeight(height);
  point.Keys = CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey);
  return point;
}

// Earth-centred X, Y, Z of the stake-out target; expected values from GeographicLib's
// `CartConvert -p 6`.
TEST(VisualStakeOutTargetTest, Wgs84PointsOnlyAndWithinAMillimetreOfGeographicLib) {
  struct Case {
    double latitude, longitude, height, x, y, z;
  };
  const Case cases[] = {
      {48.1, 11.5, 500, 4182105.121508, 850858.903402, 4724681.421027},
      {-33.9, -70.6, 2500, 1760961.537347, -5000521.320421, -3538639.710678},
  };
  for (const Case& c : cases) {
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(ActionScreen::StakeOutTargetEcef(Wgs84Point(c.latitude, c.longitude, c.height), x, y, z));
    EXPECT_NEAR(x, c.x, 1e-3);
    EXPECT_NEAR(y, c.y, 1e-3);
    EXPECT_NEAR(z, c.z, 1e-3);
  }
  double x = 7, y = 7, z = 7;
  CoordPoint local = Wgs84Point(48.1, 11.5, 500);
  local.Keys = CS::MakeHorizontalOnlyKey(CS::LocalSystemKey);
  EXPECT_FALSE(ActionScreen::StakeOutTargetEcef(local, x, y, z));
  EXPECT_FALSE(ActionScreen::StakeOutTargetEcef(Wgs84Point(NAN, 11.5, 500), x, y, z));
  EXPECT_FALSE(ActionScreen::StakeOutTargetEcef(Wgs84Point(0, 0, 0), x, y, z));
  EXPECT_EQ(x, 7) << "nothing set on a refusal";
}

TEST_F(SecondaryScreenTest, TheCameraViewPutsTheStakeOutTargetIntoThePlot) {
  SimpleActionScreenNt* screen = Open(7);
  ASSERT_NE(screen, nullptr);
  auto* stake = dynamic_cast<SURVEY::CSurveyStakeOut*>(survey_->GetCurrentAction());
  ASSERT_NE(stake, nullptr);
  stake->SetTarget(Wgs84Point(48.1, 11.5, 500));
  Key(*screen, 4);
  Key(*screen, 4);
  ASSERT_NE(screen->GetPlot(), nullptr);
  ASSERT_EQ(screen->GetPlot()->GetTargets().size(), 1u);
  const Yt::YVector3d origin = screen->GetPlot()->GetFrame().Origin();
  EXPECT_NEAR(origin.x, 4182105.121508, 1e-3);
  EXPECT_NEAR(origin.y, 850858.903402, 1e-3);
  EXPECT_NEAR(origin.z, 4724681.421027, 1e-3);
  screen->DoDraw();
  Key(*screen, 4);
  EXPECT_EQ(screen->GetPlot(), nullptr);
}

// Moving and Stationary switch the stop-and-go state and nothing else, whatever survey the state
// belongs to: never the survey's own start or stop.
TEST_F(SecondaryScreenTest, MovingAndStationarySwitchTheStopAndGoStateOnly) {
  struct Control : Commands::SurveyCommands::SurveyManagerControl {
    int GetSurveyType() override { return 1; }
    int GetStopAndGoState() override { return state; }
    void ChangeStopAndGoMode(int mode) override { changes.push_back(mode); }
    bool StopSurvey() override {
      ++stops;
      return true;
    }
    int state = 1;
    int stops = 0;
    std::vector<int> changes;
  } control;
  const Commands::SurveyCommands::SurveyCommandEnvironment before = Commands::SurveyCommands::GetSurveyCommandEnvironment();
  Commands::SurveyCommands::SetSurveyCommandEnvironment({&control, before.screens});
  Commands::MovingCommand().Execute();
  Commands::StationaryCommand().Execute();
  Commands::SurveyCommands::SetSurveyCommandEnvironment(before);
  EXPECT_EQ(control.changes, (std::vector<int>{2, 1}));
  EXPECT_EQ(control.stops, 0);
}

// A caption is translated when it is asked for: a command made before the language changed
// shows the new language.
TEST_F(SecondaryScreenTest, CaptionsAreTranslatedWhenAskedFor) {
  using LocalizationTest::Entry;
  Commands::StartSurvey start;
  Commands::ClearSurveyCommand clear;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Secondary Action Screen",
                                                                Entry("Start", "Los") + Entry("Clear", "Leeren"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  const std::wstring started = start.GetCaption().Text.ToWide(), cleared = clear.GetCaption().Text.ToWide();
  // The next test starts from a provider without a language.
  Localization::GetProviderHolder().Release();
  EXPECT_EQ(started, L"Los");
  EXPECT_EQ(cleared, L"Leeren");
}

// Each survey type's layout: its first cells, what the keys 22 and 23 are bound to, and the
// values shown before anything is measured.
TEST_F(SecondaryScreenTest, EverySurveyTypeHasItsLayoutAndKeys) {
  struct Case {
    int type;
    const wchar_t* cell0;  // after the first refresh
    const wchar_t* cell3;
    bool key22;
    const wchar_t* cell7;
  };
  const Case cases[] = {
      {2, L"1", L" ", true, L"--"},          // parcel: next point 1, an empty result, Clear on 22
      {11, L"1", L" ", true, L"--"},
      {4, L"", L"--\n--", false, L"--"},     // trajectory: no distance and no speed yet
      {5, L"0", L"--\n--", true, L"--"},     // stop-and-go: no points, Moving on 22
      {10, L"", L"--\n--", false, L"--"},    // fixed base: no delay running
      {8, L"DTL", L"DAL", false, L""},        // stake line: U's value cell stays empty
  };
  for (const Case& c : cases) {
    SimpleActionScreenNt* screen = Open(c.type);
    ASSERT_NE(screen, nullptr) << c.type;
    SimpleActionGrid& grid = screen->GetGrid();
    ASSERT_EQ(grid.GetControls().size(), 9u) << c.type;
    screen->DoAnimate(1);
    EXPECT_EQ(CellText(grid, 0), c.cell0) << c.type;
    EXPECT_EQ(CellText(grid, 3), c.cell3) << c.type;
    EXPECT_EQ(CellText(grid, 7), c.cell7) << c.type;
    EXPECT_EQ(grid.IsBound(22), c.key22) << c.type;
    EXPECT_TRUE(grid.IsBound(23)) << c.type;
    EXPECT_TRUE(grid.IsBound(12)) << c.type;
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
}

// Stop-and-go's Moving and Stationary stand as the map's icon buttons: each shows its command's
// icon and is greyed while no survey runs to switch.
TEST_F(SecondaryScreenTest, StopAndGoSwitchesAreIconButtonsOfTheirCommands) {
  SimpleActionScreenNt* screen = Open(5);
  ASSERT_NE(screen, nullptr);
  const struct {
    std::size_t cell;
    int image;
  } cases[] = {{6, Commands::MovingCommand().GetImage()}, {8, Commands::StationaryCommand().GetImage()}};
  for (const auto& c : cases) {
    auto* button = dynamic_cast<MapControl::LayerIconButton*>(screen->GetGrid().GetControls().at(c.cell));
    ASSERT_NE(button, nullptr) << c.cell;
    EXPECT_NE(c.image, 0) << c.cell;
    EXPECT_EQ(button->GetImage(0), c.image) << c.cell;
    EXPECT_TRUE(button->IsDisabled()) << c.cell;
  }
}

// The offsets from the line and along it show once the line's stake point is known; this screen
// reads it and computes none (the action screen's map and stake-line tile do): both ends and a
// position are not enough by themselves.
TEST_F(SecondaryScreenTest, TheStakeLineShowsItsOffsetsOnceTheLinesStakePointIsKnown) {
  SimpleActionScreenNt* screen = Open(8);
  ASSERT_NE(screen, nullptr);
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(survey_->GetCurrentAction());
  ASSERT_NE(line, nullptr);
  // Metres north and east of 47.5 N, 19 E (a degree there: 111 181 m north, 75 343 m east).
  const auto onPlane = [](double north, double east) {
    return Wgs84Point(47.5 + north / 111181.0, 19.0 + east / 75343.0, 130);
  };
  SimpleActionGrid& grid = screen->GetGrid();
  line->SetStartPoint(onPlane(0, 0));
  line->AddCoordinate(onPlane(4, 3), SURVEY::kMeasuredCoordinate);
  screen->DoAnimate(1);
  EXPECT_EQ(CellText(grid, 1), L"") << "no end yet";
  line->SetEndPoint(onPlane(10, 0));
  screen->DoAnimate(1);
  EXPECT_FALSE(line->IsProjectionValid()) << "the screen computes no stake point";
  EXPECT_EQ(CellText(grid, 1), L"");
  CoordPoint projection;
  line->ComputeProjection(projection);
  screen->DoAnimate(1);
  EXPECT_EQ(CellText(grid, 1), L"-3.00 m") << "right of the line";
  EXPECT_EQ(CellText(grid, 4), L"4.00 m") << "along the line";
}

// The trajectory's values stand in FNT_48_BOLD while they fit their cell and a size smaller once a
// line is wider ("0.00 km/h" ran 3 px past both sides of its cell, over the separator): here a
// font whose "--" alone is wider than the cell, then one in which it fits.
TEST_F(SecondaryScreenTest, TheTrajectoryValuesTakeASmallerFontOnlyWhenALineIsWiderThanTheCell) {
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
  for (int font : {80, 82}) CFntWrap::GetInstance()->LoadFont(static_cast<FontResource_t>(font), "f.ttf", 800, 0);
  SimpleActionScreenNt* screen = Open(4);
  ASSERT_NE(screen, nullptr);
  screen->DoAnimate(1);
  auto* values = dynamic_cast<CKP4LabelControl*>(screen->GetGrid().GetControls().at(3));
  ASSERT_NE(values, nullptr);
  ASSERT_EQ(values->GetLabel()->GetText().ToWide(), L"--\n--");
  EXPECT_EQ(values->GetStoredTextStyle().GetFont(), 80);
  CFntWrap::GetInstance()->LoadFont(static_cast<FontResource_t>(82), "f.ttf", 20, 0);
  screen->DoAnimate(1);
  EXPECT_EQ(values->GetStoredTextStyle().GetFont(), 82);
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  CFntWrap::DeleteInstance();
}

TEST_F(SecondaryScreenTest, APolylineSurveyShowsNothingAndItsKeysDoNothing) {
  SimpleActionScreenNt* screen = Open(3);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetGrid().GetControls().empty());
  EXPECT_TRUE(screen->GetGrid().HandleKey(4));
  RunUntilIdle();
  EXPECT_EQ(StakeOutMode(), 0);
  EXPECT_FALSE(screen->GetGrid().HandleKey(21)) << "the action-screen key goes on to the application";
}

}  // namespace
