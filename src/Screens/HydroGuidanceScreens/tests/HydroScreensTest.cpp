// The hydro guidance screens in the main window over the real settings model (catalogue and
// "KP4Settings.ini" in a temporary data folder) and the program-wide hydro state.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "Guidance/EngineParameters.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Enumerations/StyleEnumerations.h"
#include "Guidance/CappedLog.h"
#include "Guidance/Hydro/FixRecords.h"
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/HydroGuidanceScreens/CKP4HGActionScreen.h"
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanel.h"
#include "Screens/HydroGuidanceScreens/CKP4HGControlPanelLeft.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceColorScreens.h"
#include "Screens/HydroGuidanceScreens/CKP4HGColorSettings1Screen.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroColours.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Screens/HydroGuidanceScreens/HydroSettingsScreens.h"
#include "Screens/HydroGuidanceScreens/HydroTaskScreens.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/OpenGL/TrackPointRing.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A screen registered by these tests alone. They start on it, and some return to it so that the
// next visit to the guidance screen activates it again.
constexpr int kHomeId = 1000;

// An empty screen that inherits the base constructors, which is all CreateScreen needs to build
// it.
class HomeStandIn : public CKP4BaseScreen {
 public:
  using CKP4BaseScreen::CKP4BaseScreen;
};

// Gives each test its own data folder and settings model, then starts the screen world on a home
// screen. The hydro session, the simulator switch and the point spacing are global and survive the
// fixture, so SetUp resets part of them and tests undo the rest themselves.
class HydroScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/yq-hydro-screens-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    fs::create_directories(root_ + "/device/Mounted Volume");
    fs::create_directories(root_ + "/data/Settings");
    // The folder roots and program paths are read again after the variables are set; otherwise the
    // settings model would start from the folders known before.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The settings model receives this handler as a plain pointer, so the handler is made first
    // and must live until the model is closed.
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    // The screen world starts after the settings model because the screens read their settings
    // from it.
    ScreenWorldTest::SetUp();
    RegisterScreen(kHomeId, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    settings_[ScreenManagerSettings::kActionType] = L"Guidance";
    Guidance::SetSimulatorOn(false);
    auto& session = HydroGuidanceScreens::HydroSession::Instance();
    // A name with a UTM zone, so the warning stays off unless a test puts another name here. The
    // name has to be in place before the guidance screen is shown.
    session.surveySystemName = [] { return std::wstring(L"WGS 84 / UTM zone 33N"); };
    session.State().task.Clear();
    session.State().taskName = L"Unnamed";
    manager_->SwitchToScreen(kHomeId, nullptr, 0);
    RunUntilIdle();
  }
  // Takes things down in reverse: first the screens that read the settings, then the model, then
  // the handler the model points to, and last the folder with the files.
  void TearDown() override {
    ScreenWorldTest::TearDown();
    HydroGuidanceScreens::HydroSession::Instance().surveySystemName = {};
    // The function returns a reference to a static switch, so a value left on would reach the
    // tests that follow.
    CKP4HGSettingsScreen::ForcedTestMode() = false;
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_DATA_DIR"}) ::unsetenv(name);
    // Run after the variables are removed, so that later tests do not keep paths into the folder
    // just deleted.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  // Switches the screen, lets the queue run dry and then waits for list screens to read their
  // rows, so the caller finds a finished screen.
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
    FinishWaiting();
  }
  // A list screen reads its rows behind its wait message: a few timer turns.
  void FinishWaiting() {
    // At most 50 turns of 100 ms, which is 5 seconds on the test clock and takes no real waiting.
    // A screen that is still busy then is left as it is, and the checks in the test have to
    // notice.
    for (int turn = 0; Current() && Current()->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      clock_.Advance(100);
      Step();
    }
  }
  // Takes ownership of the command: the raw pointer goes straight into a CGUICommandPtr, so
  // callers pass a new object and do not delete it.
  void Run(CGUICommand* command) {
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    RunUntilIdle();
    FinishWaiting();
  }
  // Null while another kind of screen is current, which is why the tests assert it before use.
  CKP4HGActionScreen* Hydro() { return dynamic_cast<CKP4HGActionScreen*>(Current()); }
  static HydroGuidance::GuidanceState& State() { return HydroGuidanceScreens::HydroSession::Instance().State(); }
  std::string Guidance() const { return root_ + "/data/Guidance"; }

  // Hides the member of the same name in ScreenWorldTest, the root object of the screen tree. Code
  // here that means the tree has to write ScreenWorldTest::root_.
  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

TEST_F(HydroScreensTest, EveryScreenBuiltHereIsRegisteredUnderItsTitle) {
  const std::pair<int, const wchar_t*> screens[] = {
      {127, L"Hydro Guidance"},
      {133, L"Color Settings"},
      {135, L"Debug Settings"},
      {142, L"Select Shape File to save Path"},
      {152, L"Select Task to Load"},
      {153, L"Select Task to Save"},
      {159, L"Save Path as New"},
      {160, L"Save Task as New"},
      {161, L"Guidance Behavior Settings"},
      {162, L"Vessel setup"},
      {163, L"Guidance Data Qual Settings"},
      {164, L"Guidance Heading Settings"},
      {165, L"Guidance Interface Settings"},
      {166, L"Guidance Settings"},
      {167, L"Task Options"}};
  for (const auto& [id, title] : screens) {
    // An assertion, so that the title is not asked for when the id is unknown.
    ASSERT_TRUE(KP4ScreensFactory::Instance()->IsRegistered(id)) << id;
    EXPECT_EQ(KP4ScreensFactory::Instance()->GetTitle(id).ToWide(), title) << id;
  }
}

