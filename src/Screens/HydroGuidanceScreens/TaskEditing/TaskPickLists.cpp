// The task's pick lists: special points to edit (148), to travel to (149) and to project onto
// the curve being trimmed (150), snakes to edit (151), curves of one kind to edit (154), the
// source of parallel tracks (155) and the three base points of a new snake (143-145).
#include <type_traits>

#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/FollowCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Localization/Translate.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/IStatusBarExtraControl.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/ParallelSource.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace {

using namespace HydroTaskEditing;
using HydroGuidanceScreens::HydroListScreen;
using HydroGuidanceScreens::ListLife;
namespace hc = HydroGuidanceCommands;

// A command that takes the list's picked row into its own index when it runs.
template <class Base>
class PickedRow : public Base {
 public:
  // Shares ownership of the list's life record, so the command can still ask about the list after
  // the screen itself is gone.
  explicit PickedRow(std::shared_ptr<const ListLife> life) : life_(std::move(life)) {}
  void Do() override {
    // Once the list is no longer alive its pick means nothing, so the command is dropped without
    // running.
    if (!life_->alive) return;
    // Read when the button is pressed, not when it is made, so the command gets the latest pick.
    // The `this->` is needed because selectedRow belongs to a base that depends on the template
    // parameter.
    this->selectedRow = life_->picked;
    Base::Do();
  }

 private:
  std::shared_ptr<const ListLife> life_;
};

using HydroGuidanceScreens::ListRow;

// A row per object: its name, "--" for an empty one, over the name itself as the data value.
ListRow NameRow(const std::wstring& name) { return {ListName(name), name}; }

// Works for any container whose elements have a `name`: special points, snakes and curves. Rows
// keep the container's order and none is left out, so a row number is also the object's index.
// Sorting or filtering here would make the row commands act on the wrong object.
template <class List>
std::vector<ListRow> Names(const List& list) {
  std::vector<ListRow> rows;
  for (const auto& object : list) rows.push_back(NameRow(object.name));
  return rows;
}

// A list with a status-bar title of its own, translated in the screen's context like its other
// texts unless the list shows it as it stands; the screen's title stays the registered one.
class TitledList : public HydroListScreen {
 public:
  // The base activation goes first, so that the title set here is the one that stays.
  void OnActivate() override {
    HydroListScreen::OnActivate();
    // The list of points to edit passes null and keeps the title it already has.
    if (!title_) return;
    if (showTitleArea_)
      if (auto* bar = dynamic_cast<IStatusBarExtraControl*>(GetStatusBar())) bar->ShowTitleAndBackground();
    // Label translates in the list's context. A title marked as not translated goes to the bar
    // unchanged.
    ShowStatusTitle(translateTitle_ ? Label(title_, Context()).Text.ToWide() : std::wstring(title_));
  }

 protected:
  TitledList(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* waitText, const wchar_t* header,
             int initialPick, const wchar_t* title, bool translateTitle = true, bool showTitleArea = false)
      : HydroListScreen(args, context, waitText, header, initialPick),
        title_(title),
        translateTitle_(translateTitle),
        showTitleArea_(showTitleArea) {
    // Done in the shared base, so every list derived from it has a command environment before its
    // buttons are added.
    EnsureEnvironment();
  }

 private:
  // Only the pointer is kept, so the text must outlive the screen; the lists below pass string
  // literals.
  const wchar_t* title_;
  bool translateTitle_;
  bool showTitleArea_;
};

// Starts with pick -1, which is no row, where most of the other lists start on row 0. FinishLayout
// comes after the last button, here and in each list below.
class CKP4HGListPointsToEditScreen : public TitledList {
 public:
  explicit CKP4HGListPointsToEditScreen(const ScreenCreateArgs& args)
      : TitledList(args, L"Select point to edit", L"Counting points...", L"Point Name", -1, nullptr) {
    AddRowButton(L"Edit", MakeGuarded<hc::RunEditSpecialPointScreenCommand>(Picked()));
    AddRowButton(L"Delete", MakeGuarded<hc::DeletePointCommand>(Picked()));
    FinishLayout();
  }
  // Reads the shared task at every call, so a deleted point is missing the next time the rows are
  // asked for.
  std::vector<ListRow> ListRows() override { return Names(State().task.specialPoints); }
};

