// The task-editing screens in the main window over the real settings model (catalogue and
// "KP4Settings.ini" in a temporary data folder) and the session's guidance state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Commands/SwitchToScreen.h"
#include "Controls/Base/ReadableColour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Settings/SettingAccessors.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/Hydro/CatalogueSystem.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/IScreenStatusBar.h"
#include "ScreenFramework/Manager/IStatusBarExtraControl.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGCutTrackScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGEditTrackScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGListPointsToConstructTrack.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeParallelTracksScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeSnakeScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGMakeTrackFromPathScreen.h"
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
namespace hc = HydroGuidanceCommands;
using HydroGuidanceScreens::HydroListScreen;

// The neutral screen each test starts from; Show passes through it when the wanted screen is
// already the current one.
constexpr int kHome = 1000;

// Adds nothing to the base screen. It is registered twice, as the home screen and as the screen
// the builders return to.
class HomeStandIn : public CKP4BaseScreen {
 public:
  using CKP4BaseScreen::CKP4BaseScreen;
};

// Grid coordinates as a fixed shift of the geographic ones, so a conversion is checkable.
class ShiftConversion : public HydroGuidance::IConversion {
 public:
  // Angles are in radians. The two offsets differ, so exchanged axes would show in a result: (1,
  // 1) becomes (6000, 8000). The height passes through unchanged.
  bool Forward(const Yt::YVector3d& geo, Yt::YVector3d& grid) const override {
    grid = {geo.x * 1000 + 5000, geo.y * 1000 + 7000, geo.z};
    return true;
  }
  // Undoes Forward exactly as a formula: a grid x of 0 comes back as -5 radians, which the point
  // editor's latitude check relies on.
  bool Inverse(const Yt::YVector3d& grid, Yt::YVector3d& geo) const override {
    geo = {(grid.x - 5000) / 1000, (grid.y - 7000) / 1000, grid.z};
    return true;
  }
};

// Walks the tree depth first, a parent before its children and children in their own order.
// Captions and Button depend on that order. A button is searched as well when it is itself a
// composite.
void Collect(CGUIObject* object, std::vector<CKP4ButtonControl*>& buttons) {
  if (auto* button = dynamic_cast<CKP4ButtonControl*>(object)) buttons.push_back(button);
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) Collect(composite->GetChild(i), buttons);
}

// A status bar that shows the title it is given and whether its title area is shown.
class TitleBar : public CGUICompositeObject, public IScreenStatusBar, public IStatusBarExtraControl {
 public:
  // The bar is as wide as the 800 pixel window and hangs under the parent it is given.
  explicit TitleBar(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 40, 3) {}
  void SetTitle(const eC_String& text) override { title = text; }
  void ApplyStyle(const StylesGen::IStyle&) override {}
  eC_String GetTitle() const override { return title; }
  void SetExtraControl(CGUIObject*) override {}
  CGUIObject* GetExtraControl() const override { return nullptr; }
  void ShowTitleAndBackground() override { titleShown = true; }
  void HideTitleAndBackground() override { titleShown = false; }
  eC_String title;
  // Starts as shown, so a test that wants to see the title area being switched on has to clear
  // this first.
  bool titleShown = true;
};

// The same walk as Collect, gathering labels instead of buttons.
void CollectLabels(CGUIObject* object, std::vector<CKP4LabelControl*>& labels) {
  if (auto* label = dynamic_cast<CKP4LabelControl*>(object)) labels.push_back(label);
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) CollectLabels(composite->GetChild(i), labels);
}

// Gives each test a fresh data folder, a settings model over it and an empty task, with the home
// screen current. The session is one object shared by all tests, so SetUp clears what an earlier
// test left there and TearDown takes back the pointers into this fixture. Tests write settings,
// open a screen with Show, press buttons by caption and then read the task, the settings or the
// recorded drawing.
class TaskEditingScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-hydro-editing-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern has to be a writable array
    // and not a string literal.
    dir_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (dir_ + "/device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (dir_ + "/data").c_str(), 1);
    fs::create_directories(dir_ + "/device/Mounted Volume");
    fs::create_directories(dir_ + "/data/Settings");
    fs::create_directories(dir_ + "/data/Guidance");
    // The paths are read anew after both variables are set and the folders exist, and before the
    // settings model is set up over them.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The settings model is handed a bare pointer to this handler, so the handler must outlive it;
    // TearDown closes the model before it resets the handler.
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    // The base fixture starts after the settings model stands, and TearDown takes them down in the
    // opposite order.
    ScreenWorldTest::SetUp();
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    // The hydro-guidance screen where the builders end (the real one when it is linked in).
    RegisterScreen(127, L"Hydro Guidance", &CreateScreen<HomeStandIn>, 8, 0);
    settings_[ScreenManagerSettings::kActionType] = L"Guidance";
    // The guidance screen once, so that it waits in the screen cache as in the program: built
    // again it would start its state afresh.
    manager_->SwitchToScreen(127, nullptr, 0);
    RunUntilIdle();
    auto& session = HydroGuidanceScreens::HydroSession::Instance();
    session.State().task.Clear();
    // Task, guidance state, recorded path and origin are cleared one by one, because the session
    // keeps them from test to test.
    session.State().ResetState();
    session.State().path.Clear();
    session.State().origin = {};
    // From here on conversions go through the shift held in this fixture, so its address must
    // leave the session again before the fixture ends.
    session.Environment().grid = &shift_;
    session.Environment().dataFolder = fs::path(dir_ + "/data").wstring();
    hc::SetEnvironment(&session.Environment());
    Guidance::SetSimulatorOn(false);
    // Leaves the guidance screen for home, so that a later CurrentId() of 127 can only come from
    // what the test did.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
  void TearDown() override {
    // The window lets go of the bar before the bar is deleted, while the window itself is still
    // there.
    if (bar_) {
      window_->SetStatusBar(nullptr);
      delete bar_;
      bar_ = nullptr;
    }
    // Puts the session back on its own grid and drops the environment pointer; otherwise the
    // session would keep the address of shift_ after it is gone.
    auto& session = HydroGuidanceScreens::HydroSession::Instance();
    session.State().task.Clear();
    session.Environment().grid = &session.Grid();
    session.Environment().dataFolder.clear();
    hc::SetEnvironment(nullptr);
    ScreenWorldTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    // The folder goes once the settings model over it has been closed.
    fs::remove_all(dir_);
    // The paths are reloaded after the variables are removed, so that they no longer point into
    // the deleted folder.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  HydroGuidance::GuidanceState& State() { return HydroGuidanceScreens::HydroSession::Instance().State(); }
  HydroGuidance::Task& Task() { return State().task; }
  // Always a new screen of the id, also when it is the current one.
  void Show(int id) {
    // Tests write settings and call Show again to see how a screen takes them up when it opens, so
    // staying on the old screen would test nothing. The detour through home forces a new one.
    if (CurrentId() == id) {
      manager_->SwitchToScreen(kHome, nullptr, Commands::kForward);
      RunUntilIdle();
    }
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
    Settle();
  }
  // A list shows its wait message in one frame and lists at the next timer pass.
  void Settle() {
    // Each turn draws a frame, moves the clock on by 100 and runs what has become due. The limit
    // of four turns keeps a screen that stays in its wait state from hanging the test.
    for (int turn = 0; turn < 4 && Current() && Current()->GetWaitState() != CKP4BaseScreen::kWaitIdle; ++turn) {
      root_->InvalidateArea();
      root_->Redraw();
      clock_.Advance(100);
      Step();
      RunUntilIdle();
    }
  }
  // Posts the command to the global handler and runs everything it sets off, including the waiting
  // of a list it may open, so the caller sees the finished state.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
    Settle();
  }
  // Returns the first button with the caption in tree order, which matters where several share
  // one, such as "Change". A missing caption marks the test as failed but does not stop it, so
  // callers must still expect null.
  CKP4ButtonControl* Button(const std::wstring& caption) {
    std::vector<CKP4ButtonControl*> buttons;
    Collect(Current(), buttons);
    for (auto* button : buttons)
      if (button->GetCaption().ToWide() == caption) return button;
    ADD_FAILURE() << "no button " << Util::WideToUtf8(caption);
    return nullptr;
  }
  // A label control without an inner label is passed over. As with Button, a missing text records
  // a failure and returns null.
  CKP4LabelControl* LabelOf(const std::wstring& text) {
    std::vector<CKP4LabelControl*> labels;
    CollectLabels(Current(), labels);
    for (auto* label : labels)
      if (label->GetLabel() && label->GetLabel()->GetText().ToWide() == text) return label;
    ADD_FAILURE() << "no label " << Util::WideToUtf8(text);
    return nullptr;
  }
  // Lists the buttons in tree order, so comparing the result checks their order as well as their
  // presence.
  std::vector<std::wstring> Captions() {
    std::vector<CKP4ButtonControl*> buttons;
    Collect(Current(), buttons);
    std::vector<std::wstring> captions;
    for (auto* button : buttons) captions.push_back(button->GetCaption().ToWide());
    return captions;
  }
  // Runs the button's command directly and sends no touch, so position and covering do not matter.
  // For a missing button the failure is already recorded by Button and nothing runs.
  void Press(const std::wstring& caption) {
    if (CKP4ButtonControl* button = Button(caption)) Run(button->GetCommand());
  }
  // The assertion ends just this helper; when no message is shown, the calling test goes on with
  // the failure recorded.
  void AnswerYes() {
    ASSERT_TRUE(MessageShown());
    Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  }
  HydroListScreen* List() { return dynamic_cast<HydroListScreen*>(Current()); }
  // Selects the row in the list but presses nothing. Without a list as the current screen it fails
  // and returns.
  void Pick(int row) {
    ASSERT_NE(List(), nullptr);
    List()->GetList()->SelectRow(row);
  }
  // Settings are compared as text, so the exact spelling counts; tests convert to a number where
  // it should not.
  static std::wstring Value(const char* id) { return Settings::GetValue<std::wstring>(id); }
  static void Write(const char* id, const std::wstring& value) { hc::WriteSetting(id, value); }
  // The points do not lie on one line: P0 is (0, 0), P1 is (10, 1) and P2 is (20, 4).
  void AddPoints(int count) {
    for (int i = 0; i < count; ++i)
      Task().AddSpecialPoint({true, {static_cast<float>(10 * i), static_cast<float>(i * i), 0},
                              L"P" + std::to_wstring(i)});
  }

  // The main window's status bar, put in at the first call.
  TitleBar& Bar() {
    if (!bar_) {
      bar_ = new TitleBar(window_);
      window_->SetStatusBar(bar_);
    }
    return *bar_;
  }
  std::wstring BarTitle() { return Bar().title.ToWide(); }

  std::string dir_;
  TitleBar* bar_ = nullptr;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  // The session's environment points here between SetUp and TearDown.
  ShiftConversion shift_;
};