TEST_F(HydroScreensTest, TheActionScreenOpensAsHydroGuidanceWithItsViewPublishedAndWithdrawn) {
  // Asking for screen 2 ends on 127, as the next line checks.
  Show(2);
  ASSERT_EQ(CurrentId(), 127);
  ASSERT_NE(Hydro(), nullptr);
  EXPECT_TRUE(Hydro()->ListenersActive());
  auto* environment = HydroGuidanceCommands::GetEnvironment();
  ASSERT_NE(environment, nullptr);
  // The commands reach the view through this pointer, so it has to be the current screen's own
  // field control.
  EXPECT_EQ(environment->view, &Hydro()->GetFieldControl());
  EXPECT_NE(environment->store, nullptr);
  EXPECT_EQ(L"Unnamed", State().taskName);
  EXPECT_FALSE(HydroGuidanceScreens::HydroSession::Instance().nonUtm);
  // Activated again without leaving: still one listener set.
  Hydro()->OnActivate();
  EXPECT_TRUE(Hydro()->ListenersActive());
  // The pointer stays usable after leaving because the screen moves to the cache and is not
  // deleted. Coming back must give the same object.
  CKP4HGActionScreen* cached = Hydro();
  Show(167);
  EXPECT_EQ(CurrentId(), 167);
  EXPECT_FALSE(cached->ListenersActive()) << "unsubscribed while the screen waits in the cache";
  Show(2);
  EXPECT_EQ(Hydro(), cached) << "taken from the cache";
  EXPECT_TRUE(Hydro()->ListenersActive()) << "subscribed again on its return";
  // The screen has to be left first: clearing the cache deletes a screen that waits there, and its
  // end withdraws the environment.
  Show(167);
  manager_->ClearScreenCache();
  RunUntilIdle();
  EXPECT_EQ(HydroGuidanceCommands::GetEnvironment(), nullptr) << "no command reaches a deleted view";
}

TEST_F(HydroScreensTest, TheTitleIsTheFieldNameAndActivationShowsTheTaskInTheStatusBar) {
  // Written before the screen is shown, because the title is taken from this setting.
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", L"North Basin", 0);
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  EXPECT_EQ(L"North Basin", Hydro()->GetTitle().ToWide());
  // The file screens start from the guidance folder, written as the device writes its paths.
  EXPECT_EQ(fs::path(root_ + "/data").wstring() + L"\\Guidance",
            Settings::GetValueTextById("Stng/HydroGuidance/Files/CurDir"));
  // Two names are in play: the screen's title is the field name, while the session's title carries
  // the task name.
  EXPECT_EQ(L"Unnamed", HydroGuidanceScreens::HydroSession::Instance().title) << "what the status bar was given";
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", L"", 0);
}

TEST_F(HydroScreensTest, SimulatorKeysOnlyWhileTheSimulatorRunsAndTheEventKeyPlacesAPoint) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  State().velocity = {};
  // Whether the base class makes use of the key is left open. What counts is that the velocity
  // stays zero, which the next line checks by itself.
  EXPECT_FALSE(Hydro()->OnKeyDown(CKP4HGActionScreen::kFasterKey) && State().velocity.x != 0);
  EXPECT_EQ(0.0f, State().velocity.x);
  Guidance::SetSimulatorOn(true);
  EXPECT_TRUE(Hydro()->OnKeyDown(CKP4HGActionScreen::kFasterKey));
  EXPECT_TRUE(Hydro()->OnKeyDown(CKP4HGActionScreen::kFasterKey));
  // Two presses add up to 1.0, so each adds 0.5. The length of the vector is compared because its
  // direction depends on the heading.
  EXPECT_NEAR(1.0f, std::hypot(State().velocity.x, State().velocity.y), 1e-5);
  Guidance::SetSimulatorOn(false);
  // The event key works with the simulator off, and the count is compared with the one before the
  // press because the number of points at the start does not matter.
  const std::size_t before = State().task.specialPoints.size();
  EXPECT_TRUE(Hydro()->OnKeyDown(CKP4HGActionScreen::kEventKey));
  ASSERT_EQ(before + 1, State().task.specialPoints.size());
  EXPECT_EQ(0u, State().task.specialPoints.back().name.rfind(L"Event Point ", 0));
  EXPECT_EQ(CurrentId(), 127) << "the action key never leaves the screen here";
}

