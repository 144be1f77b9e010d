#include "HydroTaskDemo.h"

#include <cmath>
#include <map>
#include <vector>

#include "Commands/ScreenServices.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Guidance/Hydro/Task.h"

namespace YqTool {

namespace {

namespace Cmd = HydroGuidanceCommands;

// The screen manager of a tool: no screens, every box and question written out (a question
// counts as not answered).
class PrintingScreenServices : public Commands::IScreenServices {
 public:
  explicit PrintingScreenServices(std::ostream& err) : err_(err) {}
  IRefreshable* GetCurrentScreen() override { return nullptr; }
  eC_String GetCurrentScreenCaption() override { return eC_String(); }
  // Neither of the two commands is run, so whatever hangs on the answer does not happen.
  void ShowQuestion(const eC_String& text, const CGUICommandPtr&, const CGUICommandPtr&) override { Print(text); }
  void SwitchToScreen(int, ScreenArgsPtr, int) override {}
  Commands::HistoryEntry GetPreviousScreen() override { return {}; }
  Commands::HistoryEntry GetSecondPreviousScreen() override { return {}; }
  void ShowMessageBox(const eC_String& text, float, int) override { Print(text); }

  // True from the first box on and never reset, so one check at the end covers all steps before
  // it.
  bool Spoke() const { return spoke_; }

 private:
  void Print(const eC_String& text) {
    err_ << text.ToUtf8() << "\n";
    spoke_ = true;
  }
  std::ostream& err_;
  bool spoke_ = false;
};

// Installs the services and the environment for the commands run while it lives.
class CommandSession {
 public:
  // The former services are fetched in the initialiser, before the body replaces them.
  CommandSession(Cmd::Environment& environment, PrintingScreenServices& services) : previous_(Commands::GetScreenServices()) {
    Commands::SetScreenServices(&services);
    Cmd::SetEnvironment(&environment);
  }
  ~CommandSession() {
    // The environment is set to none rather than to a former one, so sessions must not be nested.
    Cmd::SetEnvironment(nullptr);
    Commands::SetScreenServices(previous_);
  }
  // A copy would run the destructor a second time and take the services away too early.
  CommandSession(const CommandSession&) = delete;
  CommandSession& operator=(const CommandSession&) = delete;

 private:
  Commands::IScreenServices* previous_;
};

struct TypedPoint {
  const wchar_t* name;
  double x, y;  // grid metres from the first point
};

}  // namespace

bool BuildDemoTaskThroughCommands(HydroGuidance::GuidanceState& state, HydroGuidance::TaskStore& store,
                                  const HydroGuidance::IConversion& grid, HydroGuidance::FixRecords& fixes,
                                  const std::wstring& name, std::ostream& err) {
  // Stands in for the program's settings during the build. The two functions below hold a
  // reference to it, so it must outlive the session.
  std::map<std::string, std::wstring> settings;
  Cmd::Environment environment;
  environment.state = &state;
  environment.store = &store;
  environment.grid = &grid;
  environment.fixes = &fixes;
  // An id that was never written reads as an empty text, because the map's operator adds it on
  // first use.
  environment.readSetting = [&settings](const std::string& id) { return settings[id]; };
  environment.writeSetting = [&settings](const std::string& id, const std::wstring& value) { settings[id] = value; };
  PrintingScreenServices services(err);
  // Declared last and so destroyed first, while the services and the environment it installed
  // still exist.
  CommandSession session(environment, services);

  // 52.1 N 15.2 E: where the demo lies, whatever the system's grid.
  Yt::YVector3d start;
  // The angles go in as radians: 52.1 degrees is about 0.909 and 15.2 degrees about 0.265. The
  // finite test catches a conversion that reports success but gives no usable coordinates.
  if (!grid.Forward({52.1 * M_PI / 180, 15.2 * M_PI / 180, 40}, start) || !start.IsFinite()) {
    err << "the demo's position has no grid position in this system\n";
    return false;
  }
  // The order is fixed: the curves and the snake below pick these points by index, 0 to 9. A new
  // point belongs at the end, or the indexes have to be changed with it.
  const TypedPoint points[] = {
      {L"Start", 0, 0},          {L"Bend", 200, 0},       {L"Buoy \u00c4", 300, 50},  // the track
      {L"Cable A", -20, -20},    {L"Cable B", -20, 300},                               // the pipe
      {L"Wall A", -40, -40},     {L"Wall B", 320, -40},                                // the border
      {L"Wreck", 0, 100},        {L"Mark", 150, 100},     {L"Turn", 150, 140},        // the snake
  };
  // Typed on the add-point screen: grid coordinates, the point offered as the origin at level 4.
  for (const TypedPoint& point : points) {
    // The fields must be written before the command runs. Offsets are added to the grid start, so
    // "Bend" lies at start.x + 200 and start.y + 0.
    Cmd::WriteSetting(Cmd::PointFields::kPointName, point.name);
    Cmd::WriteNumberSetting(Cmd::PointFields::kUtmX, start.x + point.x);
    Cmd::WriteNumberSetting(Cmd::PointFields::kUtmY, start.y + point.y);
    Cmd::WriteNumberSetting(Cmd::PointFields::kUtmH, 0);
    Cmd::WriteSetting(Cmd::PointFields::kSolType, L"4");
    Cmd::MakeNewSpecialPointFromUTMCommand().Do();
  }
  // Curves through picked points: a track, a communication line and a border.
  const struct {
    int kind;
    // Positions in the task's list of special points. They match the table above only if the task
    // began empty and no point was refused.
    std::vector<int> picked;
  } curves[] = {{HydroGuidance::kTrackKind, {0, 1, 2}},
                {HydroGuidance::kPipeKind, {3, 4}},
                {HydroGuidance::kBorderKind, {5, 6}}};
  for (const auto& curve : curves) {
    // The kind of curve travels through this setting, not through the command's argument, so it is
    // written anew for each curve.
    Cmd::WriteSetting(Cmd::kCreateCurve, std::to_wstring(curve.kind));
    Cmd::BuildTrackFromPointsListCommand(&curve.picked).Do();
  }
  Cmd::WriteNumberSetting(Cmd::kParallelTracksPeriod, 10);
  if (!state.task.tracks.empty()) {
    Cmd::WriteSetting(Cmd::kParallelTracksLeft, L"1");
    Cmd::WriteSetting(Cmd::kParallelTracksRight, L"1");
    // A copy, because the command adds tracks to the same vector, and its growth would invalidate
    // a pointer into it.
    const HydroGuidance::Curve source = state.task.tracks[0];
    Cmd::PerformMakeParallelTracksCommand(&source).Do();
  }
  // A refused point leaves fewer than ten, and the indexes 7 to 9 would then run past the end.
  if (state.task.specialPoints.size() >= 10) {
    const auto& sp = state.task.specialPoints;
    Cmd::PerformMakeSnakeCommand(&sp[7], &sp[8], &sp[9]).Do();
  }
  Cmd::WriteSetting(Cmd::kNewProjectName, name);
  // Saves only when no step has printed a box. The return asks again because the save itself may
  // print one.
  if (!services.Spoke()) Cmd::SaveNewTaskCommand().Do();
  return !services.Spoke();
}

}  // namespace YqTool