// Opens each listed screen on an empty task and compares its registered title. It needs no bar or
// data, so a failure here points to registration or to a screen that cannot stand an empty task.
TEST_F(TaskEditingScreensTest, EveryScreenIsRegisteredUnderItsTitle) {
  Show(127);
  ASSERT_EQ(CurrentId(), 127) << KP4ScreensFactory::Instance()->GetLastCreationError();
  const std::pair<int, const wchar_t*> screens[] = {
      {128, L"Add Border Line"},       {129, L"Add Communication"},      {130, L"Add Special Point"},
      {131, L"Add Special Point"},     {132, L"Add Track"},              {134, L"Trim Track"},
      {136, L"Edit Snake"},            {137, L"Edit Special Point"},     {138, L"Edit Task"},
      {139, L"Edit Curve"},            {140, L"Select curve in file"},   {141, L"Select File to load curve"},
      {143, L"Snake Point 1"},         {144, L"Snake Point 2"},          {145, L"Snake Point 3"},
      {146, L"Select Point in File"},  {147, L"Track Base Points"},      {148, L"Select point to edit"},
      {149, L"Select point to travel to"}, {150, L"Select point to project"}, {151, L"Select Snake to edit"},
      {154, L"Select track to edit"},  {155, L"Select Track to make parallel"}, {156, L"Make parallel tracks"},
      {157, L"Make Snake"},            {158, L"Curve From Path"}};
  for (const auto& [id, title] : screens) {
    // Stops at an unregistered id before Show is asked to open it.
    ASSERT_TRUE(KP4ScreensFactory::Instance()->IsRegistered(id)) << id;
    EXPECT_EQ(KP4ScreensFactory::Instance()->GetTitle(id).ToWide(), title) << id;
    Show(id);
    ASSERT_EQ(CurrentId(), id) << "every screen opens, also on an empty task";
    EXPECT_EQ(Current()->GetBottomLineButtons().right.command, nullptr) << id << ": Apply does nothing";
  }
}

TEST_F(TaskEditingScreensTest, PickListTitlesAreTranslatedInTheScreensContextButTheCurveKindsStandAsTheyAre) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  // The groups of the file are named after the registered titles of the screens, and the entries
  // after the texts to translate; the same text could thus read differently on two screens.
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        Group("Select point to travel to", Entry("Select Target Point", "Zielpunkt")) +
                                        Group("Select Snake to edit", Entry("Snake to Edit", "Schlange")) +
                                        Group("Select track to edit", Entry("Select Track", "Spur"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  // Puts the bar in before the first Show, since the title reaches it when a screen becomes
  // current.
  Bar();
  Show(149);
  EXPECT_EQ(BarTitle(), L"Zielpunkt");
  Show(151);
  EXPECT_EQ(BarTitle(), L"Schlange");
  // The file does hold a translation for "Select Track", yet the bar must show the English text:
  // the curve kind's title is not looked up.
  Write(hc::kCreateCurve, L"0");
  Show(154);
  EXPECT_EQ(BarTitle(), L"Select Track");
  // The language belongs to the provider and not to this fixture, so the test does not leave
  // German set.
  GetStringResourceProvider()->SetLanguage(L"");
}

// The bar takes the screens' own titles when they become current; the screens keep their
// registered titles, which the program's log names them by.
TEST_F(TaskEditingScreensTest, StatusBarTitlesAreSetOnActivationOverTheRegisteredTitles) {
  // One screen can occur with several kinds: 154 names a communication line for kind 4 and a
  // border for kind 5, while its registered title stays the same.
  const struct {
    int id;
    const wchar_t* kind;
    const wchar_t* registered;
    const wchar_t* bar;
  } cases[] = {
      {141, L"1", L"Select File to load curve", L"Points Files"},
      {141, L"3", L"Select File to load curve", L"Curve Files"},
      {148, L"3", L"Select point to edit", L"Select point to edit"},
      {149, L"3", L"Select point to travel to", L"Select Target Point"},
      {150, L"3", L"Select point to project", L"Point to Project"},
      {151, L"3", L"Select Snake to edit", L"Snake to Edit"},
      {154, L"4", L"Select track to edit", L"Select Communication"},
      {154, L"5", L"Select track to edit", L"Select Border"},
      {155, L"3", L"Select Track to make parallel", L"Source Track"},
      {158, L"4", L"Curve From Path", L"Comm Line From Path"},
      {158, L"2", L"Curve From Path", L"Curve From Path"},
  };
  // A fresh provider: no language an earlier test loaded.
  Localization::GetProviderHolder().SetKind(0);
  // The returned provider is not used; the call is made for its effect between the two changes of
  // kind.
  GetStringResourceProvider();
  Localization::GetProviderHolder().SetKind(1);
  for (const auto& c : cases) {
    // Cleared before each screen, so that a true value afterwards was set by that screen.
    Bar().titleShown = false;
    // The kind has to be written before Show, because the title is chosen when the screen becomes
    // current.
    Write(hc::kCreateCurve, c.kind);
    Show(c.id);
    ASSERT_EQ(CurrentId(), c.id);
    EXPECT_EQ(Current()->GetTitle().ToWide(), c.registered) << c.id << " " << Util::WideToUtf8(c.kind);
    EXPECT_EQ(BarTitle(), c.bar) << c.id << " " << Util::WideToUtf8(c.kind);
    if (c.id == 154) {
      EXPECT_TRUE(Bar().titleShown) << "the curve list shows the bar's title area";
    }
  }
}

TEST_F(TaskEditingScreensTest, AddMenusNameTheirKindAndStartTheBrowserInTheGuidanceFolder) {
  // The kinds as the menus write them: 5 for a border, 4 for a communication line, 3 for a track
  // and 1 for a special point.
  const std::pair<int, const wchar_t*> menus[] = {{128, L"5"}, {129, L"4"}, {132, L"3"}, {131, L"1"}};
  for (const auto& [id, kind] : menus) {
    // A folder no menu would choose, so the check below can tell that opening the menu replaced
    // it.
    Write(hc::kCurrentFolder, L"/elsewhere");
    Show(id);
    EXPECT_EQ(Value(hc::kCreateCurve), kind) << id;
    // The expected folder is plain text joined with a backslash, on this platform too; building it
    // with a path join would give a different string.
    EXPECT_EQ(Value(hc::kCurrentFolder), fs::path(dir_ + "/data").wstring() + L"\\Guidance") << id;
  }
  Show(132);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Make From Recorded Path", L"Load From file",
                                                   L"Parallel To Existing", L"Through Existing Points"}));
  // The rows are centred: as much room left of each button as right of it.
  for (const wchar_t* caption : {L"Make From Recorded Path", L"Through Existing Points"}) {
    CKP4ButtonControl* button = Button(caption);
    ASSERT_NE(button, nullptr);
    // The room on the right is what the screen's width leaves after the left margin and the
    // button; one pixel of difference is allowed for rounding.
    const float before = button->GetRelXPos(), after = Current()->GetWidth() - before - button->GetWidth();
    EXPECT_NEAR(before, after, 1.0f) << Util::WideToUtf8(caption);
  }
  Press(L"Load From file");
  EXPECT_EQ(CurrentId(), 141);
  // The file browser is opened with the menu's kind still set, which tells it which files to
  // offer.
  EXPECT_EQ(Value(hc::kCreateCurve), L"3");

  AddPoints(2);
  Show(131);
  // The suggested name is the number of points plus one, so two points lead to 3.
  EXPECT_EQ(Value(hc::PointFields::kPointName), L"New Point 3");
  Press(L"Enter coordinates");
  EXPECT_EQ(CurrentId(), 130);
  // The menu is opened again after the simulator is switched on, and the entry then has another
  // caption and leads nowhere.
  Guidance::SetSimulatorOn(true);
  Show(131);
  ASSERT_NE(Button(L"N/A in Simulator mode"), nullptr);
  Press(L"N/A in Simulator mode");
  EXPECT_EQ(CurrentId(), 131);
  // The simulator switch is global, so it is put back at the end of the test.
  Guidance::SetSimulatorOn(false);
}