// With the simulator off the arrow keys walk each button column on its own: left and right step
// to the previous and next button, round from the last to the first, up and down stay in it.
TEST_F(HydroScreensTest, ArrowKeysWalkEachButtonColumnAsAGrid) {
  Guidance::SetSimulatorOn(false);
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  // The two panels have different types, and the casts give the list one common base type to loop
  // over.
  for (const GuidancePanelBase* panel :
       {static_cast<const GuidancePanelBase*>(&Hydro()->GetControlPanelLeft()),
        static_cast<const GuidancePanelBase*>(&Hydro()->GetControlPanel())}) {
    const auto& buttons = panel->Buttons();
    // Start button, direction and expected button. With eight buttons, right from 7 wraps to 0 and
    // left from 0 wraps to 7, while up and down move by one within the column.
    const struct {
      int from;
      CGUIDirection_t direction;
      int to;
    } cases[] = {{0, DIR_RIGHT, 1}, {7, DIR_RIGHT, 0}, {0, DIR_LEFT, 7}, {3, DIR_LEFT, 2}, {3, DIR_DOWN, 4}, {4, DIR_UP, 3}};
    for (const auto& c : cases) {
      ASSERT_TRUE(buttons[static_cast<std::size_t>(c.from)]->RequestFocus());
      // MoveFocus searches from the root of the screen tree; the qualifier is needed because the
      // fixture's own root_ is a folder name.
      CGUIFocus::MoveFocus(ScreenWorldTest::root_.get(), c.direction);
      EXPECT_EQ(CGUIFocus::GetFocussedObject(), buttons[static_cast<std::size_t>(c.to)])
          << "from " << c.from << " towards " << c.direction;
    }
  }
}

TEST_F(HydroScreensTest, KeysGoToTheBaseHandlerWhileTheFocusIsOutsideTheScreen) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  const std::size_t before = State().task.specialPoints.size();
  CGUIFocus::SetFocussedObject(nullptr);
  // The result is not checked: the base handler may treat the key as it likes, as long as no point
  // is placed.
  Hydro()->OnKeyDown(CKP4HGActionScreen::kEventKey);
  EXPECT_EQ(before, State().task.specialPoints.size()) << "no focus is no focus inside the screen";
  // The field control is a part of the screen, so focus on it makes the same key place a point.
  CGUIFocus::SetFocussedObject(&Hydro()->GetFieldControl());
  EXPECT_TRUE(Hydro()->OnKeyDown(CKP4HGActionScreen::kEventKey));
  EXPECT_EQ(before + 1, State().task.specialPoints.size());
}

TEST_F(HydroScreensTest, ANonUtmSystemRaisesTheBlinkingWarning) {
  // Replaced before the screen is shown, since opening the screen is what compares the name and
  // sets the flag.
  HydroGuidanceScreens::HydroSession::Instance().surveySystemName = [] { return std::wstring(L"ETRS89 / LAEA"); };
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  EXPECT_TRUE(HydroGuidanceScreens::HydroSession::Instance().nonUtm);
  int shown = 0;
  // Sixteen frames are two whole blink periods of eight, so 8 shown frames are found at whatever
  // phase the count starts.
  for (int i = 0; i < 16; ++i) {
    Hydro()->GetFieldControl().UpdateFrame();
    shown += Hydro()->GetFieldControl().GetTexts().status == L"WARNING: Non-UTM CS";
  }
  EXPECT_EQ(8, shown);
}

// A picture taken when the blink's next group of shown frames starts carries the warning, at
// whatever frame the view was: the next four frames all show it.
TEST_F(HydroScreensTest, TheNextFrameThatStartsTheBlinkingWarningIsForetold) {
  HydroGuidanceScreens::HydroSession::Instance().surveySystemName = [] { return std::wstring(L"ETRS89 / LAEA"); };
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  CKP4HGFieldControl& field = Hydro()->GetFieldControl();
  // Each round moves on by a different number of frames, so the wait begins at various places in
  // the blink period.
  for (int start = 0; start < 20; ++start) {
    for (int i = 0; i < start; ++i) field.UpdateFrame();
    int waited = 0;
    // A period has eight frames, so the start of a shown group comes well before 20; the bound
    // turns a prediction that does not come into a failure and not an endless loop.
    for (; !field.NextFrameStartsStatusText() && waited < 20; ++waited) field.UpdateFrame();
    ASSERT_LT(waited, 20) << "start " << start;
    for (int i = 0; i < 4; ++i) {
      field.UpdateFrame();
      EXPECT_EQ(L"WARNING: Non-UTM CS", field.GetTexts().status) << "start " << start << ", frame " << i;
    }
  }
  HydroGuidanceScreens::HydroSession::Instance().surveySystemName = [] { return std::wstring(L"WGS 84 / UTM zone 33N"); };
  // The name is not watched, so the check is called by hand to take the warning back after the
  // name has changed.
  HydroGuidanceScreens::HydroSession::Instance().CheckSystemName();
  State().statusTextTime = 0;
  EXPECT_TRUE(field.NextFrameStartsStatusText()) << "nothing blinks: nothing to wait for";
}

