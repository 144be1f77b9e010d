// The menus of the system tools: "System Tools" 239, "Task Manager Option" 406 and "Tests" 409.
// They only switch screens; "Dump Threads Statistics" writes the thread report at once.

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/Bases/AntennaCalibrationScreenArgs.h"
#include "Screens/SystemToolsScreens/RowTable.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

// The menus' classes stand in the global namespace: the automation reports them by that name.
using namespace SystemToolsScreens;

// Ten buttons in rows of two, nine of which carry the number of the screen they open. The antenna
// button brings its own command, because its target gets an argument object. A number used here
// has to match the one its target is registered under, as 409 does for ScreenTests below.
class SystemToolsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kAntennaCalibrationScreenId = 22;

  explicit SystemToolsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    bottomLine = BottomLineButtons::MakeBackApply();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->GetGrid().UseZeroGap();
    // The switch to the antenna screen carries an AntennaCalibrationScreenArgs, which a plain
    // screen number cannot, so the command is built by hand.
    const CGUICommandPtr calibrate(new Commands::SwitchToScreenCommand(
        {kAntennaCalibrationScreenId, std::make_shared<AntennaCalibrationScreenArgs>(1)}, Commands::kForward));
    // The number is left at 0 since the command assigned next names the target. The assignment has
    // to come before the list below, which copies the row.
    Row antenna = ArrowButton(L"Calibrate Antenna", 0);
    antenna.command = calibrate;
    AddRows(*builder,
            InRowsOf(2, {ArrowButton(L"Managers", 240), ArrowButton(L"Set Screenshot's Storage", 241), antenna,
                         ArrowButton(L"Calibrate Camera", 21), ArrowButton(L"Audio Guidance", 13),
                         ArrowButton(L"Low Power Params", 185), ArrowButton(L"Test Sounds", 242),
                         ArrowButton(L"Tests", 409), ArrowButton(L"Heap Viewer", 125),
                         ArrowButton(L"Phase Noise Tests", 219)}),
            L"System Tools");
    builder->GetGrid().Arrange();
  }
};

// Five entries in one column of full-width buttons. They go in through separate AddRows calls so
// that the grid's row gap can be changed between them.
class TaskManagerOptionScreen : public CKP4BaseScreen {
 public:
  explicit TaskManagerOptionScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    const StylesGen::ILayout list = controlTemplates.GetLayout_List();
    GridLayout& grid = builder->GetGrid();
    grid.Init(list, GetWidth(), GetHeight());
    builder->PushColumnWidth(list.GetButtonWidthWhole());
    builder->PushRowHeight(list.GetButtonHeight());
    const wchar_t* context = L"Task Manager Option";
    AddRows(*builder, {ArrowButton(L"Main Controller Options", 186)}, context);
    // No gap for the Status Bar and Application rows; SetRowGapNormal ends this before Task Viewer
    // and System Statistics.
    grid.SetRowGap(0.0f);
    AddRows(*builder, {ArrowButton(L"Status Bar Options", 377).Break()}, context);
    AddRows(*builder, {ArrowButton(L"Application Options", 247).Break()}, context);
    grid.SetRowGapNormal();
    // 403 is SystemStatistics::kScreenId written as a number; the two must change together.
    AddRows(*builder, {ArrowButton(L"Task Viewer", 405).Break(), ArrowButton(L"System Statistics", 403).Break()},
            context);
    grid.Arrange();
  }
};

// Nine buttons in two columns, with columns.Next() called before each one. Eight of them are given
// a screen number; the Dump Threads Statistics button runs a handler and switches to no screen.
class ScreenTests : public CKP4BaseScreen {
 public:
  explicit ScreenTests(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    // The menu stands 15 px higher than the screen's grid; the first row's captions stay clear of
    // the status bar.
    grid.area.y1 -= 15;
    grid.UseSmallGap();
    ColumnsScope columns(*builder);
    columns.Begin(2, 0.0f);
    const wchar_t* context = L"Tests";
    // Binds the context once, so that the captions share the name under which the screen is
    // registered.
    const auto text = [context](const wchar_t* caption) { return ScreenBases::Text(caption, context); };
    columns.Next().AddButton(text(L"For Tests"), 94);
    columns.Next().AddButton(text(L"Continuity Thread Research"), 59);
    columns.Next().AddButton(text(L"Continuity Timer Research"), 60);
    // The handler captures this, so the command must not run once the screen is destroyed.
    columns.Next().AddCommandButton(text(L"Dump Threads Statistics"),
                                    CGUICommandPtr(new Commands::CommandWithHandler([this] { DumpThreads(); })));
    columns.Next().AddMenuButton(text(L"Image Rendering Benchmark"), 169);
    columns.Next().AddMenuButton(text(L"Font Rendering Benchmark"), 93);
    columns.Next().AddMenuButton(text(L"Auto Tests"), 408);
    columns.Next().AddMenuButton(text(L"Bat.Stat.Test"), 407);
    columns.Next().AddMenuButton(text(L"Bluetooth Test"), 266);
    grid.Arrange();
  }

 private:
  void DumpThreads() { ThreadStatistics::Instance().Dump("Manual Dump"); }
};

namespace {

// The initialisers register the three menus; the array itself is not read. It stands after the
// classes because CreateScreen is instantiated with them and needs the complete types.
[[maybe_unused]] const bool registered[] = {
    RegisterScreen(239, L"System Tools", &CreateScreen<SystemToolsScreen>, ScreenStyles::kSettings, 0),
    RegisterScreen(406, L"Task Manager Option", &CreateScreen<TaskManagerOptionScreen>,
                   ScreenStyles::kSettings, 1),
    RegisterScreen(409, L"Tests", &CreateScreen<ScreenTests>, ScreenStyles::kSettings, 1),
};

}  // namespace