TEST_F(TaskEditingScreensTest, TaskEditorClearsAfterTheQuestionAndStartsSnakesAfresh) {
  Bar();
  AddPoints(2);
  // A state other than 0, so that the check after the answer shows that clearing the task also
  // ended the following.
  State().followMode = 1;
  Show(138);
  Press(L"Clear Task");
  EXPECT_EQ(MessageText(), L"All unsaved data will be lost.\nAre you sure to clear task?");
  AnswerYes();
  EXPECT_TRUE(Task().specialPoints.empty());
  EXPECT_EQ(State().followMode, 0);
  EXPECT_EQ(CurrentId(), 138);

  // Leftovers of an earlier snake. "Add Snake" must replace both, the step with 3 and the source
  // point with -1, which stands for no choice.
  Write(hc::kParallelTracksPeriod, L"7");
  Write(hc::kSnakeSourcePoint[0], L"2");
  Press(L"Add Snake");
  EXPECT_EQ(CurrentId(), 157);
  EXPECT_EQ(Value(hc::kSnakeSourcePoint[0]), L"-1");
  // Compared as a number, so that "3" and "3.0" would both do.
  EXPECT_EQ(std::stod(Value(hc::kParallelTracksPeriod)), 3.0);
  Show(138);
  // The editor's button sets the kind before it opens the shared curve list, and the list takes
  // its title from that kind.
  Press(L"Edit Borders");
  EXPECT_EQ(CurrentId(), 154);
  EXPECT_EQ(Value(hc::kCreateCurve), L"5");
  EXPECT_EQ(BarTitle(), L"Select Border");
}

TEST_F(TaskEditingScreensTest, TrackBasePointsNumberTheMarksAndBuildInMarkingOrder) {
  AddPoints(3);
  Write(hc::kCreateCurve, L"4");
  Show(147);
  auto* screen = dynamic_cast<CKP4HGListPointsToConstructTrack*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRowTexts(), (std::vector<std::wstring>{L"(-)P0", L"(-)P1", L"(-)P2"}));
  // With no point marked the builder refuses and names the reason; the screen stays open for the
  // marking that follows.
  Press(L"Build Line");
  EXPECT_EQ(MessageText(), L"Too few points selected");
  // Rows 0, 1 and 2 get the marks 1, 2 and 3. The second press on row 1 takes its mark away, and
  // P2 moves up to 2. The third press puts P1 at the end as 3.
  for (int row : {0, 1, 2, 1, 1}) {
    Pick(row);
    Press(L"+/-");
  }
  // The timer pass is called by hand so that the row texts are brought up to date before they are
  // read.
  screen->OnAnimationTimer();
  EXPECT_EQ(screen->GetRowTexts(), (std::vector<std::wstring>{L"(1)P0", L"(3)P1", L"(2)P2"}));
  EXPECT_EQ(screen->GetList()->GetSelectedIndex(), 1) << "the current row stays";
  Press(L"Build Line");
  ASSERT_EQ(Task().pipes.size(), 1u);
  EXPECT_EQ(Task().pipes[0].name, L"New Communication 0");
  ASSERT_EQ(Task().pipes[0].points.size(), 3u);
  // The second point of the line is P2 with x = 20 and not P1 with x = 10: the marking order
  // counts, not the order in the list.
  EXPECT_EQ(Task().pipes[0].points[1].x, Task().specialPoints[2].position.x);

  // The kind is read as an integer: a text that is not exactly one names no kind, a track.
  for (const auto& [kind, captions] : std::vector<std::pair<std::wstring, std::vector<std::wstring>>>{
           {L"1", {L"Clear", L"+/-"}},
           {L"0", {L"Clear", L"+/-", L"Build Track"}},
           {L"5", {L"Clear", L"+/-", L"Build Border"}},
           {L"4.5", {L"Clear", L"+/-", L"Build Track"}},
           {L" 4", {L"Clear", L"+/-", L"Build Track"}}}) {
    // Kind 1 offers no build button at all, while the texts "4.5" and " 4" end up with the track
    // button and not with the one for communication lines.
    Write(hc::kCreateCurve, kind);
    Show(147);
    EXPECT_EQ(Captions(), captions);
  }
}

// Once the rows are in, the panel's current row is the first point: "+/-" before any tap marks it.
TEST_F(TaskEditingScreensTest, TrackBasePointsMarkTheFirstPointBeforeAnyTap) {
  AddPoints(2);
  Write(hc::kCreateCurve, L"3");
  Show(147);
  auto* screen = dynamic_cast<CKP4HGListPointsToConstructTrack*>(Current());
  ASSERT_NE(screen, nullptr);
  // Nothing has been picked by the test yet, so row 0 comes from the list itself.
  EXPECT_EQ(screen->GetPicked(), 0);
  Press(L"+/-");
  screen->OnAnimationTimer();
  // Order holds zero-based rows while the row text counts from one, so row 0 shows as (1).
  EXPECT_EQ(screen->Order(), std::vector<int>{0});
  EXPECT_EQ(screen->GetRowTexts(), (std::vector<std::wstring>{L"(1)P0", L"(-)P1"}));
  EXPECT_EQ(screen->GetList()->GetSelectedIndex(), 0);
}

// Walks the control tree of three list screens and expects nothing in it to take focus or be
// disabled, then proves that a list still works by touch.
TEST_F(TaskEditingScreensTest, ListScreensTakeNoFocusYetStayUsable) {
  AddPoints(2);
  // The list of source tracks needs a curve to show a row.
  Task().AddTrack({true, L"T0", {{0, 0, 0}, {5, 6, 0}}});
  for (int id : {147, 148, 155}) {
    Show(id);
    ASSERT_NE(List(), nullptr) << id;
    std::vector<const CGUIObject*> focussable;
    std::vector<const CGUIObject*> disabled;
    // The rows are made from the model as it arrives, after the screen has been set up.
    const std::function<void(const CGUIObject*)> visit = [&](const CGUIObject* object) {
      // Returning here also skips everything inside a row, so the rows are left out of both
      // checks.
      if (dynamic_cast<const CKP4TableRow*>(object)) return;
      if (object->IsFocussable()) focussable.push_back(object);
      if (object->IsDisabled()) disabled.push_back(object);
      if (const auto* composite = dynamic_cast<const CGUICompositeObject*>(object))
        for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) visit(composite->GetChild(i));
    };
    visit(Current());
    EXPECT_TRUE(focussable.empty()) << id << ": " << focussable.size() << " focussable";
    EXPECT_TRUE(disabled.empty()) << id << ": " << disabled.size() << " disabled";
  }
  // The loop ended on screen 155, so this picks the one track there and goes on to the parallel
  // builder.
  Pick(0);
  Press(L"Select");
  EXPECT_EQ(CurrentId(), 156) << "a row picked by touch still acts";
}