TEST_F(HydroScreensTest, TaskSavedAsNewIsListedAndLoadedBackAndAPathLikeNameStoresNothing) {
  Show(127);
  HydroGuidance::SpecialPoint point;
  point.name = L"Buoy";
  State().task.AddSpecialPoint(point);
  // Read from the guidance folder this name would lead to data/escape, the path whose absence is
  // checked below.
  Settings::SetValue<std::wstring>(HydroGuidanceCommands::kNewProjectName, L"../escape", 1);
  Show(160);
  Run(new HydroGuidanceCommands::SaveNewTaskCommand);
  EXPECT_TRUE(MessageShown());
  EXPECT_FALSE(fs::exists(root_ + "/data/escape"));
  EXPECT_EQ(CurrentId(), 160) << "a failed save stays on the form";

  // The task folders are made directly here, because the list takes its rows from the folders it
  // finds.
  fs::create_directories(Guidance() + "/Survey 1");
  Settings::SetValue<std::wstring>(HydroGuidanceCommands::kLastProject, L"Survey 1", 1);
  fs::create_directories(Guidance() + "/Other");
  Show(152);
  auto* list = dynamic_cast<CKP4HGListTaskDirsToLoad*>(Current());
  ASSERT_NE(list, nullptr);
  // Two rows for the two folders just made: the refused save has left no folder behind.
  ASSERT_EQ(2, list->GetRows().GetNumberOfRows());
  // The row is used to look up the name and is not compared itself, so the check does not depend
  // on how the list is sorted. A negative row would mean no selection and is ruled out first.
  const int row = list->GetSelectCommand().selectedRow;
  ASSERT_GE(row, 0);
  EXPECT_EQ(L"Survey 1", list->GetSelectCommand().taskNames[static_cast<std::size_t>(row)]) << "the last task is preselected";
}

// The task and path lists are sized by the screen style's layout metrics, as every screen here.
TEST_F(HydroScreensTest, TaskAndPathListsAreSizedByTheScreensLayout) {
  // The two task lists and the path list share one base class, so a single cast covers all three.
  for (int id : {152, 153, 142}) {
    Show(id);
    auto* list = dynamic_cast<HydroGuidanceScreens::HydroListScreen*>(Current());
    ASSERT_NE(list, nullptr) << id;
    // The expected widths come from the screen's own layout, so the test holds for other styles
    // too: a sixth of the width for each button and the whole width for the list.
    const StylesGen::ILayout& layout = Current()->GetBuilder().GetLayout();
    for (auto* button : list->GetButtons())
      EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthOneSixth()) << id;
    EXPECT_FLOAT_EQ(list->GetList()->GetWidth(), layout.GetButtonWidthWhole()) << id;
  }
}

TEST_F(HydroScreensTest, PathFolderListsFoldersInBracketsAndOnlyLowerCaseShx) {
  // A folder whose name ends like a path file: it must be shown as a folder, in brackets and with
  // its full name, while the file Run.shx appears without its ending.
  fs::create_directories(Guidance() + "/tracks.shx");
  // Each temporary stream creates an empty file and closes it at once; the list goes by the names
  // alone.
  for (const char* name : {"Run.shx", "Run.shp", "Old.SHX"}) std::ofstream(Guidance() + "/" + name);
  Run(new HydroGuidanceCommands::RunSaveRecordedPathScreenCommand);
  ASSERT_EQ(CurrentId(), 142);
  auto* list = dynamic_cast<CKP4HGListFilesToSavePath*>(Current());
  ASSERT_NE(list, nullptr);
  const auto& shown = list->GetSelectCommand().displayed;
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"[tracks.shx]"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"Run"), shown.end());
  EXPECT_EQ(std::find(shown.begin(), shown.end(), L"Old"), shown.end());
  // The command that opens this screen also puts a proposed name into the setting for the new
  // path.
  EXPECT_EQ(L"NewPath", Settings::GetValue<std::wstring>(HydroGuidanceCommands::kNewProjectName));
}

TEST_F(HydroScreensTest, DataQualityRaisesAZeroFilterDepthAndTheMenuShowsDebugOnlyInTestMode) {
  const char* depth = "Stng/HydroGuidance/Filtering/HeadingFilterDepth";
  Settings::SetValue<std::wstring>(depth, L"0", 1);
  // Opening the heading screen is enough to raise the stored depth; nothing is edited on it.
  Show(164);
  EXPECT_EQ(L"1", Settings::GetValue<std::wstring>(depth));
  // A text that is not exactly an integer is no depth below 1: it stays.
  for (const wchar_t* text : {L"0.5", L"abc"}) {
    Settings::SetValue<std::wstring>(depth, text, 1);
    Show(163);
    EXPECT_EQ(text, Settings::GetValue<std::wstring>(depth));
  }
  Settings::SetValue<std::wstring>(depth, L"7", 1);
  // Counts the buttons captioned "Debug" in the whole tree of the current screen, so that an entry
  // that exists but is hidden would be found as well.
  const auto debugButtons = [&] {
    int count = 0;
    // Declared as std::function because the lambda has to call itself by name. Both casts are
    // tried on each object, so a button that has children is searched too.
    std::function<void(CGUIObject*)> visit = [&](CGUIObject* object) {
      if (auto* button = dynamic_cast<CKP4IconButtonControl*>(object))
        if (button->GetCaption().ToWide() == L"Debug") ++count;
      if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
        for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) visit(composite->GetChild(i));
    };
    visit(Current());
    return count;
  };
  Show(166);
  auto* menu = dynamic_cast<CKP4HGSettingsScreen*>(Current());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->DebugButtonShown());
  EXPECT_EQ(debugButtons(), 0) << "no hidden Debug entry either";
  menu->ShowDebugButton(true);
  EXPECT_TRUE(menu->DebugButtonShown());
  CKP4HGSettingsScreen::ForcedTestMode() = true;
  // Going to another screen and back lets the menu take up the changed switch; setting the switch
  // alone does not touch the menu already shown.
  Show(162);
  Show(166);
  EXPECT_EQ(debugButtons(), 1);
  CKP4HGSettingsScreen::ForcedTestMode() = false;
}

