// The gallery's states of the task-editing screens, over a sample task: two communication lines,
// tracks, a border, a snake, special points and a recorded path; the shapefile pickers browse a
// scratch folder of their own, so the user's guidance folder is left alone.
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveBuildCommands.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"
#include "Guidance/Shapefiles/ShapeFile.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGCutTrackScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/CKP4HGListPointsToConstructTrack.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"

namespace {

using namespace HydroTaskEditing;
namespace hc = HydroGuidanceCommands;
namespace pf = HydroGuidanceCommands::PointFields;

HydroGuidance::Curve Line(const wchar_t* name, std::initializer_list<Yt::YVector3f> points) {
  HydroGuidance::Curve curve;
  curve.name = name;
  curve.points = points;
  return curve;
}

// Rebuilds the shared task, path and settings from nothing, so a picture does not depend on which
// screen was arranged before it. The order of the objects matters, because the settings and the
// states below refer to them by index.
void SampleTask() {
  EnsureEnvironment();
  auto& state = State();
  auto& task = state.task;
  task.Clear();
  task.AddPipe(Line(L"Cable A", {{0, -40, 0}, {120, 60, 0}}));
  task.AddPipe(Line(L"Cable B", {{-20, 80, 0}, {60, 140, 0}}));
  task.AddTrack(Line(L"Track 1", {{10, 0, 0}, {40, 30, 0}, {80, 35, 0}, {110, 80, 0}}));
  task.AddTrack(Line(L"Track 2", {{-30, 10, 0}, {-30, 120, 0}}));
  // Harbour repeats its first point to close the ring. It must stay the first border and Pier the
  // second: the "border" and "unusable" states pick them by index 0 and 1.
  task.AddBorder(Line(L"Harbour", {{-40, -50, 0}, {130, -50, 0}, {130, 150, 0}, {-40, 150, 0}, {-40, -50, 0}}));
  task.AddBorder(Line(L"Pier", {{0, 0, 0}, {0, 50, 0}}));
  task.MakeSnake({{{70, 90, 0}, {110, 90, 0}, {110, 120, 0}}}, 5, L"Snake 0", 0);
  // The last point has no name, so that the lists show their "--" row.
  const std::pair<const wchar_t*, Yt::YVector3f> points[] = {
      {L"Buoy 1", {20, 60, 0}}, {L"Buoy 2", {90, 10, 0}}, {L"Mooring", {50, 110, 0}}, {L"", {100, 130, 0}}};
  for (const auto& [name, at] : points) task.AddSpecialPoint({true, at, name});
  state.path.Clear();
  // Makes 121 points along almost one full sine wave, as the angle runs from 0 to 6 radians. The
  // path starts at (60, 0), swings between about 10 and 110 in x, and ends near (46, 144).
  for (int i = 0; i <= 120; ++i) {
    const double a = i * 0.05;
    HydroGuidance::PathPoint p;
    p.position = {static_cast<float>(60 + 50 * std::sin(a)), static_cast<float>(i * 1.2), 0};
    state.path.Append(p, 0.5f);
  }
  hc::WriteSetting(hc::kCreateCurve, L"3");
  // The new point's coordinate fields keep what was typed last (137's arrangement and 130's
  // filled state type some): each screen starts from cleared fields, as "Clear position" leaves them.
  hc::ClearCoordsFieldsInAddPointScreenCommand().Do();
  // Index and name must agree: 0 is the first track, which is "Track 1".
  hc::WriteNumberSetting(pf::kTmpInd, 0);
  hc::WriteSetting(pf::kPointName, L"Track 1");
  // Both distances fall on Track 1, which is about 136.8 long (42.4 + 40.3 + 54.1). The end at 20
  // lies on the first segment and the start at 90 about 7 into the third.
  hc::WriteNumberSetting(hc::kTrimStart, 90);
  hc::WriteNumberSetting(hc::kTrimEnd, 20);
  hc::WriteNumberSetting(hc::kParallelTracksPeriod, 5);
  hc::WriteNumberSetting(hc::kParallelTracksLeft, 2);
  hc::WriteNumberSetting(hc::kParallelTracksRight, 2);
}

// Uses one fixed folder under the system's temporary directory, so later runs meet it again; a
// folder that exists already is no error. The error_code overloads report failure without
// throwing. The subfolder gives the file browser a folder to show, and creating it creates its
// parent too.
std::string ScratchFolder() {
  std::error_code error;
  const auto folder = std::filesystem::temp_directory_path(error) / "yq-gallery-hydro";
  std::filesystem::create_directories(folder / "Older tasks", error);
  return folder.string();
}

// A line file of three lines (the second unnamed) and a point file of two points.
void SampleShapefiles(const std::string& folder) {
  // Each shape is a flat run of x, y, x, y numbers, and `names` needs an entry for every shape,
  // since it is indexed by the shape's number.
  const auto write = [](const std::string& base, int type, const std::vector<std::vector<double>>& shapes,
                        const std::vector<std::string>& names) {
    auto file = Shapefiles::ShapeFile::Create(base, type);
    auto table = Shapefiles::AttributeTable::Create(base, "UTF-8");
    // If either the shapes or the table cannot be created, nothing is written for this base name.
    if (!file || !table) return;
    const int field = table.AddField("NAME", FTString, 32, 0);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      std::vector<double> xs, ys;
      // Splits the pairs: {15.0, 50.0, 15.001, 50.001} becomes xs {15.0, 15.001} and ys {50.0,
      // 50.001}. The bound k + 1 keeps an odd last number from being read as half a pair.
      for (std::size_t k = 0; k + 1 < shapes[i].size(); k += 2) xs.push_back(shapes[i][k]), ys.push_back(shapes[i][k + 1]);
      const int record = file.WriteSimple(type, xs, ys);
      // The name goes to the record number the shape was given, which keeps geometry and
      // attributes together.
      table.WriteString(record, field, names[i]);
    }
  };
  write(folder + "/Survey lines", SHPT_ARC,
        {{15.0, 50.0, 15.001, 50.001}, {15.0, 50.001, 15.001, 50.002}, {15.0, 50.002, 15.001, 50.003}},
        {"North line", "", "South line"});
  write(folder + "/Buoys", SHPT_POINT, {{15.0, 50.0}, {15.001, 50.0}}, {"B1", "B2"});
}