// Checks what pick lists show for an empty name, which row they start on and which value the
// chosen row leaves for the next screen.
TEST_F(TaskEditingScreensTest, PickListsShowDashesForEmptyNamesAndStartWhereTheyShould) {
  Bar();
  Task().AddPipe({true, L"", {{0, 0, 0}, {5, 5, 0}}});
  Task().AddPipe({true, L"P1", {{0, 0, 0}, {5, 5, 0}}});
  Task().AddTrack({true, L"T0", {{0, 0, 0}, {5, 6, 0}}});
  Task().AddBorder({true, L"B0", {{0, 0, 0}, {6, 5, 0}}});
  Show(155);
  // The rows run through communication lines, tracks and borders in that order, and the empty name
  // is shown as two dashes.
  EXPECT_EQ(List()->GetRowTexts(), (std::vector<std::wstring>{L"--", L"P1", L"T0", L"B0"}));
  EXPECT_EQ(List()->GetRowValues(), (std::vector<std::wstring>{L"", L"P1", L"T0", L"B0"})) << "the names themselves";
  EXPECT_EQ(List()->GetPicked(), 0);
  // Row 3 comes after two communication lines and one track, so it is border 0. The row number
  // itself is stored as the source index, and the builder finds the same curve from it.
  Pick(3);
  Press(L"Select");
  EXPECT_EQ(CurrentId(), 156);
  EXPECT_EQ(Value(hc::kParallelTracksSource), L"3");
  auto* builder = dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current());
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->Source(), &Task().borders[0]);
  EXPECT_EQ(builder->SourceLabel()->GetLabel()->GetText().ToWide(), L"B0");
  const auto& box = builder->Mapping().Box();
  EXPECT_EQ((std::vector<float>{box.left, box.top, box.right, box.bottom}), (std::vector<float>{500, 70, 790, 230}));

  // Of these kinds just 3 stands for a track, but 0, 1 and 2 list the tracks as well.
  for (const wchar_t* kind : {L"0", L"1", L"2", L"3"}) {
    Write(hc::kCreateCurve, kind);
    Show(154);
    EXPECT_EQ(List()->GetRowTexts(), std::vector<std::wstring>{L"T0"}) << kind;
    EXPECT_EQ(BarTitle(), L"Select Track");
  }
  AddPoints(1);
  Show(148);
  // Unlike the list of base points, this one has no row chosen at the start, and "Edit" stays on
  // the screen.
  Press(L"Edit");
  EXPECT_EQ(CurrentId(), 148) << "nothing until a row is chosen";
  Pick(0);
  Press(L"Edit");
  EXPECT_EQ(CurrentId(), 137);
  EXPECT_EQ(Value(hc::PointFields::kUtmX), L"0");
  // P0 has grid x = 0, which converts to (0 - 5000) / 1000 = -5 radians; the field shows degrees,
  // hence the factor.
  EXPECT_NEAR(std::stod(Value(hc::PointFields::kGeoLat)), -5 * 57.29577951308232, 1e-9) << "the grid position converted back";
}

// Checks how the shared curve editor turns kind and index into a title and a source for parallel
// tracks, then renames, adds along a border and deletes.
TEST_F(TaskEditingScreensTest, CurveEditorFollowsTheKindAndDeletesAfterTheQuestion) {
  Task().AddPipe({true, L"C0", {{0, 0, 0}, {5, 5, 0}}});
  Task().AddPipe({true, L"C1", {{0, 0, 0}, {5, 5, 0}}});
  for (int i = 0; i < 3; ++i) Task().AddTrack({true, L"T" + std::to_wstring(i), {{0, 0, 0}, {50, 5, 0}}});
  Task().AddBorder({true, L"B", {{0, 0, 0}, {40, 40, 0}}});
  struct Case {
    const wchar_t* kind;
    const wchar_t* index;
    const wchar_t* title;
    const wchar_t* source;
  };
  for (const Case& c : {Case{L"0", L"1", L"Edit Track", L"3"}, Case{L"3", L"1", L"Edit Track", L"3"},
                        Case{L"5", L"0", L"Edit Border Line", L"5"}, Case{L"4", L"1", L"Edit Comm Line", L"1"},
                        // read as an integer: these texts name no kind, as 0 does
                        Case{L"5.0", L"1", L"Edit Track", L"3"}, Case{L" 4", L"1", L"Edit Track", L"3"},
                        Case{L"4.5", L"1", L"Edit Track", L"3"}}) {
    Write(hc::kCreateCurve, c.kind);
    Write(hc::PointFields::kTmpInd, c.index);
    // A trim distance left from earlier use, which opening the editor must overwrite.
    Write(hc::kTrimStart, L"5");
    Show(139);
    EXPECT_EQ(Current()->GetTitle().ToWide(), L"Edit Curve") << "the registered title";
    ASSERT_NE(dynamic_cast<CKP4HGEditTrackScreen*>(Current()), nullptr);
    EXPECT_EQ(dynamic_cast<CKP4HGEditTrackScreen*>(Current())->StatusTitle(), c.title);
    EXPECT_EQ(Value(hc::kTrimStart), L"40000000");
    Press(L"Add parallel tracks");
    EXPECT_EQ(Value(hc::kParallelTracksSource), c.source) << c.kind;
  }
  // Fast add along the border, renamed first.
  Write(hc::kCreateCurve, L"5");
  // Kind, index and name are written first because the editor reads them as it opens; the name is
  // applied to the curve at that moment, with no button pressed.
  Write(hc::PointFields::kTmpInd, L"0");
  Write(hc::PointFields::kPointName, L"Quay");
  Show(139);
  EXPECT_EQ(Task().borders[0].name, L"Quay");
  Press(L"Fast add track along this Border");
  // The new track is appended after the existing ones and takes the border's new name with a
  // suffix.
  EXPECT_EQ(Task().tracks.back().name, L"Quay_along");
  EXPECT_EQ(CurrentId(), 127);

  // Deleting track 0 while track 2 is followed keeps following it under index 1.
  State().followMode = 2;
  // With no snake followed, followedTrack counts in the task's own list of tracks.
  State().followedSnake = -1;
  State().followedTrack = 2;
  Write(hc::kCreateCurve, L"3");
  Write(hc::PointFields::kTmpInd, L"0");
  // Opening the editor gives the curve the name in this field, so track 0's own name is written to
  // keep it T0 for the question below.
  Write(hc::PointFields::kPointName, L"T0");
  Show(139);
  const auto captions = Captions();
  // The button for a track along the curve belongs to borders, so it must be missing here.
  EXPECT_EQ(std::count(captions.begin(), captions.end(), L"Fast add track along this Border"), 0);
  Press(L"Delete Track");
  EXPECT_NE(MessageText().find(L"T0"), std::wstring::npos);
  AnswerYes();
  // Three tracks, plus the one added along the border, less the deleted one.
  EXPECT_EQ(Task().tracks.size(), 3u);
  EXPECT_EQ(State().followedTrack, 1);
  EXPECT_EQ(CurrentId(), 154);
}