TEST_F(HydroScreensTest, RecordedPathPrecisionSetsThePathSpacingOnActivation) {
  const char* precision = "Stng/HydroGuidance/TrackCreation/minRecPathPointsDist";
  // The spacing has an upper bound of 5 m, so 7 becomes 5. The text -0.05 further down gives 0.05,
  // so a negative entry does not lead to a negative spacing.
  Settings::SetValue<std::wstring>(precision, L"7", 1);
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  EXPECT_FLOAT_EQ(5.0f, MinTrackPointDistance);
  Settings::SetValue<std::wstring>(precision, L"-0.05", 1);
  // The screen is already open, and activating it again makes it read the setting once more.
  Hydro()->OnActivate();
  EXPECT_FLOAT_EQ(0.05f, MinTrackPointDistance);
  // Points 7 cm apart are kept, although that is below the 10 cm step of densified tracks.
  State().path = HydroGuidance::RecordedPath();
  State().settings.UseOnlyRTKFixedSol = false;
  // The distance is taken from the last point kept. 0 and 0.07 are kept, 0.1 is dropped at 3 cm,
  // and 0.14 is kept because it lies 7 cm from 0.07, although it is just 4 cm from the dropped
  // point.
  for (float x : {0.0f, 0.07f, 0.1f, 0.14f}) {
    State().vesselPosition = {x, 0, 0};
    Hydro()->GetFieldControl().RecordPathPoint();
  }
  EXPECT_EQ(3, State().path.Count()) << "0.1 lies 3 cm from 0.07 and is left out";
  // The spacing is a global variable, so it is set back through the setting and one more
  // activation.
  Settings::SetValue<std::wstring>(precision, L"1.0", 1);
  Hydro()->OnActivate();
}

TEST_F(HydroScreensTest, VesselSetupHandsTheOffsetsToTheEngineOnActivation) {
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Boat/OffsetRight", L"1.25", 1);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Boat/OffsetForward", L"-0.5", 1);
  Show(162);
  EXPECT_FLOAT_EQ(1.25f, State().settings.OffsetRight);
  EXPECT_FLOAT_EQ(-0.5f, State().settings.OffsetForward);
  // A text that is not exactly a number reads as NaN.
  for (const wchar_t* text : {L"wide", L"1.5m"}) {
    Settings::SetValue<std::wstring>("Stng/HydroGuidance/Boat/OffsetRight", text, 1);
    Show(162);
    // "1.5m" is not read as 1.5: a number followed by other characters counts as no number. NaN
    // equals nothing, not even itself, hence isnan.
    EXPECT_TRUE(std::isnan(State().settings.OffsetRight)) << Util::WideToUtf8(text);
  }
}

TEST_F(HydroScreensTest, ColourScreenShowsStoredColoursWithTransparentWhiteForBadText) {
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Colors/BoatTriangle", L"255;0;0", 1);
  Settings::SetValue<std::wstring>("Stng/Guidance/Colors/Sky", L"nonsense", 1);
  Show(133);
  auto* screen = dynamic_cast<CKP4HGColorSettings1Screen*>(Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(15u, screen->Swatches().size());
  // Swatches are written as alpha, red, green, blue: 255;0;0 becomes FF FF 00 00. Text that is no
  // colour gives white with alpha 0, so it can be told apart from a stored white.
  EXPECT_EQ(0xFFFF0000u, screen->Swatches()[0]);
  EXPECT_EQ(0x00FFFFFFu, screen->Swatches()[13]);
  // Ties the index 13 used above to the setting that holds the unreadable text.
  EXPECT_STREQ("Stng/Guidance/Colors/Sky", CKP4HGColorSettings1Screen::ItemSetting(13));
  // Each swatch is a label of no text filling its one-eighth cell beside its button.
  const StylesGen::ILayout& layout = screen->GetBuilder().GetLayout();
  int labels = 0;
  // The labels are found among the screen's direct children; buttons and other children are
  // skipped. The final count makes sure that there is one label for each of the 15 swatches.
  for (std::size_t i = 0; i < screen->GetNumberOfChildren(); ++i) {
    const auto* label = dynamic_cast<const CKP4LabelControl*>(screen->GetChild(i));
    if (label == nullptr) continue;
    ++labels;
    EXPECT_TRUE(label->GetLabel()->GetText().ToWide().empty());
    EXPECT_FLOAT_EQ(layout.GetButtonWidthOneEighth(), label->GetWidth());
    EXPECT_FLOAT_EQ(1.4f * layout.GetButtonHeightHalf(), label->GetHeight());
  }
  EXPECT_EQ(15, labels);
}

TEST_F(HydroScreensTest, AnEditedHydroColourReachesTheTaskDrawingOnApply) {
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Colors/Tracks", L"255;0;0", 1);
  // Loads the table and checks that red has arrived, so the green found at the end must come from
  // the apply.
  HydroGuidance::LoadColors(State().settings);
  ASSERT_FLOAT_EQ(1.0f, State().settings.colours[HydroGuidance::kTracksColour].red);
  Show(133);
  CGUICommandHandler::Instance().AddCommand(GuidanceCommands::MakeEditColorCommand("Stng/HydroGuidance/Colors/Tracks"));
  RunUntilIdle();
  auto* editor = dynamic_cast<CKP4GuidanceColorScreen*>(Current());
  ASSERT_NE(editor, nullptr);
  editor->SetColour({0, 255, 0});
  // Run directly and not through the command queue, so its effects can be checked on the next
  // line. It takes the colour held by the editor, stores it as text and reloads the table.
  GuidanceCommands::ApplyColorSettingsCommand("Stng/HydroGuidance/Colors/Tracks").Do();
  EXPECT_EQ(L"0;255;0", Settings::GetValueTextById("Stng/HydroGuidance/Colors/Tracks"));
  // No hydro screen opened in between: the apply itself reloaded the hydro table.
  const auto& tracks = State().settings.colours[HydroGuidance::kTracksColour];
  EXPECT_FLOAT_EQ(0.0f, tracks.red);
  EXPECT_FLOAT_EQ(1.0f, tracks.green);
}

}  // namespace