// Runs the registrations during static initialisation; the arrangements themselves run later. Each
// one captures `id` by value, because the loop variable is gone by then.
[[maybe_unused]] const bool arranged = [] {
  for (int id : {kAddBorder, kAddCommLine, kPointViaCoords, kAddSpecialPoint, kAddTrack, kTrimCurve, kEditSnake,
                 kEditSpecialPoint, kEditTask, kEditCurve, kSnakePoint1, kSnakePoint2, kSnakePoint3, kTrackBasePoints,
                 kPointsToEdit, kPointsToFollow, kPointsToProject, kSnakesToEdit, kCurvesToEdit, kParallelSources,
                 kMakeParallelTracks, kMakeSnake, kCurveFromPath})
    ShootStates::RegisterArrange(id, [id] {
      // The common sample comes first, since the branches below overwrite some of its settings for
      // one screen.
      SampleTask();
      // "TmpInd" is still 0 here, which is the sample's only snake. The step is read from that
      // snake, so the field follows the sample if its step changes.
      if (id == kEditSnake) {
        hc::WriteSetting(pf::kPointName, L"Snake 0");
        hc::WriteNumberSetting(hc::kParallelTracksPeriod, State().task.snakes[0].step);
      }
      // Index 0 is "Buoy 1". The coordinates are fixed sample values, not worked out from that
      // point's position in the task.
      if (id == kEditSpecialPoint) {
        hc::WriteSetting(pf::kPointName, L"Buoy 1");
        hc::WriteNumberSetting(pf::kUtmX, 5531020.5);
        hc::WriteNumberSetting(pf::kUtmY, 410060.25);
        hc::WriteNumberSetting(pf::kUtmH, 1.5);
        hc::WriteNumberSetting(pf::kGeoLat, 49.92718);
        hc::WriteNumberSetting(pf::kGeoLon, 13.77312);
        hc::WriteNumberSetting(pf::kGeoAlt, 47.2);
      }
      // Opened from "Add Special Point" (131), whose construction proposes the next point's name.
      if (id == kPointViaCoords)
        hc::WriteSetting(pf::kPointName, L"New Point " + std::to_wstring(State().task.specialPoints.size() + 1));
      if (id == kMakeParallelTracks) hc::WriteNumberSetting(hc::kParallelTracksSource, 2);
      // Gives the three base points different indices, 0, 1 and 2: Buoy 1, Buoy 2 and Mooring in
      // the sample's list.
      if (id == kMakeSnake)
        for (int n = 0; n < 3; ++n) hc::WriteNumberSetting(hc::kSnakeSourcePoint[n], n);
    });
  // The file screens need files on disk as well as the task, so the shapefiles are written before
  // the settings name them. The chosen file is given without an extension, like the base name it
  // was created under.
  for (int id : {kCurveFiles, kCurvesInFile, kPointsInFile})
    ShootStates::RegisterArrange(id, [] {
      SampleTask();
      const std::string folder = ScratchFolder();
      SampleShapefiles(folder);
      hc::WriteSetting(hc::kCurrentFolder, std::filesystem::path(folder).wstring());
      hc::WriteSetting(hc::kChosenFile, std::filesystem::path(folder + "/Survey lines").wstring());
    });
  return true;
}();