// Shows the same points as the editing list, but starts on the first row and offers selection
// only.
class CKP4HGListPointsToFollowScreen : public TitledList {
 public:
  explicit CKP4HGListPointsToFollowScreen(const ScreenCreateArgs& args)
      : TitledList(args, L"Select point to travel to", L"Counting points...", L"Point Name", 0,
                   L"Select Target Point") {
    AddRowButton(L"Select", MakeGuarded<hc::SelectPointToFollowCommand>(Picked()));
    FinishLayout();
  }
  std::vector<ListRow> ListRows() override { return Names(State().task.specialPoints); }
};

// Also lists all special points, but starts with no row picked.
class CKP4HGListPointsToTrimTrackScreen : public TitledList {
 public:
  explicit CKP4HGListPointsToTrimTrackScreen(const ScreenCreateArgs& args)
      : TitledList(args, L"Select point to project", L"Counting points...", L"Point Name", -1, L"Point to Project") {
    AddRowButton(L"Select", MakeGuarded<hc::PerformSelectPointToTrimTrackCommand>(Picked()));
    FinishLayout();
  }
  std::vector<ListRow> ListRows() override { return Names(State().task.specialPoints); }
};

class CKP4HGListSnakesForEditing : public TitledList {
 public:
  explicit CKP4HGListSnakesForEditing(const ScreenCreateArgs& args)
      : TitledList(args, L"Select Snake to edit", L"Counting snakes...", L"Snake name", 0, L"Snake to Edit") {
    AddRowButton(L"Edit", MakeGuarded<hc::RunEditingOfSelectedSnakeCommand>(Picked()));
    AddRowButton(L"Delete", MakeGuarded<hc::DeleteSnakeCommand>(Picked()));
    FinishLayout();
  }
  std::vector<ListRow> ListRows() override { return Names(State().task.snakes); }
};

// One screen for three kinds of curve. With "CreateCurve" at 5 the bar reads "Select Border" and
// the rows are the borders; any value other than 4 or 5 gives tracks. The two flags show the title
// untranslated and bring up the bar's title area, which no other list here asks for.
class CKP4HGListTracksForEditing : public TitledList {
 public:
  explicit CKP4HGListTracksForEditing(const ScreenCreateArgs& args)
      : TitledList(args, L"Select track to edit", L"Counting tracks...", L"Source Track", 0,
                   ByKind(CreateCurveKind(), L"Select Track", L"Select Communication", L"Select Border"), false,
                   true),
        kind_(CreateCurveKind()) {
    AddRowButton(L"Edit", MakeGuarded<hc::RunEditingOfSelectedTrackCommand>(Picked()));
    AddRowButton(L"Delete", MakeGuarded<hc::DeleteTrackCommand>(Picked()));
    FinishLayout();
  }
  std::vector<ListRow> ListRows() override { return Names(CurveList(kind_)); }

 private:
  // Taken once when the screen is built, so the rows stay with one kind even if "CreateCurve"
  // changes while the list is open.
  int kind_;
};

// The rows come from ParallelSources rather than from one of the task's lists. A row number is
// therefore a place in that sequence, and whoever resolves the pick has to count through the same
// one.
class CKP4HGListTracksToMakeParallel : public TitledList {
 public:
  explicit CKP4HGListTracksToMakeParallel(const ScreenCreateArgs& args)
      : TitledList(args, L"Select Track to make parallel", L"Counting tracks...", L"Source Track", 0,
                   L"Source Track") {
    // This command carries its own selectedRow, which PickedRow fills from the list just before it
    // runs.
    AddRowButton(L"Select", CGUICommandPtr(new PickedRow<hc::SelectTrackToMakeParallelCommand>(Life())));
    FinishLayout();
  }
  std::vector<ListRow> ListRows() override {
    std::vector<ListRow> rows;
    for (const HydroGuidance::Curve* curve : ParallelSources(State().task)) rows.push_back(NameRow(curve->name));
    return rows;
  }
};