TEST_F(HydroScreensTest, TheDriversViewResetsTheRightPanelAndDropsThePendingTap) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  auto& field = Hydro()->GetFieldControl();
  auto& right = Hydro()->GetControlPanel();
  EXPECT_FALSE(field.IsPanelBusy());
  // A button is made unavailable and a tap left pending, so the switch to the driver's view has
  // something to undo. The same is done again further down, where the way back to the top view
  // must leave both alone.
  right.SetAvailable(3, false);
  State().nextTapMode = 2;
  // The left column's view button switches its screen's view.
  const CGUICommandPtr viewButton =
      Hydro()->GetControlPanelLeft().Button(CKP4HGControlPanelLeft::kViewButton)->GetCommand();
  ASSERT_TRUE(viewButton);
  viewButton->Do();
  EXPECT_EQ(CKP4HGFieldControl::kDriverView, field.ViewMode());
  EXPECT_EQ(0, State().nextTapMode);
  for (int i = 0; i < GuidancePanelBase::kButtonCount; ++i) EXPECT_TRUE(right.IsAvailable(i)) << i;
  // The icon shows the view that the button leads to: 2D while the driver's view is on and 3D in
  // the top view.
  EXPECT_EQ(IMG_CONTROLS_GUIDANCESURFACECOMMON_2D, Hydro()->GetControlPanelLeft().IconOf(CKP4HGControlPanelLeft::kViewButton));
  // Back to the top view: the panel and the tap mode are left as they are.
  right.SetAvailable(3, false);
  State().nextTapMode = 4;
  // Here the screen's own method is called; above, the same switch went through the button's
  // command.
  Hydro()->SwitchViewMode();
  EXPECT_EQ(CKP4HGFieldControl::kTopView, field.ViewMode());
  EXPECT_EQ(4, State().nextTapMode);
  EXPECT_FALSE(right.IsAvailable(3));
  EXPECT_EQ(IMG_CONTROLS_GUIDANCESURFACECOMMON_3D, Hydro()->GetControlPanelLeft().IconOf(CKP4HGControlPanelLeft::kViewButton));
  // The pending tap is part of the shared state and would otherwise still be waiting in the next
  // test.
  State().nextTapMode = 0;
  right.ResetButtonColors();
}

TEST_F(HydroScreensTest, BothColumnsAreFortyPixelButtonsFivePixelsApart) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  const auto& left = Hydro()->GetControlPanelLeft();
  const auto& right = Hydro()->GetControlPanel();
  for (int i = 1; i < GuidancePanelBase::kButtonCount; ++i) {
    EXPECT_EQ(left.Button(i)->GetHeight(), 40) << i;
    // The step from one button to the next is the height of 40 plus the gap of 5. The loop starts
    // at 1 because each button is compared with the one before it.
    EXPECT_EQ(left.Button(i)->GetRelYPos() - left.Button(i - 1)->GetRelYPos(), 45) << i;
    EXPECT_EQ(right.Button(i)->GetRelYPos() - right.Button(i - 1)->GetRelYPos(), 45) << i;
  }
}