// Opens the screen again after the settings it reads when it is built have changed.
void Reopen(int id) {
  // Without a screen manager this does nothing.
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SwitchToScreen(id, nullptr, 0);
}

// The sample has four special points, so "New Point 5" is the name the add menu would propose. The
// screen is already open when the settings change, hence the refresh before the repaint.
[[maybe_unused]] const bool filled = ShootStates::Register(kPointViaCoords, "filled", [](CKP4BaseScreen& screen) {
  hc::WriteSetting(pf::kPointName, L"New Point 5");
  hc::WriteNumberSetting(pf::kGeoLat, 49.92718);
  hc::WriteNumberSetting(pf::kGeoLon, 13.77312);
  hc::WriteNumberSetting(pf::kGeoAlt, 47.2);
  hc::WriteNumberSetting(pf::kUtmX, 5531020.5);
  hc::WriteNumberSetting(pf::kUtmY, 410060.25);
  hc::WriteNumberSetting(pf::kUtmH, 1.5);
  screen.Refresh();
  screen.InvalidateArea();
});

// The arrangement opens the curve editor on a track; the border is the other look.
[[maybe_unused]] const bool border = ShootStates::Register(kEditCurve, "border", [](CKP4BaseScreen&) {
  // The index stays 0 from the arrangement, which among the borders is Harbour, so the name
  // written next matches it.
  hc::WriteSetting(hc::kCreateCurve, L"5");
  hc::WriteSetting(pf::kPointName, L"Harbour");
  Reopen(kEditCurve);
});

// Uses the arrangement as it stands: Track 1, trimmed from 90 to 20.
[[maybe_unused]] const bool valid = ShootStates::Register(kTrimCurve, "valid", [](CKP4BaseScreen& screen) {
  if (auto* trim = dynamic_cast<CKP4HGCutTrackScreen*>(&screen)) trim->Prepare();
  screen.InvalidateArea();
});

[[maybe_unused]] const bool unusable = ShootStates::Register(kTrimCurve, "unusable", [](CKP4BaseScreen& screen) {
  // Kind 5 with index 1 selects Pier, while the trim distances of 90 and 20 stay as the sample set
  // them. Prepare must come after both writes to work on the new choice.
  hc::WriteSetting(hc::kCreateCurve, L"5");
  hc::WriteNumberSetting(pf::kTmpInd, 1);  // the pier runs exactly east
  if (auto* trim = dynamic_cast<CKP4HGCutTrackScreen*>(&screen)) trim->Prepare();
  screen.InvalidateArea();
});

[[maybe_unused]] const bool marked = ShootStates::Register(kTrackBasePoints, "marked", [](CKP4BaseScreen& screen) {
  auto* list = dynamic_cast<CKP4HGListPointsToConstructTrack*>(&screen);
  if (!list || !list->GetList()) return;
  CKP4ButtonControl* toggle = nullptr;
  // The button is found by its caption. If none reads "+/-", the state leaves the screen as it
  // was.
  for (CKP4ButtonControl* button : list->GetButtons())
    if (button->GetCaption().ToWide() == L"+/-") toggle = button;
  if (!toggle || !toggle->GetCommand()) return;
  // Marks Mooring, Buoy 1 and the unnamed point, out of list order on purpose of showing a
  // sequence that differs from the rows. The toggle works on the picked row, so each pick must
  // come before its command.
  for (int row : {2, 0, 3}) {
    list->PickRow(row);
    toggle->GetCommand()->Do();
  }
  list->OnAnimationTimer();
  screen.InvalidateArea();
});

}  // namespace