// Opens the snake editor with different typed steps. Name and step are taken up as the screen
// opens, so each case writes the settings and calls Show again.
TEST_F(TaskEditingScreensTest, SnakeEditorRegeneratesOnlyForARealStepChangeAndKeepsThePassesForAStepItCannotLayOut) {
  // The second and third points lie 20 m apart. 20 / 3 is 6.67, which becomes 7 gaps, so the step
  // turns into 20 / 7 = 2.857 m and there are 8 passes.
  ASSERT_GE(Task().MakeSnake({{{0, 0, 0}, {40, 0, 0}, {40, 20, 0}}}, 3, L"S", 0), 0);
  EXPECT_EQ(Task().snakes[0].tracks.size(), 8u) << "20 m at 3 m: 20 / 7 and eight passes";
  EXPECT_NEAR(Task().snakes[0].step, 20.0 / 7, 1e-5);
  const float step = Task().snakes[0].step;
  Write(hc::PointFields::kTmpInd, L"0");
  Write(hc::PointFields::kPointName, L"Renamed");
  State().followMode = 2;
  // Follows pass 7, the last of the eight, so that a layout with fewer passes has to move it.
  State().followedSnake = 0;
  State().followedTrack = 7;
  Write(hc::kParallelTracksPeriod, std::to_wstring(step + 0.004));
  Show(136);
  EXPECT_EQ(Task().snakes[0].name, L"Renamed");
  // Passes get their names when they are laid out. The old name in the pass shows that the snake
  // was renamed without a rebuild.
  EXPECT_EQ(Task().snakes[0].tracks[0].name, L"S (0)") << "no rebuild within 5 mm";
  EXPECT_EQ(Task().snakes[0].step, step);
  Write(hc::kParallelTracksPeriod, L"5");
  Show(136);
  ASSERT_EQ(Task().snakes[0].tracks.size(), 5u);
  EXPECT_EQ(Task().snakes[0].tracks[0].name, L"Renamed (0)");
  // 20 m at 5 m gives 4 gaps and 5 passes. The followed pass 7 no longer exists, so the following
  // moves to the last one, 4.
  EXPECT_EQ(State().followedTrack, 4);
  // A step under a metre lays its passes as typed: 20 m at 0.5 m is 41 passes.
  Write(hc::kParallelTracksPeriod, L"0.5");
  Show(136);
  EXPECT_EQ(MessageText().find(L"Step"), std::wstring::npos);
  ASSERT_EQ(Task().snakes[0].tracks.size(), 41u);
  EXPECT_NEAR(Task().snakes[0].step, 0.5, 1e-5);
  // A step the passes cannot be laid out with keeps them, quietly, and the field shows the kept step.
  for (const wchar_t* refused : {L"0", L"-2", L"0.0001"}) {
    // Zero, a negative step and one far too small are tried in turn, each against the 41 passes
    // laid out above.
    Write(hc::kParallelTracksPeriod, refused);
    Show(136);
    EXPECT_EQ(MessageText().find(L"Step"), std::wstring::npos) << refused;
    EXPECT_EQ(Task().snakes[0].tracks.size(), 41u) << refused;
    // An exact comparison: the text written back must give the very value of the snake's float
    // step.
    EXPECT_EQ(std::stod(Value(hc::kParallelTracksPeriod)), Task().snakes[0].step) << refused;
  }
}

TEST_F(TaskEditingScreensTest, SnakeEditorComparesTheTypedStepWithTheSnakesAsFloats) {
  // 30 m between the second and third points: steps 3 and 0.5 are laid out exactly. Near the
  // 5 mm bound a float and a double part ways: 3.005 as a float lies beyond it, 0.505 within.
  ASSERT_GE(Task().MakeSnake({{{0, 0, 0}, {40, 0, 0}, {40, 30, 0}}}, 3, L"S", 0), 0);
  // The cases below depend on the step being exactly 3, so the test stops here if the layout
  // rounds it.
  ASSERT_EQ(Task().snakes[0].step, 3.0f);
  Write(hc::PointFields::kTmpInd, L"0");
  // rebuilt says whether the typed step must count as a change from setStep.
  const struct {
    const wchar_t *setStep, *typed, *name;
    bool rebuilt;
  } cases[] = {{L"3", L"3.005", L"R", true}, {L"0.5", L"0.505", L"Q", false}};
  for (const auto& c : cases) {
    // The first pass of each case sets the starting step under the name S. The second changes name
    // and step together, and the name in the first pass then tells whether the passes were laid
    // out again.
    Write(hc::PointFields::kPointName, L"S");
    Write(hc::kParallelTracksPeriod, c.setStep);
    Show(136);
    ASSERT_EQ(Task().snakes[0].tracks[0].name, L"S (0)");
    Write(hc::PointFields::kPointName, c.name);
    Write(hc::kParallelTracksPeriod, c.typed);
    Show(136);
    EXPECT_EQ(Task().snakes[0].name, c.name);
    // The comparison yields true when the pass carries the new name, and that must equal the
    // expected answer for the typed step.
    EXPECT_EQ(Task().snakes[0].tracks[0].name == std::wstring(c.name) + L" (0)", c.rebuilt) << c.typed;
  }
}

TEST_F(TaskEditingScreensTest, TrimScreenSwapsSnapsAndKeepsTheDensifiedStretch) {
  // 50 m to the east and then 1.5 m to the north, so distances along the first part equal the east
  // value.
  Task().AddTrack({true, L"T", {{0, 0, 0}, {0, 50, 0}, {1.5f, 50, 0}}});
  // This setting is the step for densifying the curve, here one point per metre.
  State().settings.recPathMinStep = 1;
  Write(hc::kCreateCurve, L"3");
  Write(hc::PointFields::kTmpInd, L"0");
  Write(hc::kTrimStart, L"10");
  Write(hc::kTrimEnd, L"30");
  Show(134);
  auto* trim = dynamic_cast<CKP4HGCutTrackScreen*>(Current());
  ASSERT_NE(trim, nullptr);
  EXPECT_EQ(trim->GetTitle().ToWide(), L"Trim Track");
  EXPECT_EQ(trim->StatusTitle(), L"Trim Track");
  ASSERT_TRUE(trim->Usable());
  // The first segment gives points 0 to 50, which are 51. The second is not longer than one and a
  // half steps and adds just its end point.
  EXPECT_EQ(trim->Points().size(), 52u) << "50 m densified every metre, the 1.5 m segment not";
  // The two distances were typed the wrong way round and are exchanged: the start setting holds
  // the larger one and belongs to Stretch().last, the end setting the smaller one and to first.
  EXPECT_EQ(Value(hc::kTrimStart), L"30");
  EXPECT_EQ(Value(hc::kTrimEnd), L"10");
  EXPECT_EQ(trim->Stretch().first, 10);
  EXPECT_EQ(trim->Stretch().last, 30);
  // A tap at the point 45 m along moves the start marker there.
  const auto& at = trim->Points()[45];
  // The screen position is made from east for the horizontal and north for the vertical, hence y
  // before x. 45 m is nearer to the marker at 30 m than to the one at 10 m.
  trim->DoClick(trim->Mapping().ScreenX(at.y), trim->Mapping().ScreenY(at.x));
  EXPECT_EQ(trim->Stretch().last, 45);
  EXPECT_EQ(Value(hc::kTrimStart), L"45");
  Press(L"Save changes");
  EXPECT_EQ(CurrentId(), 139);
  // Points 10 to 45 are kept with both ends, which makes 36. The curve is saved with its densified
  // points, not with the three it began with.
  EXPECT_EQ(Task().tracks[0].points.size(), 36u);

  // A curve along one north line cannot be previewed: nothing to tap, nothing saved.
  Task().AddTrack({true, L"N", {{0, 0, 0}, {30, 0, 0}}});
  Write(hc::PointFields::kTmpInd, L"1");
  Show(134);
  // Show has made a new screen, so the pointer is fetched again and the old one must not be used.
  trim = dynamic_cast<CKP4HGCutTrackScreen*>(Current());
  ASSERT_NE(trim, nullptr);
  EXPECT_FALSE(trim->Usable());
  Press(L"Save changes");
  EXPECT_EQ(Task().tracks[1].points.size(), 2u);
}

// Builds a path point by point and checks which piece the two distances choose. The newest point
// has index 0, and distances count back from it.
TEST_F(TaskEditingScreensTest, PathScreenChoosesThePieceBackFromTheNewestPoint) {
  // The east value alternates between 0 and 1, so each segment is the root of 101, about 10.05 m.
  for (int i = 0; i <= 20; ++i)
    State().path.Append({{static_cast<float>(10 * i), static_cast<float>(i % 2), 0}}, 0.5f);
  Write(hc::kCreateCurve, L"5");
  // Written with the smaller distance as the start; the screen exchanges the two, as the values
  // read back below show.
  Write(hc::kTrimStart, L"55");
  Write(hc::kTrimEnd, L"95");
  Show(158);
  auto* path = dynamic_cast<CKP4HGMakeTrackFromPathScreen*>(Current());
  ASSERT_NE(path, nullptr);
  ASSERT_TRUE(path->Usable());
  EXPECT_EQ(path->StatusTitle(), L"Border From Path");
  // Every segment is a little over 10 m, so 55 m and 95 m fall in the 6th and 10th segments.
  EXPECT_EQ(path->Piece().newer, 5);
  EXPECT_EQ(path->Piece().older, 10);
  // Ten segments are about 100.5 m and five about 50.2 m, and the settings show them as whole
  // metres. The fields thus give the places of the points chosen and not the 95 and 55 typed.
  EXPECT_EQ(Value(hc::kTrimStart), L"100");
  EXPECT_EQ(Value(hc::kTrimEnd), L"50");
  Press(L"Make Border");
  ASSERT_EQ(Task().borders.size(), 1u);
  EXPECT_EQ(Task().borders[0].name, L"New Border 0");
  EXPECT_EQ(Task().borders[0].points.size(), 6u);
  // Piece indices 10 to 5 hold north values from 100 to 150. The border starts with the oldest, so
  // its first x is 100.
  EXPECT_EQ(Task().borders[0].points.front().x, 100.0f) << "oldest first, as the vessel went";
  EXPECT_EQ(CurrentId(), 127);

  // With an empty path the screen still opens, but the button must add no second border.
  State().path.Clear();
  Show(158);
  path = dynamic_cast<CKP4HGMakeTrackFromPathScreen*>(Current());
  ASSERT_NE(path, nullptr);
  EXPECT_FALSE(path->Usable());
  Press(L"Make Border");
  EXPECT_EQ(Task().borders.size(), 1u);
}

