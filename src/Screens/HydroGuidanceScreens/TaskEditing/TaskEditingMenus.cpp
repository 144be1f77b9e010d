// The task editor (138) and the four add menus: border (128), communication line (129), special
// point (131) and track (132). Each add menu names the kind it adds in "CreateCurve" and starts
// the file browser in the guidance folder again, so the screens behind it know what to build.
#include "Guidance/EngineParameters.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/NullCommand.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace {

using namespace HydroTaskEditing;
namespace hc = HydroGuidanceCommands;

// The first row holds "Clear Task" alone; each later row pairs an add button on the left with the
// edit button for the same sort of object. Entries that need nothing but a screen id open it
// directly, the rest run a command.
class CKP4HGEditTaskScreen : public CKP4BaseScreen {
 public:
  explicit CKP4HGEditTaskScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    EnsureEnvironment();
    const wchar_t* const context = L"Edit Task";
    bottomLine = BottomLineButtons::MakeBackApply();
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    grid.UseZeroGap();
    // Takes a bare new command and wraps it in a CGUICommandPtr at once, so the caller passes a
    // fresh object and does not keep the pointer. Both helpers capture by reference and are used
    // only inside this constructor.
    const auto command = [&](const wchar_t* caption, CGUICommand* run) {
      builder->AddDefaultCommandButton(Label(caption, context), CGUICommandPtr(run));
    };
    const auto open = [&](const wchar_t* caption, int screen) { builder->AddButton(Label(caption, context), screen); };
    command(L"Clear Task", new hc::ClearTaskCommand);
    grid.NextRow();
    open(L"Add Special Point", kAddSpecialPoint);
    open(L"Edit Special Points", kPointsToEdit);
    grid.NextRow();
    open(L"Add Track", kAddTrack);
    // Tracks, communication lines and borders share one list screen (154), which reads the kind to
    // show from "CreateCurve". Its id alone would not say which kind is meant, so these three
    // buttons run commands, while special points and snakes have lists of their own and open by
    // id.
    command(L"Edit Tracks", new hc::RunListTracksForEditingScreenCommand);
    grid.NextRow();
    command(L"Add Snake", new hc::RunMakeSnakeScreenCommand);
    open(L"Edit Snakes", kSnakesToEdit);
    grid.NextRow();
    open(L"Add Communication Line", kAddCommLine);
    command(L"Edit Communication Lines", new hc::RunListCommLinesForEditingScreenCommand);
    grid.NextRow();
    open(L"Add Border", kAddBorder);
    command(L"Edit Borders", new hc::RunListBordersForEditingScreenCommand);
    grid.NextRow();
    grid.Arrange();
  }
};

// One add menu: its rows top to bottom, each a screen to open or a command to run.
struct MenuRow {
  const wchar_t* caption;
  int screen;                       // 0: the command below
  // Required when `screen` is 0, because the menu constructor calls it without a null check. Rows
  // that open a screen leave it out.
  CGUICommand* (*command)() = nullptr;
};

// Builds the whole menu in its constructor; a derived screen supplies just the translation
// context, the curve kind and the rows.
class AddMenuScreen : public CKP4BaseScreen {
 protected:
  AddMenuScreen(const ScreenCreateArgs& args, const wchar_t* context, int kind, const std::vector<MenuRow>& rows)
      : CKP4BaseScreen(args) {
    EnsureEnvironment();
    bottomLine = BottomLineButtons::MakeBackApply();
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthThreeQuarters());
    builder->PushRowHeight(layout.GetButtonHeight());
    grid.defaultAlignment = 2;  // centred
    // Screen ids are all above 0, so 0 is free to mean "run the command instead". The command is
    // made here, a new one for each menu built.
    for (const MenuRow& row : rows) {
      if (row.screen != 0)
        builder->AddMenuButton(Text(row.caption, context), row.screen);
      else
        builder->AddCommandButton(Text(row.caption, context), CGUICommandPtr(row.command()));
      grid.SetRowGapNormal();
      grid.NextRow();
    }
    grid.Arrange();
    // Settings hold text, so the kind is written as digits: the border menu leaves "5". Each menu
    // built overwrites the kind and the folder left by the one before.
    hc::WriteSetting(hc::kCreateCurve, std::to_wstring(kind));
    hc::WriteSetting(hc::kCurrentFolder, hc::DataFolder() + L"\\Guidance");
  }
};

