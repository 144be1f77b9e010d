/*
 * Drives the hydro commands through the kit's command loop against a live guidance state and a
 * task store in a temporary folder, and checks the state, settings, files and requested screens
 * they leave behind. The fixture installs an environment whose settings are a map and whose screen
 * services only record. Run() queues a command and waits until the loop is idle; Switches(),
 * Boxes() and Answer() then take what was recorded and empty it, so a later check sees only newer
 * events. Commands that take an int pointer read the caller's variable when they run, which the
 * tests use to change a selection between runs.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Tables/ModelItems.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/ConstructionListCommands.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/CurveFileCommands.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Commands/HydroCommands/NearestObjectCommands.h"
#include "Commands/HydroCommands/NullCommand.h"
#include "Commands/HydroCommands/TaskOperations.h"
#include "Commands/HydroCommands/PathCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Commands/HydroCommands/ViewCommands.h"
#include "Guidance/Hydro/tests/Fakes.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Utils/Text/TextConversion.h"

namespace fs = std::filesystem;
using namespace HydroGuidanceCommands;

namespace {

// Appends one word per call to a single string, so a test checks which calls came and in what
// order with one comparison. The trailing blank is part of the expected text.
struct RecordingView : IHydroView {
  void UserZoomIn() override { calls += "in "; }
  void UserZoomOut() override { calls += "out "; }
  void SwitchViewMode() override { calls += "view "; }
  void ToggleOrientationType() override { calls += "orientation "; }
  void ToggleHorVer() override { calls += "horver "; }
  std::string calls;
};

// The hydro state and store over a temporary data folder, settings in a map, and the kit loop
// with recording screen services: a command is queued and the loop turns until it and its
// follow-ups ran.
class HydroCommandsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char pattern[] = "/tmp/yq-hydro-commands-XXXXXX";
    root_ = ::mkdtemp(pattern);
    state_ = std::make_unique<HydroGuidance::GuidanceState>(grid_, ecef_, records_);
    // Built from *state_, so the state has to exist first; TearDown releases the two in the
    // opposite order.
    store_ = std::make_unique<HydroGuidance::TaskStore>(*state_, grid_, root_ + "/Guidance");
    environment_.state = state_.get();
    environment_.store = store_.get();
    // The environment's fixes member is not set here; the test of the receiver position sets it
    // itself.
    environment_.grid = &grid_;
    environment_.view = &view_;
    environment_.dataFolder = Util::Utf8ToWide(root_);
    // operator[] gives an empty text for an id never written, and also leaves an entry for it in
    // the map. A test that expects settings_ to be empty therefore also fails when a command
    // merely read a setting.
    environment_.readSetting = [this](const std::string& id) { return settings_[id]; };
    environment_.writeSetting = [this](const std::string& id, const std::wstring& v) { settings_[id] = v; };
    // The address is installed, not a copy: a test that later puts another grid into environment_
    // changes what the next command sees.
    SetEnvironment(&environment_);
    HydroGuidance::Task::SetEditorOpener(&OpenEditorOf);  // as the hydro action screen does
  }
  // The opener and the environment are taken out first, while the state and store they lead to
  // still exist. The folder is removed only after the store is gone.
  void TearDown() override {
    HydroGuidance::Task::SetEditorOpener(nullptr);
    SetEnvironment(nullptr);
    store_.reset();
    state_.reset();
    fs::remove_all(root_);
    CommandsTest::TearDown();
  }

  // The smart pointer takes over the command, so callers pass a plain new and delete nothing. A
  // command that is looked at or run again afterwards must also be held by a CGUICommandPtr in the
  // test, as keepSave and keepLoad do, or it may be gone after the first run.
  void Run(CGUICommand* command) {
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    RunUntilIdle();
  }
  // The screens switched to since the last call.
  std::vector<int> Switches() {
    std::vector<int> ids;
    for (const auto& s : services_.switches) {
      // Checked for each recorded switch, so every test that calls this also proves that its
      // commands go forward and pass no arguments.
      EXPECT_EQ(s.mode, Commands::kForward);
      EXPECT_EQ(s.args, nullptr);
      ids.push_back(s.screenId);
    }
    // Emptied so that the next call reports only later switches. A test that leaves switches
    // untaken finds them at the front of its next list.
    services_.switches.clear();
    return ids;
  }
  // Answers the only open question.
  void Answer(bool yes) {
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(services_.questions.size(), 1u);
    // A copy, so the yes and no commands stay alive when the list is emptied. It is emptied before
    // the answer runs, so a question raised by the answer itself would remain visible.
    auto question = services_.questions.back();
    services_.questions.clear();
    // Checked even when the answer is yes: declining has to be a command that does nothing.
    EXPECT_NE(dynamic_cast<NullCommand*>(question.no.get()), nullptr);
    Run(yes ? question.yes.get() : question.no.get());
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& b : services_.boxes) {
      // A box of another kind fails the test but is still listed, so the text comparison that
      // follows shows which one it was.
      EXPECT_EQ(b.kind, 1);
      texts.push_back(b.text);
    }
    services_.boxes.clear();
    return texts;
  }
  // Several tests rely on this order and these values: buoy is index 0 at x 7, pier is index 1 at
  // x -7.
  void AddPoints() {
    state_->task.AddSpecialPoint({true, {7, 8, 3}, L"buoy"});
    state_->task.AddSpecialPoint({true, {-7, 8, 0}, L"pier"});
  }
  // Lays count snakes of step 4 over the same three points, named S0, S1 and so on, so a name
  // tells the index a snake had when it was made. MakeSnake must return 0 or more here.
  void AddSnakes(int count) {
    for (int i = 0; i < count; ++i)
      ASSERT_GE(state_->task.MakeSnake({{{0, 0, 0}, {40, 0, 0}, {40, 12, 0}}}, 4, L"S" + std::to_wstring(i), 0), 0);
  }

  std::string root_;
  HydroTest::FlatGrid grid_{0.9, 0.2};
  HydroTest::Ecef ecef_;
  HydroGuidance::FixRecords records_;
  // Constructed over grid_, ecef_ and records_. Those are declared above it, so they are destroyed
  // after it.
  std::unique_ptr<HydroGuidance::GuidanceState> state_;
  std::unique_ptr<HydroGuidance::TaskStore> store_;
  RecordingView view_;
  Environment environment_;
  // Stands in for the stored settings; tests write to it directly to play the part of a screen's
  // input fields.
  std::map<std::string, std::wstring> settings_;
};

TEST_F(HydroCommandsTest, ViewButtonsReachTheViewAndLayoutFlagsAreRaised) {
  Run(new ZoomInCommand);
  Run(new ZoomOutCommand);
  // A local owner shows that the button calls the object it was given. The environment's view has
  // a SwitchViewMode() too, and that one must stay uncalled.
  struct Owner : IViewModeOwner {
    void SwitchViewMode() override { ++switches; }
    int switches = 0;
  } owner;
  Run(new ChangeViewCommand(&owner));
  EXPECT_EQ(owner.switches, 1) << "the view button switches its screen's view";
  // With no owner the command must not fall back to the environment's view; "view " would then
  // turn up in the calls checked below.
  Run(new ChangeViewCommand(nullptr));
  Run(new ChangeOrientationTypeCommand);
  EXPECT_TRUE(state_->layoutChanged);
  // Lowered again so that the next check proves ChangeHorVerCommand raises the flag itself.
  state_->layoutChanged = false;
  Run(new ChangeHorVerCommand);
  EXPECT_TRUE(state_->layoutChanged);
  EXPECT_EQ(view_.calls, "in out orientation horver ");
  EXPECT_TRUE(Switches().empty());
}

TEST_F(HydroCommandsTest, TapModesToggleAndReplaceEachOther) {
  struct Step {
    std::function<CGUICommand*()> make;
    int mode;
  };
  // The steps share one state, so each row starts from the mode the row before it left. Measuring
  // goes 4, 32, 0; pressed again while mode 2 is on, it starts at 4 and does not go on to 32. The
  // repeated edit and recapture presses show a mode switching itself off.
  const Step steps[] = {
      {[] { return new MeasureDistCommand; }, 4},       {[] { return new MeasureDistCommand; }, 32},
      {[] { return new MeasureDistCommand; }, 0},       {[] { return new PlaceSpecialPointCommand; }, 2},
      {[] { return new MeasureDistCommand; }, 4},       {[] { return new HideObjectsCommand; }, 8},
      {[] { return new EditObjectButtonCommand; }, 16}, {[] { return new EditObjectButtonCommand; }, 0},
      {[] { return new ReCaptureStyloCommand; }, 1},    {[] { return new ReCaptureStyloCommand; }, 0},
  };
  int at = 0;
  for (const auto& step : steps) {
    Run(step.make());
    EXPECT_EQ(state_->nextTapMode, step.mode) << "step " << at++;
  }
}

TEST_F(HydroCommandsTest, FreeMoveTogglesAndShowAllRevealsHiddenObjects) {
  AddPoints();
  // Hidden by hand, as ShowAllCommand has to find something to reveal.
  state_->task.specialPoints[0].displayed = false;
  Run(new ShowAllCommand);
  EXPECT_TRUE(state_->task.specialPoints[0].displayed);
  Run(new FreeMoveButtonCommand);
  EXPECT_TRUE(state_->freeMove);
  // Beginning free movement must also stop automatic scaling, which would otherwise work against
  // the user's own moves.
  EXPECT_FALSE(state_->autoScale);
  Run(new FreeMoveButtonCommand);
  EXPECT_FALSE(state_->freeMove);
}

TEST_F(HydroCommandsTest, CancelTrackingStopsFollowingAndReturnsToTheFieldView) {
  // The starting values all differ from the ones expected after the cancel, so a field the command
  // forgets to reset shows up.
  state_->followMode = 2;
  state_->followedSnake = 1;
  state_->followedTrack = 3;
  state_->alongTrack = false;
  state_->targetPoint = {1, 2, 3};
  Run(new CancelCurrentTrackingCommand);
  EXPECT_EQ(state_->followMode, 0);
  EXPECT_EQ(state_->followedSnake, -1);
  EXPECT_EQ(state_->followedTrack, -1);
  EXPECT_TRUE(state_->alongTrack);
  // Was 1: the target has to be cleared together with the follow mode, not just left unused.
  EXPECT_EQ(state_->targetPoint.x, 0);
  EXPECT_EQ(state_->statusText, L"Tracking cancelled");
  EXPECT_EQ(state_->statusTextTime, 20);
  EXPECT_EQ(Switches(), std::vector<int>{127});
}

TEST_F(HydroCommandsTest, TravelToAPointTakesItsPositionOnlyForAValidIndex) {
  AddPoints();
  // The setting asks for automatic scaling, but it may take effect only once a point is really
  // chosen. The run with -1 must leave autoScale off; the run with index 1 turns it on.
  settings_[kIsAutoScale] = L"on";
  state_->autoScale = false;
  int selected = -1;
  Run(new SelectPointToFollowCommand(&selected));
  EXPECT_EQ(state_->followMode, 0);
  EXPECT_FALSE(state_->autoScale);
  // An invalid index starts no guidance, yet the command still leaves for the field view.
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // The index is read when the command runs, not when it is made.
  auto* command = new SelectPointToFollowCommand(&selected);
  selected = 1;
  Run(command);
  EXPECT_EQ(state_->followMode, 1);
  EXPECT_EQ(state_->targetName, L"pier");
  EXPECT_EQ(state_->targetPoint.x, -7);
  EXPECT_TRUE(state_->autoScale);
  EXPECT_TRUE(state_->autoScaleWhileGuiding);
  EXPECT_EQ(Switches(), std::vector<int>{127});
}

TEST_F(HydroCommandsTest, DeletingAPointAsksWithTheIndexOfThatMoment) {
  AddPoints();
  // Past the end of the two points: no question may be asked, as there is no name to put in it.
  int selected = 5;
  Run(new DeletePointCommand(&selected));
  EXPECT_TRUE(services_.questions.empty());

  selected = 0;
  Run(new DeletePointCommand(&selected));
  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(services_.questions[0].text, "You're going to delete the following point:\n\nbuoy\n\nAre you sure?");
  // Index 1 is pier. Were the index read again on the answer, pier would be deleted in place of
  // the buoy the user was asked about.
  selected = 1;  // the question holds its own copy
  Answer(true);
  ASSERT_EQ(state_->task.specialPoints.size(), 1u);
  EXPECT_EQ(state_->task.specialPoints[0].name, L"pier");
  // kIsEditingOnScreen was not on, so the deletion leads to 148. With the flag on, as in the next
  // part, it leads to 127.
  EXPECT_EQ(Switches(), std::vector<int>{148});

  // Started from the field view: back there, and the flag is spent.
  settings_[kIsEditingOnScreen] = L"on";
  selected = 0;
  Run(new DeletePointCommand(&selected));
  Answer(true);
  EXPECT_TRUE(state_->task.specialPoints.empty());
  EXPECT_EQ(settings_[kIsEditingOnScreen], L"off");
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // A failed deletion neither switches nor shows anything.
  Run(new PerformDeletePointCommand(0));
  EXPECT_TRUE(Switches().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HydroCommandsTest, DeletingSnakesKeepsTheFollowedSnake) {
  struct Case {
    int deleted;
    int followMode;
    int followedSnake;
  };
  // Snake 1 of three is followed. Deleting 1 ends the following and leaves -1; deleting 0 moves
  // the followed snake down to index 0; deleting 2, which lies behind it, leaves the index at 1.
  const Case cases[] = {{1, 0, -1}, {0, 2, 0}, {2, 2, 1}};
  // The deletion leaves the title to the screen it switches to.
  int titles = 0;
  // The sink refers to the local counter, so it has to be taken off the state before this function
  // returns.
  state_->titleSink = [&titles](const std::wstring&) { ++titles; };
  for (const auto& c : cases) {
    // Each case starts from three fresh snakes, as the case before it left two.
    state_->task.snakes.clear();
    AddSnakes(3);
    state_->followMode = 2;
    state_->followedSnake = 1;
    int selected = c.deleted;
    Run(new DeleteSnakeCommand(&selected));
    ASSERT_EQ(services_.questions.size(), 1u);
    EXPECT_EQ(services_.questions[0].text, "You're going to delete the following snake:\n\nS" +
                                               std::to_string(c.deleted) + "\n\nAre you sure?");
    Answer(true);
    EXPECT_EQ(state_->task.snakes.size(), 2u);
    EXPECT_EQ(state_->followMode, c.followMode) << c.deleted;
    EXPECT_EQ(state_->followedSnake, c.followedSnake) << c.deleted;
    EXPECT_EQ(Switches(), std::vector<int>{151});
  }
  EXPECT_EQ(titles, 0);
  state_->titleSink = nullptr;
}

TEST_F(HydroCommandsTest, NoAnswersLeaveTheTask) {
  AddPoints();
  int selected = 0;
  Run(new DeletePointCommand(&selected));
  Answer(false);
  Run(new ClearTaskCommand);
  // Index 0 again, because the first Answer() emptied the list of questions.
  EXPECT_EQ(services_.questions[0].text, "All unsaved data will be lost.\nAre you sure to clear task?");
  Answer(false);
  EXPECT_EQ(state_->task.specialPoints.size(), 2u);
  // Declining must not switch either: the user stays on the screen the question was asked from.
  EXPECT_TRUE(Switches().empty());
}

TEST_F(HydroCommandsTest, ClearingTheTaskStopsFollowingAndStaysOnTheScreen) {
  AddPoints();
  state_->task.AddTrack({true, L"t", {{0, 0, 0}, {10, 0, 0}}});
  state_->followMode = 2;
  // Points at the only track, which the clearing removes. Were followMode left at 2, the index
  // would name a track that is gone.
  state_->followedTrack = 0;
  Run(new ClearTaskCommand);
  Answer(true);
  EXPECT_TRUE(state_->task.specialPoints.empty());
  EXPECT_TRUE(state_->task.tracks.empty());
  EXPECT_EQ(state_->followMode, 0);
  EXPECT_TRUE(Switches().empty());
}

TEST_F(HydroCommandsTest, TrimPointChoiceWritesTheEndAndOpensThePointList) {
  Run(new RunListPointsForTrimmingTrackStartCommand);
  // Both commands open the same point list, 150. This setting is the one thing that tells the list
  // which end of the track the chosen point is for.
  EXPECT_EQ(settings_[kIsPointForTrimStart], L"on");
  Run(new RunListPointsForTrimmingTrackEndCommand);
  EXPECT_EQ(settings_[kIsPointForTrimStart], L"off");
  EXPECT_EQ(Switches(), (std::vector<int>{150, 150}));
}

TEST_F(HydroCommandsTest, TasksAreSavedListedLoadedAndDeletedThroughTheLists) {
  AddPoints();
  settings_[kLastProject] = L"Harbour";
  Run(new RunSaveNewTaskScreenCommand);
  EXPECT_EQ(settings_[kNewProjectName], L"NewTask");
  EXPECT_EQ(Switches(), std::vector<int>{160});
  // Written after RunSaveNewTaskScreenCommand on purpose, since that command puts the default name
  // NewTask into the same field.
  settings_[kNewProjectName] = L"Harbour";
  Run(new SaveNewTaskCommand);
  EXPECT_EQ(Switches(), std::vector<int>{127});

  auto* save = new SelectTaskToSaveCommand;
  // Keeps the command alive over several runs. It is later handed to the delete command and then
  // run again with another list.
  CGUICommandPtr keepSave(save);
  save->ListTasks();
  ASSERT_EQ(save->taskNames, std::vector<std::wstring>{L"Harbour"});
  // The row of the only task; for an empty list this is -1.
  EXPECT_EQ(save->lastRow, 0);

  // Empties the task in memory, so the two points seen after the load can only have come from the
  // folder.
  state_->task.Clear();
  auto* load = new SelectTaskToLoadCommand;
  CGUICommandPtr keepLoad(load);
  load->ListTasks();
  // selectedRow is left at its default, which picks the first and only task.
  Run(load);
  EXPECT_EQ(state_->task.specialPoints.size(), 2u);
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // Deleting from the save list returns to the save list.
  Run(new DeleteTaskFromSaveScreenCommand(save));
  EXPECT_EQ(services_.questions[0].text, "You're going to delete the following task:\n\nHarbour\n\nAre you sure?");
  Answer(true);
  // The save list is 153 and the load list 152, so the way back depends on which list the deletion
  // started from.
  EXPECT_EQ(Switches(), std::vector<int>{153});
  EXPECT_FALSE(fs::exists(root_ + "/Guidance/Harbour"));

  // Loading the gone task, saving from the list, deleting and saving under ".." fail with a
  // message; a load or save from the lists goes on to the field view all the same, the others
  // stay.
  Run(load);
  // The list is filled by hand to hand the command "..", a name that would lead out of the
  // Guidance folder.
  save->taskNames = {L".."};
  save->selectedRow = 0;
  Run(save);
  Run(new PerformDeleteTaskCommand(L"..", false));
  settings_[kNewProjectName] = L"..";
  Run(new SaveNewTaskCommand);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Failed to load task", "Failed to save task", "Failed to delete task",
                                               "Failed to save task"}));
  EXPECT_EQ(Switches(), (std::vector<int>{127, 127}));
  // The count covers the whole data folder: a save that followed ".." would have left its files
  // beside Guidance.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1) << "nothing beside Guidance";
  EXPECT_TRUE(fs::is_empty(root_ + "/Guidance"));
}

TEST_F(HydroCommandsTest, EmptyTaskListsOnlyReopenTheList) {
  auto* load = new SelectTaskToLoadCommand;
  auto* save = new SelectTaskToSaveCommand;
  CGUICommandPtr keepLoad(load), keepSave(save);
  load->ListTasks();
  save->ListTasks();
  // No row to preselect. The runs below must cope with a list that has no valid selection.
  EXPECT_EQ(load->lastRow, -1);
  Run(load);
  Run(save);
  Run(new DeleteTaskFromLoadScreenCommand(load));
  Run(new DeleteTaskFromSaveScreenCommand(save));
  Run(new DeleteTaskFromLoadScreenCommand(nullptr));
  // Five commands but four switches: the one without a list does nothing at all, while the others
  // reopen the list they belong to.
  EXPECT_EQ(Switches(), (std::vector<int>{152, 153, 152, 153}));
  EXPECT_TRUE(services_.questions.empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST(HydroParentFolder, CutsAtTheLastSeparatorAfterTheFirstCharacter) {
  // Both kinds of separator count, and the last one of either decides: "/x/y\z" is cut at the
  // backslash. In "/home" the only separator is the first character, so nothing is cut, and a name
  // without one comes back unchanged.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"\\YQ Data\\Guidance", L"\\YQ Data"}, {L"a/b", L"a"},     {L"name", L"name"},
      {L"/home", L"/home"},                   {L"/x/y\\z", L"/x/y"},
  };
  for (const auto& [folder, parent] : cases) EXPECT_EQ(ParentFolder(folder), parent) << Util::WideToUtf8(folder);
}

TEST_F(HydroCommandsTest, PathFileBrowserEntersLeavesAndAsksBeforeOverwriting) {
  fs::create_directories(root_ + "/Guidance/sub");
  // Three files share the stem a and must give a single row. B.SHX is there to show that the
  // extension is compared with its case.
  for (const char* file : {"a.shp", "a.shx", "a.dbf", "B.SHX"}) std::ofstream(root_ + "/Guidance/sub/" + file) << "x";

  Run(new RunSaveRecordedPathScreenCommand);
  // The commands join folders with a backslash even though root_ holds forward slashes, so the
  // expected texts mix the two.
  EXPECT_EQ(settings_[kCurrentFolder], Util::Utf8ToWide(root_) + L"\\Guidance");
  EXPECT_EQ(Switches(), std::vector<int>{142});

  auto* browse = new SelectFileToSavePathCommand;
  CGUICommandPtr keep(browse);
  // The rows in the file system's order, the way up among them where it lists "..".
  const auto sorted = [&] {
    std::vector<std::wstring> shown = browse->displayed;
    std::sort(shown.begin(), shown.end());
    return shown;
  };
  // Looks the row up by its text, since the order of the listing is not fixed. A missing text
  // gives -1, which is no valid row.
  const auto rowOf = [&](const wchar_t* text) {
    const auto at = std::find(browse->displayed.begin(), browse->displayed.end(), text);
    return at == browse->displayed.end() ? -1 : static_cast<int>(at - browse->displayed.begin());
  };
  browse->ListDirectory();
  ASSERT_EQ(sorted(), (std::vector<std::wstring>{L"[..]", L"[sub]"}));
  browse->selectedRow = rowOf(L"[sub]");
  Run(browse);
  EXPECT_EQ(settings_[kCurrentFolder], Util::Utf8ToWide(root_) + L"\\Guidance\\sub");
  browse->ListDirectory();
  ASSERT_EQ(sorted(), (std::vector<std::wstring>{L"[..]", L"a"})) << "upper-case .SHX is not listed";

  browse->selectedRow = rowOf(L"a");
  Run(browse);
  // The path is stored without an extension, as the question and the export both concern the group
  // of files sharing that stem.
  EXPECT_EQ(settings_[kChosenFile], Util::Utf8ToWide(root_) + L"\\Guidance\\sub\\a");
  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(services_.questions[0].text, "The shx/shp/dbf  instances of\na\nwill be overwritten.\nAre you sure?");
  // Nothing recorded yet: the write fails and nothing switches.
  Answer(true);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to save"});

  browse->selectedRow = rowOf(L"[..]");
  Run(browse);
  EXPECT_EQ(settings_[kCurrentFolder], Util::Utf8ToWide(root_) + L"\\Guidance");
  // Past the last row: the folder stays as it is and the list is merely opened again.
  browse->selectedRow = 7;
  Run(browse);
  // One switch each for entering sub, going up and the invalid row. Choosing the file asked a
  // question, and the failed write after it switched nowhere.
  EXPECT_EQ(Switches(), (std::vector<int>{142, 142, 142}));
}

TEST_F(HydroCommandsTest, ARecordedPathIsWrittenAsANewFileAndANameTakenIsAskedFor) {
  state_->origin = {1000, 2000, 0};
  state_->originLevel = 5;
  // Three points at x 0, 1 and 2, so that there is a recorded path to export; the browser test
  // above shows the failure when nothing is recorded.
  for (int i = 0; i < 3; ++i) {
    HydroGuidance::PathPoint point;
    point.position = {static_cast<float>(i), 0, 0};
    point.time = 100 + i;
    point.solutionType = 4;
    state_->path.Append(point, 0.5f);
  }
  settings_[kCurrentFolder] = Util::Utf8ToWide(root_);
  settings_[kNewProjectName] = L"track";
  // No file of that name exists yet, so the path is written at once. The same command run again
  // finds track taken and has to ask before it replaces it.
  Run(new SaveNewPathCommand);
  EXPECT_TRUE(fs::exists(root_ + "/track.shx"));
  EXPECT_EQ(Switches(), std::vector<int>{127});

  Run(new SaveNewPathCommand);
  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(settings_[kChosenFile], Util::Utf8ToWide(root_) + L"\\track");
  Answer(true);
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // A name holding a separator would write outside the folder: refused with the command's own
  // failure, nothing written.
  for (const wchar_t* bad : {L"a/b", L"a\\b", L"../x"}) {
    settings_[kNewProjectName] = bad;
    Run(new SaveNewPathCommand);
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>(3, "Failed to save"));
  EXPECT_TRUE(Switches().empty());
  // "../x" would end up in the parent of the data folder, so that place is checked as well as the
  // message.
  EXPECT_FALSE(fs::exists(fs::path(root_).parent_path() / "x.shp"));

  // Any other name is written inside the folder, the export replacing its last extension: ".."
  // gives "..shp", and an empty name ".shp".
  const struct {
    const wchar_t* name;
    const char* written;
  } written[] = {{L"..", "..shp"}, {L"a:b", "a:b.shp"}, {L"", ".shp"}};
  for (const auto& c : written) {
    settings_[kNewProjectName] = c.name;
    Run(new SaveNewPathCommand);
    // Each of these names is free on its first use, so a question here would mean the command
    // looked for the wrong file.
    EXPECT_TRUE(services_.questions.empty()) << c.written;
    EXPECT_TRUE(fs::exists(root_ + "/" + c.written)) << c.written;
    EXPECT_EQ(Switches(), std::vector<int>{127}) << c.written;
  }
  EXPECT_TRUE(Boxes().empty());
  // The question covers the files a save would replace: ".." again, "track.v2" (written as
  // "track") and ".save-1" (written as ".shp"; the task store's scratch prefix means nothing here).
  for (const wchar_t* taken : {L"..", L"track.v2", L".save-1"}) {
    settings_[kNewProjectName] = taken;
    Run(new SaveNewPathCommand);
    ASSERT_EQ(services_.questions.size(), 1u) << Util::WideToUtf8(taken);
    // Declined, so the files stay and no switch follows. The next name then starts with an empty
    // list of questions.
    Answer(false);
  }
  EXPECT_TRUE(Switches().empty());
}

TEST_F(HydroCommandsTest, AnUnreadablePointStillOpensTheAddPointScreen) {
  auto* command = new SelectPointToLoadFromFileCommand;
  // Names a shapefile that does not exist, so the read is sure to fail.
  command->shapefilePath = Util::Utf8ToWide(root_) + L"/missing";
  Run(command);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to read point"});
  EXPECT_EQ(Switches(), std::vector<int>{131});
  EXPECT_TRUE(state_->task.specialPoints.empty());
}

}  // namespace

namespace {

using namespace HydroGuidanceCommands::PointFields;

TEST_F(HydroCommandsTest, EventPointsCountEverySpecialPoint) {
  state_->vesselPosition = {3, 4, 0};
  Run(new PlaceEventCommand);
  // Adds two ordinary points between the events. The second event is then the fourth point and is
  // called "Event Point 4", as the number comes from all special points and not from the events
  // alone.
  AddPoints();
  Run(new PlaceEventCommand);
  ASSERT_EQ(state_->task.specialPoints.size(), 4u);
  EXPECT_EQ(state_->task.specialPoints[0].name, L"Event Point 1");
  EXPECT_EQ(state_->task.specialPoints[3].name, L"Event Point 4");
  // The event takes over the vessel's position, which was set to y 4 above.
  EXPECT_EQ(state_->task.specialPoints[3].position.y, 4);
  EXPECT_EQ(state_->statusText, L"New event placed");
  EXPECT_EQ(state_->statusTextTime, 30);
}

TEST_F(HydroCommandsTest, TypedInPointsMoveTheOriginAndAnEmptyNameIsRefused) {
  // Still empty when the point is made further down: the clearing command resets the coordinates
  // and kSolType but fills in no name.
  settings_[kPointName] = L"";
  Run(new ClearCoordsFieldsInAddPointScreenCommand);
  EXPECT_EQ(settings_[kSolType], L"5");
  EXPECT_EQ(settings_[kUtmX], L"0");
  Run(new MakeNewSpecialPointFromUTMCommand);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Name can't be empty"});
  EXPECT_TRUE(state_->task.specialPoints.empty());

  // Level 5 beats the empty task's origin: the point becomes the origin.
  settings_[kPointName] = L"mast";
  // 5000.25 and -300.5 have exact binary forms, so the origin can be compared without a tolerance.
  settings_[kUtmX] = L"5000.25";
  settings_[kUtmY] = L"-300.5";
  settings_[kUtmH] = L"2";
  Run(new MakeNewSpecialPointFromUTMCommand);
  ASSERT_EQ(state_->task.specialPoints.size(), 1u);
  EXPECT_EQ(state_->origin.x, 5000.25);
  // Positions are stored relative to the origin. The point has become the origin, so its own
  // offset is 0.
  EXPECT_EQ(state_->task.specialPoints[0].position.x, 0);
  EXPECT_EQ(Switches(), std::vector<int>{131});

  // Geographic input, converted through the survey layer's system, beside it.
  const auto geodetic = grid_.At(5010.25, -300.5);
  settings_[kPointName] = L"buoy";
  settings_[kGeoLat] = Settings::ValueToSettingText(geodetic.x * 57.29577951308232);
  settings_[kGeoLon] = Settings::ValueToSettingText(geodetic.y * 57.29577951308232);
  settings_[kGeoAlt] = L"0";
  Run(new MakeNewSpecialPointFromGeoCommand);
  ASSERT_EQ(state_->task.specialPoints.size(), 2u);
  EXPECT_NEAR(state_->task.specialPoints[1].position.x, 10, 1e-3);
  // The geographic command also writes the converted grid coordinates back to the fields, so both
  // sets describe the same point.
  EXPECT_NEAR(std::stod(Util::WideToUtf8(settings_[kUtmX])), 5010.25, 1e-6);
  EXPECT_EQ(Switches(), std::vector<int>{131});

  // Fields that are no numbers are refused, not saved as NaN.
  settings_[kUtmX] = L"north";
  Run(new MakeNewSpecialPointFromUTMCommand);
  settings_[kGeoLat] = L"";
  Run(new MakeNewSpecialPointFromGeoCommand);
  EXPECT_EQ(Boxes(), std::vector<std::string>(2, "Failed to convert coordinates"));
  EXPECT_EQ(state_->task.specialPoints.size(), 2u);
  // After the two refusals all three grid fields read nan, the typed "north" included, so no old
  // number can pass for a converted one.
  for (const char* id : {kUtmX, kUtmY, kUtmH}) EXPECT_EQ(settings_[id], L"nan") << id;
}

TEST_F(HydroCommandsTest, EditingAPointRoundTripsThroughItsFields) {
  state_->origin = {1000, 2000, 5};
  state_->originLevel = 5;
  AddPoints();
  int selected = 1;
  Run(new RunEditSpecialPointScreenCommand(&selected));
  EXPECT_EQ(settings_[kTmpInd], L"1");
  EXPECT_EQ(settings_[kPointName], L"pier");
  // The fields show absolute coordinates: origin 1000 plus the stored -7.
  EXPECT_EQ(settings_[kUtmX], L"993");
  EXPECT_EQ(Switches(), std::vector<int>{137});

  // The geographic reset without a change puts the point back where it was.
  Run(new ResetSpecialPointFromGeoCommand);
  EXPECT_NEAR(state_->task.specialPoints[1].position.x, -7, 1e-3);
  EXPECT_NEAR(state_->task.specialPoints[1].position.y, 8, 1e-3);
  // The reset ends the edit by setting the index to -1, so a further reset has no point to move.
  EXPECT_EQ(settings_[kTmpInd], L"-1");
  EXPECT_EQ(Switches(), std::vector<int>{148});

  // The grid reset from the field view goes back there; an invalid index moves nothing.
  settings_[kTmpInd] = L"0";
  settings_[kUtmX] = L"1010";
  settings_[kIsEditingOnScreen] = L"on";
  Run(new ResetSpecialPointFromUtmCommand);
  EXPECT_EQ(state_->task.specialPoints[0].position.x, 10);
  EXPECT_EQ(state_->origin.x, 1000) << "editing never moves the origin";
  // The run before it left kTmpInd at -1 and used up kIsEditingOnScreen. This one therefore moves
  // nothing and goes to 148 instead of 127.
  Run(new ResetSpecialPointFromUtmCommand);
  EXPECT_EQ(state_->task.specialPoints[0].position.x, 10);
  EXPECT_EQ(Switches(), (std::vector<int>{127, 148}));
}

// A system that cannot convert back to WGS-84 still lets the point be renamed, moved by its grid
// coordinates, guided to or deleted: the editor opens with the geographic fields empty.
TEST_F(HydroCommandsTest, APointOpensForEditingWhenItsSystemCannotConvertBack) {
  HydroTest::FailingGrid failing;
  environment_.grid = &failing;
  AddPoints();
  // Left over from some earlier edit. The opening command has to blank it, because the conversion
  // that would normally overwrite it fails.
  settings_[kGeoLat] = L"12";
  int selected = 1;
  Run(new RunEditSpecialPointScreenCommand(&selected));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Switches(), std::vector<int>{137});
  EXPECT_EQ(settings_[kTmpInd], L"1");
  EXPECT_EQ(settings_[kPointName], L"pier");
  // The origin is still zero in this test, so the field shows the stored -7 itself.
  EXPECT_EQ(settings_[kUtmX], L"-7");
  EXPECT_EQ(settings_[kGeoLat], L"") << "no stale latitude of another point";
  // The geographic reset cannot convert: the point stays, the user is told, the edit ends.
  Run(new ResetSpecialPointFromGeoCommand);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to convert coordinates"});
  // The failed conversion must not touch the stored position, even though the edit is over and the
  // index is reset.
  EXPECT_EQ(state_->task.specialPoints[1].position.x, -7);
  EXPECT_EQ(settings_[kTmpInd], L"-1");
  EXPECT_EQ(Switches(), std::vector<int>{148});
  Run(new RunEditSpecialPointScreenCommand(&selected));
  settings_[kUtmX] = L"3";
  Run(new ResetSpecialPointFromUtmCommand);
  // Moving by grid coordinates needs no conversion, so it works with the same failing grid that
  // made the geographic reset fail.
  EXPECT_EQ(state_->task.specialPoints[1].position.x, 3);
  EXPECT_EQ(Switches(), (std::vector<int>{137, 148}));
  // A grid field that is no number: the same.
  Run(new RunEditSpecialPointScreenCommand(&selected));
  settings_[kUtmX] = L"east";
  Run(new ResetSpecialPointFromUtmCommand);
  EXPECT_EQ(state_->task.specialPoints[1].position.x, 3);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to convert coordinates"});
  EXPECT_EQ(Switches(), (std::vector<int>{137, 148}));
}

TEST_F(HydroCommandsTest, TheReceiverPositionFillsTheFields) {
  // Gives the commands access to the receiver's records; the other tests run without it.
  environment_.fixes = &records_;
  // Goes from grid to geodetic, so the command, converting back, must arrive at 12 and 34 again.
  // The height of 7 is added by hand and must come through unchanged.
  auto pg = grid_.At(12, 34);
  pg.z = 7;
  records_.PublishPg(pg, 4);
  Run(new LoadCurPositionInAddPointScreenCommand);
  EXPECT_EQ(settings_[kSolType], L"4");
  EXPECT_NEAR(std::stod(Util::WideToUtf8(settings_[kUtmX])), 12, 1e-6);
  EXPECT_NEAR(std::stod(Util::WideToUtf8(settings_[kUtmY])), 34, 1e-6);
  EXPECT_EQ(settings_[kGeoAlt], L"7");

  // A system that cannot take the position still shows the fix, with no stale grid beside it.
  HydroTest::FailingGrid failing;
  environment_.grid = &failing;
  // 0.5 rad times 180/pi is 28.6478897565 degrees, the latitude expected below.
  records_.PublishPg({0.5, 0.25, 9}, 2);
  Run(new LoadCurPositionInAddPointScreenCommand);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(settings_[kSolType], L"2");
  EXPECT_DOUBLE_EQ(std::stod(Util::WideToUtf8(settings_[kGeoLat])), 28.64788975654116);
  EXPECT_EQ(settings_[kGeoAlt], L"9");
  for (const char* id : {kUtmX, kUtmY, kUtmH}) EXPECT_EQ(settings_[id], L"nan") << id;
}

}  // namespace

namespace {

TEST_F(HydroCommandsTest, CurveDeletionKeepsTheFollowedTrackOnlyForTracks) {
  struct Case {
    const wchar_t* list;  // which list button opens the editor
    int deleted;
    const char* question;
    int followMode;
    int followedTrack;
  };
  // Track 1 is followed throughout. Deleting track 1 ends the following, deleting track 0 shifts
  // the index to 0, and deleting track 2 leaves it at 1. Deleting row 1 of the borders or pipes
  // must change nothing, though the row number is the same as the followed track's.
  const Case cases[] = {
      {L"tracks", 1, "You're going to delete the following track:\n\nt1 \n\nAre you sure?", 0, -1},
      {L"tracks", 0, "You're going to delete the following track:\n\nt0 \n\nAre you sure?", 2, 0},
      {L"tracks", 2, "You're going to delete the following track:\n\nt2 \n\nAre you sure?", 2, 1},
      {L"borders", 1, "You're going to delete the following border:\n\nt1 \n\nAre you sure?", 2, 1},
      {L"pipes", 1, "You're going to delete the following comm line:\n\nt1 \n\nAre you sure?", 2, 1},
  };
  for (const auto& c : cases) {
    state_->task.Clear();
    for (int i = 0; i < 3; ++i) {
      // The same curve goes into all three lists, so the names cannot reveal which list a deletion
      // hit; the wording of the question and the sizes at the end do.
      const HydroGuidance::Curve curve{true, L"t" + std::to_wstring(i), {{0, 0, 0}, {10, float(i), 0}}};
      state_->task.AddTrack(curve);
      state_->task.AddPipe(curve);
      state_->task.AddBorder(curve);
    }
    state_->followMode = 2;
    state_->followedSnake = -1;
    state_->followedTrack = 1;
    // The three buttons open the same screen, 154, and DeleteTrackCommand is the same for all of
    // them. What this command leaves in the settings decides which list is meant.
    if (std::wstring(c.list) == L"tracks") Run(new RunListTracksForEditingScreenCommand);
    if (std::wstring(c.list) == L"borders") Run(new RunListBordersForEditingScreenCommand);
    if (std::wstring(c.list) == L"pipes") Run(new RunListCommLinesForEditingScreenCommand);
    EXPECT_EQ(Switches(), std::vector<int>{154});
    int selected = c.deleted;
    Run(new DeleteTrackCommand(&selected));
    ASSERT_EQ(services_.questions.size(), 1u);
    EXPECT_EQ(services_.questions[0].text, c.question);
    Answer(true);
    EXPECT_EQ(state_->followMode, c.followMode) << Util::WideToUtf8(c.list) << c.deleted;
    EXPECT_EQ(state_->followedTrack, c.followedTrack) << Util::WideToUtf8(c.list) << c.deleted;
    EXPECT_EQ(Switches(), std::vector<int>{154});
  }
  // State after the last case, which deleted a pipe: two pipes are left and the three tracks are
  // untouched.
  EXPECT_EQ(state_->task.pipes.size(), 2u);
  EXPECT_EQ(state_->task.tracks.size(), 3u);
}

TEST_F(HydroCommandsTest, TrimmingMeasuresToTheNearestVertexAndCutsTheStretch) {
  // The first stretch is 5 long (3 and 4 at right angles) and the second 6.9, so the third vertex
  // lies 11.9 along the line.
  state_->task.AddTrack({true, L"line", {{0, 0, 0}, {3, 4, 0}, {3, 10.9f, 0}, {3, 20, 0}}});
  state_->task.AddSpecialPoint({true, {-1, -1, 0}, L"near start"});
  state_->task.AddSpecialPoint({true, {4, 11, 0}, L"near third"});
  int row = 0;
  Run(new RunListTracksForEditingScreenCommand);
  Run(new RunEditingOfSelectedTrackCommand(&row));
  EXPECT_EQ(settings_[PointFields::kPointName], L"line");
  EXPECT_EQ(settings_[kTrimStart], L"40000000");
  Run(new RunListPointsForTrimmingTrackStartCommand);
  // row is still 0 and now picks the first special point. Its nearest vertex is the start of the
  // line, hence a distance of 0.
  Run(new PerformSelectPointToTrimTrackCommand(&row));
  EXPECT_EQ(settings_[kTrimStart], L"0");
  Run(new RunListPointsForTrimmingTrackEndCommand);
  row = 1;
  Run(new PerformSelectPointToTrimTrackCommand(&row));
  // 11.9 is cut down to 11 and not rounded to 12.
  EXPECT_EQ(settings_[kTrimEnd], L"11") << "5 + 6.9 m, whole metres";
  row = 9;
  Run(new PerformSelectPointToTrimTrackCommand(&row));
  // The last 134 belongs to row 9, which names no point: the trim values stay, but the trimming
  // screen is opened again.
  EXPECT_EQ(Switches(), (std::vector<int>{154, 139, 150, 134, 150, 134, 134}));

  // A copy, because the cut writes its result into the track's own points and must not read from
  // the vector it is replacing.
  std::vector<Yt::YVector3f> copy = state_->task.tracks[0].points;
  int first = 1, last = 1;
  // The pointer to the last index comes before the one to the first. With both at 1 the stretch
  // would be a single vertex, so the cut is refused and no screen follows.
  Run(new PerformCutTrackCommand(&copy, &last, &first));
  EXPECT_EQ(state_->task.tracks[0].points.size(), 4u);
  EXPECT_TRUE(Switches().empty());
  last = 2;
  Run(new PerformCutTrackCommand(&copy, &last, &first));
  // Both ends are kept: vertices 1 and 2 remain, and the first of them has y 4.
  ASSERT_EQ(state_->task.tracks[0].points.size(), 2u);
  EXPECT_EQ(state_->task.tracks[0].points[0].y, 4);
  EXPECT_EQ(Switches(), std::vector<int>{139});

  // An index the list no longer holds touches nothing.
  settings_[PointFields::kTmpInd] = L"3";
  copy = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
  first = 0;
  Run(new PerformCutTrackCommand(&copy, &last, &first));
  EXPECT_EQ(state_->task.tracks[0].points.size(), 2u);
}

TEST_F(HydroCommandsTest, OpeningASnakeHandsItsNameAndStepToTheEditor) {
  AddSnakes(2);
  int row = 1;
  // Tells the editor which snake to change through kTmpInd, and fills the name and step fields
  // from that snake.
  Run(new RunEditingOfSelectedSnakeCommand(&row));
  EXPECT_EQ(settings_[PointFields::kTmpInd], L"1");
  EXPECT_EQ(settings_[PointFields::kPointName], L"S1");
  EXPECT_EQ(settings_[kParallelTracksPeriod], L"4");
  // A step that divides the base unevenly is written as float text, not as the double it widens to.
  state_->task.snakes[1].step = 10.0f / 3;
  Run(new RunEditingOfSelectedSnakeCommand(&row));
  EXPECT_EQ(settings_[kParallelTracksPeriod], L"3.33333325");
  // Only indexes 0 and 1 exist. Nothing is opened, so just the two earlier switches to 136 are
  // recorded.
  row = 2;
  Run(new RunEditingOfSelectedSnakeCommand(&row));
  EXPECT_EQ(Switches(), (std::vector<int>{136, 136}));
}

}  // namespace

namespace {

TEST_F(HydroCommandsTest, CurvesFromThePathAndFromPickedPointsAreNamedByKind) {
  std::vector<HydroGuidance::PathPoint> path(4);
  for (int i = 0; i < 4; ++i) path[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 0, 0};
  // The start lies behind the end, which is allowed: the points are taken in the order 2, 1, 0 and
  // both ends are included.
  int start = 2, end = 0;
  Run(new RunMakeTrackFromPathScreenCommand);
  EXPECT_EQ(settings_[kTrimStart], L"6000");
  settings_[kCreateCurve] = L"1";
  Run(new PerformMakeTrackFromRecordedPathCommand(&path, &start, &end));
  Run(new PerformMakeTrackFromRecordedPathCommand(&path, &start, &end));
  ASSERT_EQ(state_->task.tracks.size(), 2u);
  EXPECT_EQ(state_->task.tracks[0].name, L"New Track 0");
  // The number in the name is the count of tracks before the new one is added, so two identical
  // calls give two different names.
  EXPECT_EQ(state_->task.tracks[1].name, L"New Track 1");
  EXPECT_EQ(state_->task.tracks[0].points.size(), 3u);
  EXPECT_EQ(state_->task.tracks[0].points[0].x, 2) << "from the start index down";
  // Start and end are now both 2. One point makes no line, so no track is added and the screen is
  // not left.
  end = 2;
  Run(new PerformMakeTrackFromRecordedPathCommand(&path, &start, &end));
  EXPECT_EQ(state_->task.tracks.size(), 2u);
  EXPECT_EQ(Switches(), (std::vector<int>{158, 127, 127}));

  AddPoints();
  state_->task.AddSpecialPoint({true, {20, 0, 0}, L"far"});
  // picked holds indexes of special points, not positions in the path; 2 is the point named far,
  // at x 20.
  const std::vector<int> one{0}, picked{2, 0};
  settings_[kCreateCurve] = L"5";
  Run(new BuildTrackFromPointsListCommand(&one));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Too few points selected"});
  Run(new BuildTrackFromPointsListCommand(&picked));
  ASSERT_EQ(state_->task.borders.size(), 1u);
  EXPECT_EQ(state_->task.borders[0].name, L"New Border 0");
  EXPECT_EQ(state_->task.borders[0].points[0].x, 20) << "in the order picked";
  settings_[kCreateCurve] = L"4";
  Run(new BuildTrackFromPointsListCommand(&picked));
  // at() throws when the list is empty, where [] would read past its end.
  EXPECT_EQ(state_->task.pipes.at(0).name, L"New Communication 0");
  // The screen that follows depends on the kind: 128 for a border, 129 for a communication line
  // and 132 for a track. The refused single point added no switch.
  EXPECT_EQ(Switches(), (std::vector<int>{128, 129}));

  // A snake being made (kind 2) is no curve of these lists: nothing is added; the path still
  // returns to the field view, the picked points open no add screen.
  settings_[kCreateCurve] = L"2";
  const std::size_t tracks = state_->task.tracks.size();
  // Makes the stretch valid again, so the kind alone is the reason that nothing is added.
  end = 0;
  Run(new PerformMakeTrackFromRecordedPathCommand(&path, &start, &end));
  Run(new BuildTrackFromPointsListCommand(&picked));
  EXPECT_EQ(state_->task.tracks.size(), tracks);
  // The 2 are the one pipe and the one border made above; no snake was added either.
  EXPECT_EQ(state_->task.pipes.size() + state_->task.borders.size() + state_->task.snakes.size(), 2u);
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // The kind is read as an integer: a text that is not exactly one names no kind, and the
  // picked points make a track.
  for (const wchar_t* text : {L"4.5", L" 5", L"5.0", L"99999999999"}) {
    settings_[kCreateCurve] = text;
    const std::size_t before = state_->task.tracks.size();
    Run(new BuildTrackFromPointsListCommand(&picked));
    ASSERT_EQ(state_->task.tracks.size(), before + 1) << Util::WideToUtf8(text);
    EXPECT_EQ(state_->task.tracks.back().name, L"New Track " + std::to_wstring(before)) << Util::WideToUtf8(text);
    EXPECT_EQ(Switches(), std::vector<int>{132}) << Util::WideToUtf8(text);
  }
  EXPECT_EQ(state_->task.pipes.size() + state_->task.borders.size(), 2u);
}

TEST_F(HydroCommandsTest, ParallelTracksUseWholeMetresAndSideNames) {
  state_->task.AddTrack({true, L"Line 3", {{0, 0, 0}, {100, 0, 0}}});
  Run(new RunMakeParallelTracksScreenCommand);
  // Opening the screen fills in defaults: two tracks on the left, no source chosen yet and a
  // spacing of 3.
  EXPECT_EQ(settings_[kParallelTracksLeft], L"2");
  EXPECT_EQ(settings_[kParallelTracksSource], L"-1");
  EXPECT_EQ(settings_[kParallelTracksPeriod], L"3");
  settings_[kParallelTracksRight] = L"1";
  // Cut down to 3 whole metres, so the copies lie at -3 and -6 on the left and at 3 on the right,
  // not at multiples of 3.7.
  settings_[kParallelTracksPeriod] = L"3.7";
  Run(new PerformMakeParallelTracksCommand(&state_->task.tracks[0]));
  // The source, two on the left and one on the right.
  ASSERT_EQ(state_->task.tracks.size(), 4u);
  const std::pair<const wchar_t*, float> expected[] = {{L"Line 3 Left 1", -3}, {L"Line 3 Left 2", -6}, {L"Line 3 Right 1", 3}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(state_->task.tracks[i + 1].name, expected[i].first);
    EXPECT_NEAR(state_->task.tracks[i + 1].points[0].y, expected[i].second, 1e-4) << "+90 degrees is east";
  }
  // Without a source nothing is built and no screen follows. The switches below show 156 for
  // opening, 127 for the first build and 156 for the command after this one.
  Run(new PerformMakeParallelTracksCommand(nullptr));
  Run(new RunAddParallelTracksFromEditTrackCommand(2));
  // This way in presets the source, where the plain screen command writes -1.
  EXPECT_EQ(settings_[kParallelTracksSource], L"2");
  EXPECT_EQ(Switches(), (std::vector<int>{156, 127, 156}));

  // Along a pipe: a track named after it.
  state_->task.AddPipe({true, L"cable", {{0, 0, 0}, {0, 50, 0}}});
  settings_[kCreateCurve] = L"4";
  // kCreateCurve and kTmpInd together choose the curve: kind 4 with index 0 is the first pipe.
  settings_[PointFields::kTmpInd] = L"0";
  Run(new FastAddTrackAlongCurveCommand);
  EXPECT_EQ(state_->task.tracks.back().name, L"cable_along");
  EXPECT_EQ(state_->statusText, L"Track added");
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // A border of one vertex gives no track: the user is told so, not "Track added", and the
  // field view follows.
  state_->statusText.clear();
  state_->task.AddBorder({true, L"post", {{5, 5, 0}}});
  settings_[kCreateCurve] = L"5";
  const std::size_t tracks = state_->task.tracks.size();
  // Drops any boxes recorded so far, so the check below sees only the message of this run.
  Boxes();
  Run(new FastAddTrackAlongCurveCommand);
  EXPECT_EQ(state_->task.tracks.size(), tracks);
  EXPECT_TRUE(state_->statusText.empty());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to add track"});
  EXPECT_EQ(Switches(), std::vector<int>{127});
}

// Kinds, indexes and counts are read as integers: a text that is not exactly one names no kind
// and no row, and a count read so lays no tracks on its side.
TEST_F(HydroCommandsTest, IntegerSettingsTakeNoTextThatIsNotExactlyAnInteger) {
  state_->task.AddPipe({true, L"cable", {{0, 0, 0}, {0, 50, 0}}});
  state_->task.AddBorder({true, L"fence", {{0, 0, 0}, {50, 0, 0}}});
  state_->task.AddPipe({true, L"duct", {{10, 0, 0}, {10, 50, 0}}});
  // Runs the command with the given kind and index texts and returns how many tracks it added. The
  // switches are thrown away so that they do not pile up for the check further down.
  const auto alongTracks = [&](const wchar_t* kind, const wchar_t* index) {
    settings_[kCreateCurve] = kind;
    settings_[PointFields::kTmpInd] = index;
    const std::size_t before = state_->task.tracks.size();
    Run(new FastAddTrackAlongCurveCommand);
    Switches();
    return state_->task.tracks.size() - before;
  };
  // A valid pair first: index 1 is duct. This shows that the zeros below come from the texts and
  // not from the setup.
  ASSERT_EQ(alongTracks(L"4", L"1"), 1u);
  EXPECT_EQ(state_->task.tracks.back().name, L"duct_along");
  for (const wchar_t* text : {L"4.5", L" 4", L"4.0", L"99999999999", L"", L"4x"}) {
    // One text is bad at a time: here with the valid index 0, on the next line with the valid kind
    // 4.
    EXPECT_EQ(alongTracks(text, L"0"), 0u) << "kind " << Util::WideToUtf8(text);
    EXPECT_EQ(alongTracks(L"4", text), 0u) << "index " << Util::WideToUtf8(text);
  }
  // Cut down to 1 this would have named duct, which exists, so a track would have appeared.
  EXPECT_EQ(alongTracks(L"4", L"1.5"), 0u) << "no truncation to row 1";

  state_->task.tracks.clear();
  state_->task.AddTrack({true, L"Line", {{0, 0, 0}, {100, 0, 0}}});
  settings_[kParallelTracksPeriod] = L"3";
  // Not an integer, so the left side gets no tracks at all, not four. The right side is read by
  // itself and still gets its one.
  settings_[kParallelTracksLeft] = L"4.5";
  settings_[kParallelTracksRight] = L"1";
  Run(new PerformMakeParallelTracksCommand(&state_->task.tracks[0]));
  ASSERT_EQ(state_->task.tracks.size(), 2u);
  EXPECT_EQ(state_->task.tracks[1].name, L"Line Right 1");
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // A typed count past the most passes a task lays is refused for its side as well.
  state_->task.tracks.resize(1);
  settings_[kParallelTracksLeft] = L"999999999";
  settings_[kParallelTracksRight] = L"2";
  Run(new PerformMakeParallelTracksCommand(&state_->task.tracks[0]));
  // The source and two on the right. The refused left count neither stops the right side nor
  // raises the total.
  ASSERT_EQ(state_->task.tracks.size(), 3u);
  EXPECT_EQ(state_->task.tracks[2].name, L"Line Right 2");
}

// A step under a metre, or no number, would stack every copy on its source: refused with a
// message, nothing added, and the builder stays open for another step.
TEST_F(HydroCommandsTest, BuildersRefuseAStepUnderOneMetre) {
  AddPoints();
  state_->task.AddSpecialPoint({true, {20, 0, 0}, L"mark"});
  state_->task.AddTrack({true, L"Line", {{0, 0, 0}, {100, 0, 0}}});
  // The commands take addresses of elements of this vector. These stay valid only while no special
  // point is added, which neither builder does here.
  const auto& p = state_->task.specialPoints;
  // 0.99 falls just short of the limit, and "nan" and "x" are no usable numbers. NaN compares
  // false with everything, so a plain test for less than 1 would let it through.
  for (const wchar_t* step : {L"0.99", L"0", L"-3", L"nan", L"x"}) {
    settings_[kParallelTracksPeriod] = step;
    Run(new PerformMakeParallelTracksCommand(&state_->task.tracks[0]));
    Run(new PerformMakeSnakeCommand(&p[0], &p[1], &p[2]));
    EXPECT_EQ(state_->task.tracks.size(), 1u) << step;
    EXPECT_TRUE(state_->task.snakes.empty()) << step;
    // One message from each of the two builders, so neither relies on the other's check.
    EXPECT_EQ(Boxes(), std::vector<std::string>(2, "Step must be at least 1 m")) << step;
    EXPECT_TRUE(Switches().empty()) << step;
  }
  settings_[kParallelTracksLeft] = settings_[kParallelTracksRight] = L"2";
  // The smallest step accepted. With two on each side the source grows to five tracks.
  settings_[kParallelTracksPeriod] = L"1";
  Run(new PerformMakeParallelTracksCommand(&state_->task.tracks[0]));
  EXPECT_EQ(state_->task.tracks.size(), 5u);
  EXPECT_EQ(Switches(), std::vector<int>{127});

  // A step the snake cannot be laid out with adds no snake, without a word, and the field view
  // follows all the same.
  settings_[kParallelTracksPeriod] = L"inf";
  Run(new PerformMakeSnakeCommand(&p[0], &p[1], &p[2]));
  EXPECT_TRUE(state_->task.snakes.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Switches(), std::vector<int>{127});
}

TEST_F(HydroCommandsTest, SnakesNeedThreePointsAndAWholeStep) {
  AddPoints();
  state_->task.AddSpecialPoint({true, {40, 20, 0}, L"third"});
  const auto& p = state_->task.specialPoints;
  Run(new RunMakeSnakeScreenCommand);
  // -1 marks a corner not chosen yet; the selection commands replace it with the row of a special
  // point.
  EXPECT_EQ(settings_[kSnakeSourcePoint[2]], L"-1");
  auto* second = new SelectPoint2ForSnakeCommand;
  // The row is written to the field of the second corner, and the builder screen 157 is then
  // opened again.
  second->selectedRow = 1;
  Run(second);
  EXPECT_EQ(settings_[kSnakeSourcePoint[1]], L"1");
  // One corner is missing: no snake, no box and no switch, so 157 is listed just twice below.
  Run(new PerformMakeSnakeCommand(&p[0], nullptr, &p[2]));
  EXPECT_TRUE(state_->task.snakes.empty());
  EXPECT_EQ(Switches(), (std::vector<int>{157, 157}));

  settings_[kParallelTracksPeriod] = L"0.5";  // truncates to 0: refused with the reason
  Run(new PerformMakeSnakeCommand(&p[0], &p[1], &p[2]));
  EXPECT_TRUE(state_->task.snakes.empty());
  EXPECT_EQ(Boxes().size(), 1u);
  // Above 1 m, so the snake is built; the fraction does not get it refused.
  settings_[kParallelTracksPeriod] = L"4.9";
  Run(new PerformMakeSnakeCommand(&p[0], &p[1], &p[2]));
  ASSERT_EQ(state_->task.snakes.size(), 1u);
  EXPECT_EQ(state_->task.snakes[0].name, L"Snake 0");
  // Takes the switch of the successful build off the record, so the check at the end sees only the
  // last run.
  Switches();

  // More passes than a task holds: refused with the reason, and the field view follows.
  const HydroGuidance::SpecialPoint far{true, {20000, 20, 0}, L"far"};
  settings_[kParallelTracksPeriod] = L"1";
  Run(new PerformMakeSnakeCommand(&p[0], &p[1], &far));
  EXPECT_EQ(state_->task.snakes.size(), 1u);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Too many passes: take a larger step"});
  EXPECT_EQ(Switches(), std::vector<int>{127});
}

// Line and point files made by GDAL from GeoJSON, browsed and imported.
TEST_F(HydroCommandsTest, CurveFileBrowserListsByShapeTypeAndImports) {
  // The test needs the external tool to write its shapefiles. Where that is not installed the test
  // is skipped, not failed.
  if (std::system("command -v ogr2ogr > /dev/null") != 0) GTEST_SKIP() << "GDAL's ogr2ogr is not installed";
  const std::string folder = root_ + "/files";
  fs::create_directories(folder + "/sub");
  // Turns a grid position into a GeoJSON coordinate pair. GeoJSON puts longitude first, hence y
  // before x, and wants degrees where the grid gives radians. Eleven decimals keep the error far
  // below a millimetre.
  const auto at = [this](double north, double east) {
    const auto g = grid_.At(north, east);
    char text[96];
    std::snprintf(text, sizeof text, "[%.11f,%.11f]", g.y * 180 / M_PI, g.x * 180 / M_PI);
    return std::string(text);
  };
  // Writes the features as GeoJSON, has them converted to a shapefile and removes the GeoJSON
  // again, so only the shapefile's own files stay in the folder. The names stand in single quotes
  // in the shell command and so must not contain one.
  const auto make = [&](const std::string& name, const std::string& features) {
    const std::string json = folder + "/" + name + ".geojson";
    std::ofstream(json) << R"({"type":"FeatureCollection","features":[)" << features << "]}";
    const std::string command =
        "ogr2ogr -q -f 'ESRI Shapefile' '" + folder + "/" + name + ".shp' '" + json + "' 2>&1";
    // Leaves only the lambda when it fails; the test itself goes on with the file missing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::remove(json);
  };
  const auto point = [](const std::string& p) {
    return R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":)" + p + "}}";
  };
  // The NAME property is what the imported curve is called later on: "quay", not the file's name.
  make("lines", R"({"type":"Feature","properties":{"NAME":"quay"},"geometry":{"type":"LineString","coordinates":[)" +
                    at(0, 0) + "," + at(30, 0) + "]}}");
  make("points", point(at(0, 0)) + "," + point(at(10, 0)) + "," + point(at(20, 0)));
  make("single", point(at(5, 5)));

  settings_[kCurrentFolder] = Util::Utf8ToWide(folder);
  settings_[kCreateCurve] = L"3";
  auto* browse = new SelectFileToLoadTracksCommand;
  CGUICommandPtr keep(browse);
  // The file system's order, the way up among the rows where it lists "..".
  const auto rows = [&] {
    std::vector<std::wstring> shown = browse->displayed;
    std::sort(shown.begin(), shown.end());
    return shown;
  };
  browse->ListDirectory();
  // For kind 3 the file single is left out, since its one point cannot make a track. Line files
  // and files with several points are both listed.
  EXPECT_EQ(rows(), (std::vector<std::wstring>{L"[..]", L"[sub]", L"lines", L"points"}));
  settings_[kCreateCurve] = L"1";
  browse->ListDirectory();
  // For kind 1 only point files are of use: lines disappears and single comes back.
  EXPECT_EQ(rows(), (std::vector<std::wstring>{L"[..]", L"[sub]", L"points", L"single"}));
  const auto single = std::find(browse->displayed.begin(), browse->displayed.end(), L"single");
  ASSERT_NE(single, browse->displayed.end());
  browse->selectedRow = static_cast<int>(single - browse->displayed.begin());
  Run(browse);
  EXPECT_EQ(settings_[kChosenFile], Util::Utf8ToWide(folder) + L"\\single");
  EXPECT_EQ(Switches(), std::vector<int>{146});

  // A whole point file as one track, named after the file.
  settings_[kCreateCurve] = L"3";
  browse->ListDirectory();
  // Searches displayed at the time of the call, so it stays right after the list is read again.
  const auto rowOf = [&](const wchar_t* name) {
    const auto at = std::find(browse->displayed.begin(), browse->displayed.end(), name);
    return at == browse->displayed.end() ? -1 : static_cast<int>(at - browse->displayed.begin());
  };
  browse->selectedRow = rowOf(L"points");
  Run(browse);
  ASSERT_EQ(state_->task.tracks.size(), 1u);
  EXPECT_EQ(state_->task.tracks[0].name, L"points");
  // A line file: its path is handed to the curve list, which takes one shape.
  browse->selectedRow = rowOf(L"lines");
  Run(browse);
  // The point file was imported at once and went on to 132. The line file may hold several shapes,
  // so 140 opens for choosing one.
  EXPECT_EQ(Switches(), (std::vector<int>{132, 140}));
  auto* curve = new SelectCurveToLoadFromFileCommand;
  // The browser left the path in kChosenFile. selectedRow keeps its default, which takes the
  // file's only shape.
  curve->shapefilePath = settings_[kChosenFile];
  Run(curve);
  ASSERT_EQ(state_->task.tracks.size(), 2u);
  EXPECT_EQ(state_->task.tracks[1].name, L"quay");
  auto* missing = new SelectCurveToLoadFromFileCommand;
  missing->shapefilePath = settings_[kChosenFile];
  // The file holds a single shape, so row 4 does not exist: the user is told, and the switch to
  // 132 follows all the same.
  missing->selectedRow = 4;
  Run(missing);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to read curve"});
  EXPECT_EQ(Switches(), (std::vector<int>{132, 132}));

  // Points that thin out to one add nothing, quietly, and the add screen still follows.
  make("close", point(at(0, 0)) + "," + point(at(0.5, 0)));
  state_->settings.minRecPathPointsDist = 1;
  settings_[kCreateCurve] = L"5";
  browse->ListDirectory();
  browse->selectedRow = rowOf(L"close");
  Run(browse);
  EXPECT_TRUE(state_->task.borders.empty());
  EXPECT_TRUE(Boxes().empty());
  // 128 is the add screen for borders, in keeping with kind 5.
  EXPECT_EQ(Switches(), std::vector<int>{128});

  browse->selectedRow = rowOf(L"[sub]");
  Run(browse);
  EXPECT_EQ(settings_[kCurrentFolder], Util::Utf8ToWide(folder) + L"\\sub");
}

}  // namespace

namespace {

// Collects the texts of the first column and checks on the way that each item's stored value
// equals the text it shows.
std::vector<std::string> RowTexts(const CGUITableModel& model) {
  std::vector<std::string> texts;
  for (int row = 0; row < model.GetNumberOfRows(); ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(model.GetItem(row, 0));
    // An item of another type ends the collection with one telling text, so the caller's
    // comparison fails where going on would follow a null pointer.
    if (!item) return {"no text item"};
    const auto* value = dynamic_cast<const CKP4ModelItemDataValue<std::wstring>*>(item->GetData().get());
    EXPECT_TRUE(value && eC_String(value->GetValue()) == item->GetText());
    texts.push_back(item->GetText().ToUtf8());
  }
  return texts;
}

TEST_F(HydroCommandsTest, PickedPointsShowTheirPlaceInTheSelection) {
  for (const wchar_t* name : {L"p0", L"p1", L"p2", L"p3", L"p4", L"p5", L"p6", L"p7"})
    state_->task.AddSpecialPoint({true, {0, 0, 0}, name});
  CGUITableModel model;
  std::vector<int> selection;
  bool changed = false;
  int clicked = 0;
  // Clicks 4, 1 and 7 select three points. The second click on 1 takes it out again, so 7 moves up
  // from third to second place, and 99 names no row and changes nothing. The rows then show (1)p4
  // and (2)p7.
  for (int row : {4, 1, 7, 1, 99}) {
    clicked = row;
    Run(new ChangeSelInTrackConstructionListCommand(&model, &selection, &clicked, &changed));
  }
  EXPECT_EQ(selection, (std::vector<int>{4, 7}));
  EXPECT_TRUE(changed);
  EXPECT_EQ(RowTexts(model),
            (std::vector<std::string>{"(-)p0", "(-)p1", "(-)p2", "(-)p3", "(1)p4", "(-)p5", "(-)p6", "(2)p7"}));

  Run(new ClearSelInTrackConstructionListCommand(&model, &selection, &changed));
  EXPECT_TRUE(selection.empty());
  // Clearing the selection also has to rebuild the rows, or the old place numbers would stay on
  // show.
  EXPECT_EQ(RowTexts(model)[4], "(-)p4");

  // Without special points the list is empty and still marked changed.
  state_->task.specialPoints.clear();
  // Lowered so that the check below proves this run raised it.
  changed = false;
  Run(new ClearSelInTrackConstructionListCommand(&model, &selection, &changed));
  EXPECT_EQ(model.GetNumberOfRows(), 0);
  EXPECT_TRUE(changed);
}

}  // namespace

namespace {

// A tap in the edit-object mode opens the nearest visible object's editor once, with the
// object's fields written as its list's "Edit" would write them; a tap that finds nothing leaves
// everything as it was.
TEST_F(HydroCommandsTest, EditingTheNearestObjectOpensItsEditorFromTheFieldView) {
  AddPoints();
  AddSnakes(1);
  state_->task.AddPipe({true, L"pipe", {{0, 30, 0}, {40, 30, 0}}});
  state_->task.AddBorder({true, L"edge", {{0, 50, 0}, {40, 50, 0}}});
  // The taps are close to their objects but not on them: the pier is about 0.7 m away, the pipe
  // and the border 1 m, all within the 3 passed to the command.
  const struct {
    Yt::YVector3f tap;
    int kind;
    int screen;
    const wchar_t* index;
    std::wstring name;
  } cases[] = {
      {{-7.5f, 8.5f, 0}, 1, 137, L"1", L"pier"},  // a special point
      {{20, 1, 0}, 2, 136, L"0", L"S0"},          // a pass of the snake
      {{20, 31, 0}, 4, 139, L"0", L"pipe"},       // a communication line
      {{20, 49, 0}, 5, 139, L"0", L"edge"},       // a border
  };
  for (const auto& c : cases) {
    // Emptied so that the fields checked below come from this run and not from the case before.
    settings_.clear();
    Run(new EditNearestObjectCommand(c.tap, 3));
    EXPECT_EQ(Switches(), std::vector<int>{c.screen}) << c.kind;
    // Set because the edit began in the field view, so that the edit can return there when it
    // ends.
    EXPECT_EQ(settings_[kIsEditingOnScreen], L"on") << c.kind;
    EXPECT_EQ(settings_[kCreateCurve], std::to_wstring(c.kind));
    EXPECT_EQ(settings_[PointFields::kTmpInd], c.index) << c.kind;
    EXPECT_EQ(settings_[PointFields::kPointName], c.name);
  }

  settings_.clear();
  // No object lies anywhere near this position, so the search comes back with nothing.
  Run(new EditNearestObjectCommand({200, 200, 0}, 3));
  EXPECT_TRUE(Switches().empty());
  EXPECT_TRUE(settings_.empty()) << "nothing is written without an object";
  state_->task.specialPoints[1].displayed = false;
  // The tap is exactly on the pier, so being hidden is the only reason it is not found; the buoy
  // is 14 m away, outside the distance of 1.
  Run(new EditNearestObjectCommand({-7, 8, 0}, 1));
  EXPECT_TRUE(Switches().empty()) << "a hidden object is not opened";

  // The task's own operation, as the field view's tap calls it.
  state_->task.specialPoints[1].displayed = true;
  settings_.clear();
  // Reaches the editor through the opener that SetUp installed on Task, not through a command, and
  // must lead to the same screen and fields.
  state_->task.EditNearestObject({-7.5f, 8.5f, 0}, 3);
  EXPECT_EQ(Switches(), std::vector<int>{137});
  EXPECT_EQ(settings_[PointFields::kPointName], L"pier");
}

}  // namespace

TEST_F(HydroCommandsTest, TaskOperationsWorkOnTheInstalledEnvironmentAndRefuseWithoutOne) {
  AddPoints();
  ASSERT_TRUE(HydroGuidance::SaveTask(L"Round"));
  // Emptied so that the two points counted below are known to come from the saved folder.
  state_->task.Clear();
  ASSERT_TRUE(HydroGuidance::LoadTask(L"Round"));
  EXPECT_EQ(state_->task.specialPoints.size(), 2u);
  EXPECT_TRUE(HydroGuidance::DeleteTask(L"Round"));
  // The folder has just been deleted, so the load must report failure.
  EXPECT_FALSE(HydroGuidance::LoadTask(L"Round"));
  // An empty path exports nothing.
  EXPECT_FALSE(HydroGuidance::ExportRecordedPath(DataFolder() + L"\\Guidance\\path"));

  // The state and the store still exist; only the way to them is taken away, and that alone has to
  // make the calls return false.
  SetEnvironment(nullptr);
  EXPECT_FALSE(HydroGuidance::SaveTask(L"Round"));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromPointFile(L"anything", 3));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(L"anything", 0, 3));
  EXPECT_FALSE(HydroGuidance::ImportSpecialPointFromShapefile(L"anything", 0));
  SetEnvironment(&environment_);
}