// Goes through the parallel and the snake builder: an unusable source, the scale, the smallest
// step, a source that does not exist, and a snake put together from picked points.
TEST_F(TaskEditingScreensTest, BuildersShowTheirChoicesAndRefuseTinySteps) {
  Task().AddTrack({true, L"Line", {{0, 0, 0}, {0, 0, 0}}});
  Write(hc::kParallelTracksSource, L"0");
  Show(156);
  auto* builder = dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current());
  ASSERT_NE(builder, nullptr);
  EXPECT_FALSE(builder->Mapping().Usable()) << "a source all in one place: the red cross, no infinite scale";
  // The same track gets new points, and the builder is opened again to fit its preview to them.
  Task().tracks[0].points = {{0, 0, 0}, {100, 0, 0}};
  Show(156);
  builder = dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current());
  ASSERT_TRUE(builder->Mapping().Usable()) << "north-south: scaled by its north extent";
  EXPECT_FLOAT_EQ(builder->Mapping().Scale(), 150.0f / 100) << "the box's 160 px less the margins";
  // Half a metre is refused by this builder with a message, while the snake editor lays out its
  // passes with the same step.
  Write(hc::kParallelTracksPeriod, L"0.5");
  Press(L"Make Tracks");
  EXPECT_EQ(MessageText(), L"Step must be at least 1 m");
  EXPECT_EQ(Task().tracks.size(), 1u);
  // Index 9 lies beyond the single track, and the label shows the mark for no choice.
  Write(hc::kParallelTracksSource, L"9");
  Show(156);
  EXPECT_EQ(dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current())->SourceLabel()->GetLabel()->GetText().ToWide(), L"---");

  // The middle point has no name and must appear as dashes in the list, while its value stays
  // empty.
  Task().AddSpecialPoint({true, {0, 0, 0}, L"A"});
  Task().AddSpecialPoint({true, {40, 0, 0}, L""});
  Task().AddSpecialPoint({true, {40, 20, 0}, L"C"});
  Show(138);
  // Besides opening the builder this puts the step back to 3 from the 0.5 written above, which the
  // pass count at the end depends on.
  Press(L"Add Snake");
  // Several buttons may bear this caption; the first in tree order belongs to the first snake
  // point and leads to list 143.
  Press(L"Change");
  ASSERT_EQ(CurrentId(), 143);
  ASSERT_NE(Button(L"Select"), nullptr);
  EXPECT_NE(dynamic_cast<hc::SelectPoint1ForSnakeCommand*>(Button(L"Select")->GetCommand().get()), nullptr)
      << "the first point's list holds the first point's command";
  EXPECT_EQ(List()->GetRowTexts(), (std::vector<std::wstring>{L"A", L"--", L"C"}));
  EXPECT_EQ(List()->GetRowValues(), (std::vector<std::wstring>{L"A", L"", L"C"}));
  // No row is picked before this, so the list's starting row, point A, is taken.
  Press(L"Select");
  ASSERT_EQ(CurrentId(), 157);
  // The settings hold indices into the special points. Writing them takes the place of going
  // through the other two lists, and the screen is opened again to read them.
  Write(hc::kSnakeSourcePoint[1], L"1");
  Write(hc::kSnakeSourcePoint[2], L"2");
  Show(157);
  auto* snake = dynamic_cast<CKP4HGMakeSnakeScreen*>(Current());
  ASSERT_NE(snake, nullptr);
  EXPECT_EQ(snake->NameLabel(0)->GetLabel()->GetText().ToWide(), L"A");
  Press(L"Make Snake");
  ASSERT_EQ(Task().snakes.size(), 1u);
  EXPECT_EQ(Task().snakes[0].name, L"Snake 0");
  // Points two and three are 20 m apart, so a step of 3 gives 7 gaps and 8 passes.
  EXPECT_EQ(Task().snakes[0].tracks.size(), 8u);
}

// The path's markers are 12 pixels across whole, also where the point lies on the fit's edge and
// the marker reaches past the box.
TEST_F(TaskEditingScreensTest, PathMarkersAreDrawnWholeAtTheBoxEdge) {
  // Oldest first: the oldest point lies on the east edge, reached along a north-south segment.
  for (const Yt::YVector3f& point : {Yt::YVector3f{10, 100, 0}, Yt::YVector3f{0, 100, 0}, Yt::YVector3f{0, 0, 0}})
    State().path.Append({point}, 0.5f);
  Write(hc::kCreateCurve, L"3");
  // A start far beyond the 110 m of path and an end of 0 choose the whole path, which puts a
  // marker on its oldest point at the east edge.
  Write(hc::kTrimStart, L"6000");
  Write(hc::kTrimEnd, L"0");
  Show(158);
  auto* path = dynamic_cast<CKP4HGMakeTrackFromPathScreen*>(Current());
  ASSERT_TRUE(path && path->Usable());
  // Clears what was recorded while the screen opened, so the list holds a single drawing of the
  // screen.
  gfx_->ClearCalls();
  Current()->DoDraw();
  const std::vector<std::string> calls = gfx_->GetCalls();
  // Every line from the first red call to the end of the drawing is counted, whatever its colour.
  // The check therefore also expects that no other line is drawn after the markers.
  const auto red = std::find(calls.begin(), calls.end(), "SetForegroundColor 255 0 0 255");
  ASSERT_NE(red, calls.end());
  std::vector<float> lengths;
  for (auto call = red; call != calls.end(); ++call) {
    float x1, y1, x2, y2;
    // Four numbers are read just from calls that start with "Line"; for other calls sscanf stops
    // early and they are left out.
    if (std::sscanf(call->c_str(), "Line %f %f %f %f", &x1, &y1, &x2, &y2) == 4)
      lengths.push_back(std::hypot(x2 - x1, y2 - y1));
  }
  ASSERT_EQ(lengths.size(), 2u);
  for (float length : lengths) EXPECT_NEAR(length, 12.0f, 0.01f);
}

// With a preview the labels stand on the grey cover around it and are drawn dark to read there;
// without one nothing covers the screen, and they keep the theme's label look.
TEST_F(TaskEditingScreensTest, ParallelBuilderLabelsReadOnWhatLiesBehindThem) {
  // A label on a screen without this cover gives the theme's colour to compare with.
  Show(157);
  CKP4LabelControl* themeLabel = LabelOf(L"Snake source points:");
  ASSERT_NE(themeLabel, nullptr);
  const StyleColor theme = themeLabel->GetStoredTextStyle().GetColor();
  // Collects the colours of the two captions and of the source's name on the current screen. It is
  // called again after each Show, since the labels belong to the screen shown then.
  const auto colours = [&] {
    std::vector<StyleColor> found;
    for (const wchar_t* text : {L"Number of tracks:", L"Source track:"})
      if (auto* label = LabelOf(text)) found.push_back(label->GetStoredTextStyle().GetColor());
    auto* builder = dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current());
    if (builder) found.push_back(builder->SourceLabel()->GetStoredTextStyle().GetColor());
    return found;
  };
  // With no source chosen there is no preview and so no cover.
  Write(hc::kParallelTracksSource, L"-1");
  Show(156);
  for (const StyleColor& colour : colours())
    EXPECT_TRUE(colour.GetRed() == theme.GetRed() && colour.GetGreen() == theme.GetGreen() &&
                colour.GetBlue() == theme.GetBlue())
        << "no cover behind them";
  Task().AddTrack({true, L"Line", {{0, 0, 0}, {100, 40, 0}}});
  Write(hc::kParallelTracksSource, L"0");
  Show(156);
  const std::vector<StyleColor> covered = colours();
  // Makes sure that all three labels were found; a shorter list would let the loop below pass with
  // less checked.
  ASSERT_EQ(covered.size(), 3u);
  // 215 is the grey of the cover that the preview test finds in the recorded drawing.
  for (const StyleColor& colour : covered)
    EXPECT_GE(ContrastRatio(colour, StyleColor::FromStyle({215, 215, 215, 255})), 4.5);
}