// Plain functions, so that their addresses fit in a MenuRow. Each call returns a new object, which
// AddMenuScreen wraps in a CGUICommandPtr.
CGUICommand* MakeFromPath() { return new hc::RunMakeTrackFromPathScreenCommand; }
CGUICommand* MakeParallel() { return new hc::RunMakeParallelTracksScreenCommand; }
CGUICommand* Nothing() { return new hc::NullCommand; }

// Has the same rows as the communication line menu; only the kind and the translation context
// differ.
class CKP4HGAddBorderScreen : public AddMenuScreen {
 public:
  explicit CKP4HGAddBorderScreen(const ScreenCreateArgs& args)
      : AddMenuScreen(args, L"Add Border Line", HydroGuidance::kBorderKind,
                      {{L"Make From Recorded Path", 0, &MakeFromPath},
                       {L"Load From file", kCurveFiles},
                       {L"Through Existing Points", kTrackBasePoints}}) {}
};

class CKP4HGAddCommLineScreen : public AddMenuScreen {
 public:
  explicit CKP4HGAddCommLineScreen(const ScreenCreateArgs& args)
      : AddMenuScreen(args, L"Add Communication", HydroGuidance::kPipeKind,
                      {{L"Make From Recorded Path", 0, &MakeFromPath},
                       {L"Load From file", kCurveFiles},
                       {L"Through Existing Points", kTrackBasePoints}}) {}
};

// The only add menu that offers a parallel row.
class CKP4HGAddTrackScreen : public AddMenuScreen {
 public:
  explicit CKP4HGAddTrackScreen(const ScreenCreateArgs& args)
      : AddMenuScreen(args, L"Add Track", HydroGuidance::kTrackKind,
                      {{L"Make From Recorded Path", 0, &MakeFromPath},
                       {L"Load From file", kCurveFiles},
                       {L"Parallel To Existing", 0, &MakeParallel},
                       {L"Through Existing Points", kTrackBasePoints}}) {}
};

// Asked each time the menu is built, so the simulator state at that moment decides the rows. In
// the simulator the first row is a notice whose command is the null one; loading from a file is
// offered either way.
std::vector<MenuRow> SpecialPointRows() {
  // The simulator has no surveyed position to type in against.
  if (Guidance::IsSimulatorOn())
    return {{L"N/A in Simulator mode", 0, &Nothing}, {L"Load From file", kCurveFiles}};
  return {{L"Enter coordinates", kPointViaCoords}, {L"Load From file", kCurveFiles}};
}

class CKP4HGAddSpecialPointScreen : public AddMenuScreen {
 public:
  explicit CKP4HGAddSpecialPointScreen(const ScreenCreateArgs& args)
      : AddMenuScreen(args, L"Add Special Point", HydroGuidance::kSpecialPointKind, SpecialPointRows()) {
    // Proposes a name from the number of points: with four in the task it is "New Point 5". This
    // runs after the base constructor, which has made sure of the command environment.
    hc::WriteSetting(hc::PointFields::kPointName,
                     L"New Point " + std::to_wstring(State().task.specialPoints.size() + 1));
  }
};

// The constants exist only so that RegisterScreen runs during static initialisation; their values
// are not read, hence maybe_unused.
[[maybe_unused]] const bool editTask =
    RegisterScreen(kEditTask, L"Edit Task", &CreateScreen<CKP4HGEditTaskScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool addBorder = RegisterScreen(
    kAddBorder, L"Add Border Line", &CreateScreen<CKP4HGAddBorderScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool addCommLine = RegisterScreen(
    kAddCommLine, L"Add Communication", &CreateScreen<CKP4HGAddCommLineScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool addSpecialPoint =
    RegisterScreen(kAddSpecialPoint, L"Add Special Point", &CreateScreen<CKP4HGAddSpecialPointScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool addTrack =
    RegisterScreen(kAddTrack, L"Add Track", &CreateScreen<CKP4HGAddTrackScreen>, ScreenStyles::kSettings, 0);

}  // namespace