TEST_F(HydroScreensTest, TheViewFillsTheScreenUnderTheStatusBarBetweenTheColumns) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  const auto& field = Hydro()->GetFieldControl();
  const float width = Hydro()->GetWidth(), height = Hydro()->GetHeight();
  // The theme's bounds: left 8, up 4, gap 8, status bar 56.
  EXPECT_EQ(56, field.GetRelXPos());
  EXPECT_EQ(52, field.GetRelYPos());
  // The 80 are the two 40 pixel columns, and each 16 is an edge of 8 plus a gap of 8. The view
  // begins at 8 + 40 + 8 = 56 and ends at the width minus 56, 8 pixels before the right column,
  // which begins at the width minus 48.
  EXPECT_EQ(width - 80 - 16 - 16, field.GetWidth());
  // Starting at 52 with a height reduced by 56, the view ends 4 pixels above the lower edge.
  EXPECT_EQ(height - 56, field.GetHeight());
  EXPECT_EQ(8, Hydro()->GetControlPanelLeft().Button(0)->GetRelXPos());
  EXPECT_EQ(width - 8 - 40, Hydro()->GetControlPanel().Button(0)->GetRelXPos());
}

TEST_F(HydroScreensTest, TheTractorFieldNamedInTheSettingsOpensOnTheSecondFrame) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  auto& field = Hydro()->GetFieldControl();
  auto& session = HydroGuidanceScreens::HydroSession::Instance();
  // A name that leaves the guidance folder is refused, reported (by the box alone) and cleared.
  TestSupport::LogCapture log;
  Settings::SetValue<std::wstring>("Stng/Guidance/Field/FieldName", L"../Settings", 0);
  // Made unavailable so that the reset after the load can be seen, even though this load fails.
  Hydro()->GetControlPanel().SetAvailable(2, false);
  // The field shown before: its outline is not drawn over the emptied field.
  auto& engine = Guidance::GuidanceSession::Instance().Engine();
  // A field of 100 by 50 that is already in the engine. It has to be gone after the load, although
  // the new name is refused.
  ASSERT_TRUE(engine.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  // Clearing this flag asks for a load again: the first frame after it just draws, and the second
  // one loads.
  session.fieldLoaded = false;
  field.UpdateFrame();
  EXPECT_FALSE(session.fieldLoaded) << "the first frame shows the view before loading";
  field.UpdateFrame();
  RunUntilIdle();
  EXPECT_TRUE(session.fieldLoaded);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(0u, MessageText().rfind(L"Can't open field: ../Settings", 0)) << MessageText();
  // The refused name is cleared, so the next load finds no name and does not report the same error
  // again.
  EXPECT_EQ(L"", Settings::GetValueTextById("Stng/Guidance/Field/FieldName"));
  EXPECT_FALSE(engine.HasBoundary());
  EXPECT_TRUE(engine.BoundaryStrips().empty());
  EXPECT_EQ(log.Text().find(L"OpenField"), std::wstring::npos);
  EXPECT_TRUE(Hydro()->GetControlPanel().IsAvailable(2)) << "the panel is reset after the load";
  // Without a name nothing is opened and nothing is said.
  window_->GetFirstMessageBox().Hide();
  RunUntilIdle();
  session.fieldLoaded = false;
  field.UpdateFrame();
  field.UpdateFrame();
  RunUntilIdle();
  EXPECT_TRUE(session.fieldLoaded);
  EXPECT_FALSE(MessageShown());
}