// The mark of no choice is a text of the screen; the names of curves and points stand as they are.
TEST_F(TaskEditingScreensTest, BuildersTranslateTheirNoChoiceMark) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  // The snake screen's group also translates the text "A". Since a point bears that name, the test
  // can tell a looked-up name from one shown as it is.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" + Group("Make parallel tracks", Entry("---", "(keine)")) +
                                        Group("Make Snake", Entry("---", "(kein)")) +
                                        Group("Make Snake", Entry("A", "nicht"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  Write(hc::kParallelTracksSource, L"-1");
  Show(156);
  EXPECT_EQ(dynamic_cast<CKP4HGMakeParallelTracksScreen*>(Current())->SourceLabel()->GetLabel()->GetText().ToWide(),
            L"(keine)");
  Task().AddSpecialPoint({true, {0, 0, 0}, L"A"});
  Write(hc::kSnakeSourcePoint[0], L"0");
  Write(hc::kSnakeSourcePoint[1], L"-1");
  // There is one special point, so index 5 points at nothing and must read the same as -1.
  Write(hc::kSnakeSourcePoint[2], L"5");
  Show(157);
  auto* snake = dynamic_cast<CKP4HGMakeSnakeScreen*>(Current());
  ASSERT_NE(snake, nullptr);
  EXPECT_EQ(snake->NameLabel(0)->GetLabel()->GetText().ToWide(), L"A");
  EXPECT_EQ(snake->NameLabel(1)->GetLabel()->GetText().ToWide(), L"(kein)");
  EXPECT_EQ(snake->NameLabel(2)->GetLabel()->GetText().ToWide(), L"(kein)");
  // Leaves German and then asks for a provider under the other kind before going back, so that the
  // texts loaded here do not reach later tests.
  GetStringResourceProvider()->SetLanguage(L"");
  Localization::GetProviderHolder().SetKind(0);
  GetStringResourceProvider();
  Localization::GetProviderHolder().SetKind(1);
}

TEST_F(TaskEditingScreensTest, TypedPointsAreRefusedWithoutANameOrANumber) {
  // The menu is opened first because it prepares the fields of the new point, such as the
  // suggested name.
  Show(131);
  Show(130);
  EXPECT_EQ(Value(hc::PointFields::kSolType), L"5");
  Write(hc::PointFields::kPointName, L"");
  Press(L"Make from UTM coords");
  EXPECT_EQ(MessageText(), L"Name can't be empty");
  Write(hc::PointFields::kPointName, L"Buoy");
  // This text does not count as a usable number. The name is valid by now, so the latitude is what
  // keeps the point from being made.
  Write(hc::PointFields::kGeoLat, L"nan");
  Press(L"Make from WGS84");
  EXPECT_TRUE(Task().specialPoints.empty());
  // The fields take degrees; the conversion behind the button works in radians.
  Write(hc::PointFields::kGeoLat, L"2");
  Write(hc::PointFields::kGeoLon, L"3");
  Write(hc::PointFields::kGeoAlt, L"1");
  Press(L"Make from WGS84");
  ASSERT_EQ(Task().specialPoints.size(), 1u) << "one point, not two";
  EXPECT_EQ(Task().specialPoints[0].name, L"Buoy");
  // After a point is made the menu is current again and has already prepared the next name from
  // the new count.
  EXPECT_EQ(CurrentId(), 131);
  EXPECT_EQ(Value(hc::PointFields::kPointName), L"New Point 2");
  // 2 degrees are 0.0349 radians, which the shift turns into about 5034.9. The comparison is
  // exact, so the setting's text must keep the full value.
  EXPECT_EQ(std::stod(Value(hc::PointFields::kUtmX)), 2 * 1000 * 0.017453292519943295 + 5000);
}

// The point editor keeps its half column down to its last two buttons.
TEST_F(TaskEditingScreensTest, PointEditorKeepsItsHalfColumnToTheLastButton) {
  AddPoints(1);
  Write(hc::PointFields::kTmpInd, L"0");
  Show(137);
  // The half width is taken from the screen's own layout, so the check does not fix a number of
  // pixels.
  const StylesGen::ILayout& layout = Current()->GetBuilder().GetLayout();
  for (const wchar_t* caption : {L"Reset from WGS84", L"Guide to the point", L"Delete point"}) {
    CKP4ButtonControl* button = Button(caption);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthHalf()) << Util::WideToUtf8(caption);
  }
}

// PROJ's grid positions (east, north) of geodetic ones in degrees, through cs2cs; empty when it
// cannot be run.
std::vector<std::pair<double, double>> ProjUtm33(const std::vector<std::pair<double, double>>& latLon,
                                                 const std::string& folder) {
  const std::string input = folder + "/cs2cs-in.txt";
  {
    // The inner block closes the file, and with that writes it out, before the other program reads
    // it.
    std::ofstream out(input);
    // The default of six digits would shorten the coordinates, and a few metres lost here would
    // hide the millimetres being compared.
    out.precision(12);
    for (const auto& [lat, lon] : latLon) out << lat << ' ' << lon << " 0\n";
  }
  std::vector<std::pair<double, double>> grid;
  // The first system takes latitude before longitude, as the input is written; the second answers
  // with east before north.
  std::FILE* pipe = ::popen(("cs2cs -f %.6f EPSG:4326 EPSG:32633 < '" + input + "'").c_str(), "r");
  // The empty result is caught by the caller, which compares the number of answers with the number
  // of positions.
  if (pipe == nullptr) return grid;
  double east = 0, north = 0, height = 0;
  while (std::fscanf(pipe, "%lf %lf %lf", &east, &north, &height) == 3) grid.emplace_back(east, north);
  ::pclose(pipe);
  return grid;
}

// The point made over the catalogue's UTM zone 33N, reached as in the program through the
// session's survey-layer conversion: its grid fields agree with PROJ within a millimetre.
TEST_F(TaskEditingScreensTest, PointFromWgs84OverUtmZone33AgreesWithProj) {
  // Needs an outside program; without it the test is skipped and not failed.
  if (std::system("command -v cs2cs > /dev/null") != 0) GTEST_SKIP() << "PROJ's cs2cs is not installed";
  CoordinateSystem utm;
  std::string error;
  ASSERT_TRUE(HydroGuidance::MakeCatalogueSystem(HYDRO_GENERATED_CATALOGUE, "WGS 84 / UTM zone 33N", utm, error))
      << error;
  auto& session = HydroGuidanceScreens::HydroSession::Instance();
  // Clears the hook on every way out, a failed assertion included. The hook refers to the local
  // utm, which is declared earlier and so is destroyed after this has run.
  struct Restore {
    HydroGuidanceScreens::HydroSession& session;
    ~Restore() { session.Grid().system = {}; }
  } restore{session};
  session.Grid().system = [&utm] { return &utm; };
  // Replaces the fixture's shift by the session's own grid, so that the catalogue's system is
  // really used.
  session.Environment().grid = &session.Grid();

  // On the central meridian, at the zone's edges, near the equator and far north.
  const std::vector<std::pair<double, double>> positions = {
      {50.0, 15.0}, {54.321, 12.0}, {47.5, 17.99}, {0.5, 14.2}, {69.65, 18.95}, {36.1, 13.37}};
  // All positions are converted in one run, and the answers come in the order of the input, so
  // index i fits both lists.
  const auto proj = ProjUtm33(positions, dir_);
  ASSERT_EQ(proj.size(), positions.size()) << "cs2cs gave no answer for every position";
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const auto [lat, lon] = positions[i];
    // The menu and the entry screen are opened anew for each position, so that no field is left
    // from the one before.
    Show(131);
    Show(130);
    Write(hc::PointFields::kPointName, L"Mark " + std::to_wstring(i));
    Write(hc::PointFields::kGeoLat, Settings::ValueToSettingText(lat));
    Write(hc::PointFields::kGeoLon, Settings::ValueToSettingText(lon));
    Write(hc::PointFields::kGeoAlt, L"0");
    // Counted before the press, so that exactly one new point is expected each time; if none
    // comes, the message shown explains why.
    const std::size_t before = Task().specialPoints.size();
    Press(L"Make from WGS84");
    ASSERT_EQ(Task().specialPoints.size(), before + 1) << lat << " " << lon << ": " << MessageText();
    // The grid fields hold north as X and east as Y.
    EXPECT_NEAR(std::stod(Value(hc::PointFields::kUtmX)), proj[i].second, 1e-3) << "north at " << lat << " " << lon;
    EXPECT_NEAR(std::stod(Value(hc::PointFields::kUtmY)), proj[i].first, 1e-3) << "east at " << lat << " " << lon;
  }
}