// N must be 1, 2 or 3: it picks the title at N - 1 and the command that stores the point, so N = 2
// gives "Snake Point 2" and SelectPoint2ForSnakeCommand.
template <int N>
class SnakePointList : public HydroListScreen {
 public:
  explicit SnakePointList(const ScreenCreateArgs& args)
      : HydroListScreen(args, kTitles[N - 1], L"Listing points...", L"Point Name", 0) {
    EnsureEnvironment();
    AddRowButton(L"Select", CGUICommandPtr(new PickedRow<Command>(Life())));
    FinishLayout();
  }
  // All three steps list the same special points in task order, including those picked in an
  // earlier step.
  std::vector<ListRow> ListRows() override { return Names(State().task.specialPoints); }
  // Static, because the constructor passes a title to the base class before any member of the
  // object exists.
  static constexpr const wchar_t* kTitles[3] = {L"Snake Point 1", L"Snake Point 2", L"Snake Point 3"};

 private:
  using Command = std::conditional_t<
      N == 1, hc::SelectPoint1ForSnakeCommand,
      std::conditional_t<N == 2, hc::SelectPoint2ForSnakeCommand, hc::SelectPoint3ForSnakeCommand>>;
};

// These three classes add nothing but a name for each step; the inherited constructor lets
// CreateScreen build them from ScreenCreateArgs.
class CKP4HGListPoints1ToMakeSnakeScreen : public SnakePointList<1> {
  using SnakePointList::SnakePointList;
};
class CKP4HGListPoints2ToMakeSnakeScreen : public SnakePointList<2> {
  using SnakePointList::SnakePointList;
};
class CKP4HGListPoints3ToMakeSnakeScreen : public SnakePointList<3> {
  using SnakePointList::SnakePointList;
};

// As in the other registrations here, the title is the same text as the list's translation
// context, so a change to one should be made to both.
[[maybe_unused]] const bool pointsToEdit =
    RegisterScreen(kPointsToEdit, L"Select point to edit", &CreateScreen<CKP4HGListPointsToEditScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool pointsToFollow =
    RegisterScreen(kPointsToFollow, L"Select point to travel to",
                   &CreateScreen<CKP4HGListPointsToFollowScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool pointsToProject =
    RegisterScreen(kPointsToProject, L"Select point to project",
                   &CreateScreen<CKP4HGListPointsToTrimTrackScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool snakesToEdit =
    RegisterScreen(kSnakesToEdit, L"Select Snake to edit", &CreateScreen<CKP4HGListSnakesForEditing>,
                   ScreenStyles::kSettings, 0);
// The registered title speaks of tracks for every kind; on activation the list replaces it in the
// status bar with the one for its kind.
[[maybe_unused]] const bool curvesToEdit =
    RegisterScreen(kCurvesToEdit, L"Select track to edit", &CreateScreen<CKP4HGListTracksForEditing>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool parallelSources =
    RegisterScreen(kParallelSources, L"Select Track to make parallel",
                   &CreateScreen<CKP4HGListTracksToMakeParallel>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool snakePoint1 =
    RegisterScreen(kSnakePoint1, L"Snake Point 1", &CreateScreen<CKP4HGListPoints1ToMakeSnakeScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool snakePoint2 =
    RegisterScreen(kSnakePoint2, L"Snake Point 2", &CreateScreen<CKP4HGListPoints2ToMakeSnakeScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool snakePoint3 =
    RegisterScreen(kSnakePoint3, L"Snake Point 3", &CreateScreen<CKP4HGListPoints3ToMakeSnakeScreen>,
                   ScreenStyles::kSettings, 0);

}  // namespace