TEST_F(HydroScreensTest, TheDebugFileIsOpenedWithTheViewAndTakesLinesOnlyWhileLoggingIsOn) {
  const std::string path = Guidance() + "/debug.txt";
  // Logging is off before the screen opens, to show that opening the file does not depend on the
  // switch.
  Guidance::SetLogging(false);
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  auto& field = Hydro()->GetFieldControl();
  EXPECT_TRUE(field.DebugLog().IsOpen()) << "opened for appending when the view is made";
  EXPECT_TRUE(fs::exists(path));
  {
    // A second writer adds a line to the same file. The block closes its stream, so the line is in
    // the file before the view writes its own.
    std::ofstream tractor(path, std::ios::app);
    tractor << "Start Tracking 2026.1.1-10:0:0\n";
  }
  field.UpdateFrame();
  field.DebugLine("not written");
  EXPECT_TRUE(field.DebugLog().IsOpen()) << "logging off leaves the file open";
  Guidance::SetLogging(true);
  // Publishes a new solution before the frame, to show that the frame adds no line for it.
  HydroGuidance::FixRecords::Instance().PublishPg({0.8, 0.26, 10}, 4);
  field.UpdateFrame();
  field.DebugLine("Hydro line");
  Guidance::SetLogging(false);
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A new solution is no line of the view's own; its line follows what the tractor wrote.
  EXPECT_EQ(0u, text.find("Start Tracking 2026.1.1-10:0:0\nHydro line ")) << text;
  EXPECT_EQ(std::string::npos, text.find("not written"));
  EXPECT_EQ('\n', text.back());

  // The tractor's lines already in the file count towards the cap.
  Guidance::CappedLog log;
  ASSERT_TRUE(log.OpenForAppend(path, text.size() + 60));
  EXPECT_EQ(text.size(), log.Written());
  log.Line("short");
  log.Line(std::string(40, 'x'));
  log.Line(std::string(40, 'y'));  // beyond the cap: dropped, and the file says nothing of it
  // Closed before the file is read again, so that what was written is sure to be in it.
  log.Close();
  std::ifstream again(path);
  const std::string capped((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_EQ(capped, text + "short\n" + std::string(40, 'x') + "\n");
  // The published fix lives in a shared object and is cleared for the tests that follow.
  HydroGuidance::FixRecords::Instance().ClearFix();
}

// A row's gap stands below it: each gap belongs to the row before the one it sets apart.
TEST_F(HydroScreensTest, SettingsGapsStandBeforeTheRowsTheySetApart) {
  // Opens the screen and copies the gaps of its first seven rows. The metrics are returned as a
  // pointer into the screen's grid, so they are used before another screen is shown.
  const auto gaps = [this](int screen) {
    Show(screen);
    const GridLayout& grid = Current()->GetBuilder().GetGrid();
    std::vector<float> out;
    for (int row = 0; row < 7; ++row) out.push_back(grid.GetRowGap(row));
    return std::make_pair(out, &grid.Metrics());
  };
  {
    const auto [menu, metrics] = gaps(166);
    // Index 4 is the gap below the fifth row. The next gap must differ, which would not hold if
    // the large gap had been put one row too far down.
    EXPECT_EQ(metrics->GetVerticalGapLarge(), menu[4]) << "between \"Data Quality\" and \"Debug\"";
    EXPECT_NE(menu[4], menu[5]);
  }
  {
    const auto [quality, metrics] = gaps(163);
    EXPECT_EQ(metrics->GetVerticalGap(), quality[1]) << "between the rows and \"Heading parameters\"";
    EXPECT_NE(quality[1], quality[2]);
  }
  {
    const auto [heading, metrics] = gaps(164);
    const float small = metrics->GetVerticalGapSmall();
    // Rows 1 and 4 must have the small gap and the other four must not, so each comparison checks
    // both directions.
    for (int row = 0; row < 6; ++row)
      EXPECT_EQ(row == 1 || row == 4, heading[row] == small) << "row " << row;
  }
}

// The diamond is a switch: only its "on" draws the kite, any other text the triangle.
TEST_F(HydroScreensTest, TheBoatIsAKiteOnlyWhileTheDiamondSwitchIsOn) {
  struct Case {
    const wchar_t* text;
    const char* shown;
    std::size_t points;
  };
  // The third value is the number of corners in the shape: four for the kite, three for the
  // triangle. "true" counts as off because the switch is compared with its own word "on".
  for (const Case& c : {Case{L"on", "on", 4}, Case{L"off", "off", 3}, Case{L"true", "true", 3}, Case{L"", "empty", 3}}) {
    // Written before the screen is shown because the shape is chosen as the screen opens. The
    // return to the home screen at the end of the round makes the next opening read it again.
    Settings::SetValue<std::wstring>("Stng/HydroGuidance/Rendering/IsBoatDiamond", c.text, 0);
    Show(127);
    ASSERT_NE(Hydro(), nullptr);
    EXPECT_EQ(HydroGuidance::Boat().shape.size(), c.points) << c.shown;
    Show(kHomeId);
  }
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Rendering/IsBoatDiamond", L"on", 0);
}

// The debug centring on a loaded task asks the device manager, not the simulator switch alone:
// with both switches on and no receiver model held, the screen does not centre.
TEST_F(HydroScreensTest, CentringOnALoadedTaskNeedsTheDeviceManagersReceiver) {
  Settings::SetValue<std::wstring>("Stng/Guidance/Tractor/UseSimulator", L"on", 0);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Debug/isCenteringOnLoadedTask", L"on", 0);
  Guidance::SetSimulatorOn(true);
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  EXPECT_FALSE(State().settings.centerOnLoadedTask);
  // The screen is left before the switches are put back. The simulator switch is global and would
  // otherwise stay on for later code.
  Show(kHomeId);
  Guidance::SetSimulatorOn(false);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Debug/isCenteringOnLoadedTask", L"off", 0);
  Settings::SetValue<std::wstring>("Stng/Guidance/Tractor/UseSimulator", L"off", 0);
}

// A reset restarts the two heading filters with the lengths the settings hold at that moment,
// also before the screen has loaded its snapshot again.
TEST_F(HydroScreensTest, AResetRestartsTheHeadingFiltersWithTheSettingsLengths) {
  Show(127);
  ASSERT_NE(Hydro(), nullptr);
  // Changed while the screen is open, so the settings it loaded on opening still hold the old
  // lengths. Finding 13 and 17 after the reset shows that the reset reads the stored settings
  // itself.
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Filtering/HeadingFilterDepth", L"13", 0);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Debug/CenteredHeadingFilterDepth", L"17", 0);
  State().ResetState();
  EXPECT_EQ(State().HeadingFilter().window, 13u);
  EXPECT_EQ(State().CentredHeadingFilter().window, 17u);
  // A restarted filter is empty, so no heading from before the reset is averaged in.
  EXPECT_EQ(State().HeadingFilter().count, 0u);
  Show(kHomeId);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Filtering/HeadingFilterDepth", L"7", 0);
  Settings::SetValue<std::wstring>("Stng/HydroGuidance/Debug/CenteredHeadingFilterDepth", L"15", 0);
}