// Shapefiles made by GDAL from GeoJSON: a line file whose table names the first and third lines,
// a point file, and one with an upper-case index extension, which is never listed.
TEST_F(TaskEditingScreensTest, ShapefilePickersListUsableFilesAndNameUnnamedEntities) {
  if (std::system("command -v ogr2ogr > /dev/null") != 0) GTEST_SKIP() << "GDAL's ogr2ogr is not installed";
  const std::string folder = dir_ + "/data/Guidance";
  // An empty subfolder, so that the list also has a folder to show.
  fs::create_directories(folder + "/sub");
  // Writes one GeoJSON file, converts it and deletes it, which leaves just the shapefile's own
  // files in the folder. The assertion inside leaves the lambda and not the test.
  const auto make = [&](const std::string& name, const std::string& features) {
    const std::string json = folder + "/" + name + ".geojson";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // converter starts.
    std::ofstream(json) << R"({"type":"FeatureCollection","features":[)" << features << "]}";
    const std::string command = "ogr2ogr -f 'ESRI Shapefile' '" + folder + "/" + name + ".shp' '" + json + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::remove(json);
  };
  // The text ends with the brace that closes the feature, so each use follows the properties
  // directly and needs just a comma before the next.
  const std::string line = R"("geometry":{"type":"LineString","coordinates":[[15.0,50.0],[15.001,50.001]]})";
  make("lines", R"({"type":"Feature","properties":{"NAME":"first"},)" + line + R"(},{"type":"Feature","properties":{"NAME":""},)" +
                    line + R"(},{"type":"Feature","properties":{"NAME":"third"},)" + line + "}");
  const std::string point = R"("geometry":{"type":"Point","coordinates":[15.0,50.0]})";
  make("buoys", R"({"type":"Feature","properties":{"NAME":"b1"},)" + point + R"(},{"type":"Feature","properties":{"NAME":"b2"},)" + point + "}");
  make("UPPER", R"({"type":"Feature","properties":{"NAME":"u"},)" + line + "}");
  // The main file keeps its lower-case extension; the index file alone is renamed, and that is
  // enough to keep the shapefile off the list.
  fs::rename(folder + "/UPPER.shx", folder + "/UPPER.SHX");

  Bar();
  Show(132);
  Press(L"Load From file");
  ASSERT_EQ(CurrentId(), 141);
  auto rows = List()->GetRowTexts();
  // The order of the rows is not what is tested, so they are sorted for the comparison.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"[..]", L"[sub]", L"buoys", L"lines"}));
  EXPECT_EQ(BarTitle(), L"Curve Files");
  // The unsorted rows are read again, because Pick needs the place of "lines" in the list as it is
  // shown.
  const auto original = List()->GetRowTexts();
  Pick(static_cast<int>(std::find(original.begin(), original.end(), L"lines") - original.begin()));
  Press(L"Select");
  ASSERT_EQ(CurrentId(), 140);
  // The second entity has an empty name and is shown with its zero-based place in the file.
  EXPECT_EQ(List()->GetRowTexts(), (std::vector<std::wstring>{L"first", L"Unnamed (1)", L"third"}));
  Pick(1);
  Press(L"Select");
  EXPECT_EQ(CurrentId(), 132);
  ASSERT_EQ(Task().tracks.size(), 1u);
  // The track made from it does not take over the "(1)" of the list but gets a number of its own,
  // here 0 for the first track.
  EXPECT_EQ(Task().tracks[0].name, L"Unnamed 0");
  EXPECT_EQ(Task().tracks[0].points.size(), 2u);

  // The two buoys lie on one spot: as a border they thin out to one point, which adds nothing
  // and says nothing.
  Show(128);
  Press(L"Load From file");
  const auto files = List()->GetRowTexts();
  // The row is looked up by its text, since its place depends on the order in which the files are
  // listed.
  Pick(static_cast<int>(std::find(files.begin(), files.end(), L"buoys") - files.begin()));
  Press(L"Select");
  EXPECT_FALSE(MessageShown() && MessageText() == L"Failed to read curve");
  EXPECT_EQ(CurrentId(), 128);
  EXPECT_TRUE(Task().borders.empty());

  Show(131);
  Press(L"Load From file");
  EXPECT_EQ(BarTitle(), L"Points Files");
  rows = List()->GetRowTexts();
  // The line file is offered for curves but must be missing from the list of point files.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), L"lines"), 0);
}

// What the previews draw: the kept stretch green and three pixels wide, the arrow head red; an
// unusable preview only its red crossed box, nothing of the task.
TEST_F(TaskEditingScreensTest, PreviewsDrawTheKeptStretchGreenAndAnUnusableOneCrossedRed) {
  // The first track has extent in both directions and can be previewed; the second runs due north
  // and cannot.
  Task().AddTrack({true, L"T", {{0, 0, 0}, {0, 50, 0}, {20, 50, 0}}});
  Task().AddTrack({true, L"N", {{0, 0, 0}, {30, 0, 0}}});
  Write(hc::kCreateCurve, L"3");
  // Opens the trim screen for one track and returns the calls of a single drawing as one text, a
  // call per line. That lets a search check two neighbouring calls at once, as with the green
  // colour and the line width after it.
  const auto draw = [this](const wchar_t* index) {
    Write(hc::PointFields::kTmpInd, index);
    Show(134);
    gfx_->ClearCalls();
    Current()->DoDraw();
    std::string calls;
    for (const std::string& call : gfx_->GetCalls()) calls += call + "\n";
    return calls;
  };
  const std::string usable = draw(L"0");
  EXPECT_NE(usable.find("SetForegroundColor 0 255 0 255\nSetLineWidth 3"), std::string::npos) << usable;
  EXPECT_NE(usable.find("SetForegroundColor 190 190 190 255"), std::string::npos) << "the task in grey";
  EXPECT_EQ(usable.find("SetForegroundColor 255 0 0 255"), std::string::npos) << "the arrow heads in black";
  EXPECT_NE(usable.find("SetForegroundColor 215 215 215 255"), std::string::npos) << "the cover outside the box";
  // Distances other than zero, so that the zeros read back were written by the screen.
  Write(hc::kTrimStart, L"25");
  Write(hc::kTrimEnd, L"5");
  const std::string unusable = draw(L"1");
  EXPECT_EQ(Value(hc::kTrimStart), L"0") << "no stretch on an unusable curve";
  EXPECT_EQ(Value(hc::kTrimEnd), L"0");
  EXPECT_EQ(unusable.find("SetForegroundColor 190 190 190 255"), std::string::npos) << unusable;
  EXPECT_EQ(unusable.find("SetForegroundColor 0 255 0 255"), std::string::npos) << unusable;
  std::size_t red = 0;
  // Counts how often red is set. Each search starts one character after the last find, so the same
  // call is not counted twice.
  for (std::size_t at = unusable.find("SetForegroundColor 255 0 0 255"); at != std::string::npos;
       at = unusable.find("SetForegroundColor 255 0 0 255", at + 1))
    ++red;
  EXPECT_EQ(red, 6u) << "four sides and two diagonals";
  EXPECT_NE(unusable.find("SetForegroundColor 215 215 215 255"), std::string::npos) << "the cover outside the box";
}

// A button's command may run after its screen has gone (posted just before a switch): it then
// does nothing, and what it pointed at is still there (the sanitizer would see it otherwise).
TEST_F(TaskEditingScreensTest, ACommandWhoseListHasGoneDoesNothing) {
  AddPoints(3);
  Write(hc::kCreateCurve, L"3");
  Show(147);
  Pick(0);
  // The pointer is kept here, so the command itself outlives the screen it was made for.
  const CGUICommandPtr toggle = Button(L"+/-")->GetCommand();
  Press(L"+/-");
  Pick(1);
  Press(L"+/-");
  // Two points are marked by now, so this command would have a line to build if its list were
  // still there.
  const CGUICommandPtr build = Button(L"Build Track")->GetCommand();
  // Leaves the list before either command runs, which is the order the test is about.
  Show(kHome);
  Run(toggle);
  Run(build);
  // Neither command may add a track or change the screen, although both were taken from a working
  // list.
  EXPECT_TRUE(Task().tracks.empty());
  EXPECT_EQ(CurrentId(), kHome);
}

}  // namespace
