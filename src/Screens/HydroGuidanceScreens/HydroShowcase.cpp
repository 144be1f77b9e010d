/*
 * Fills a guidance state with fixed sample data, places a measurement through the view, and
 * creates or deletes sample entries on disk. FillShowcaseTask works on the state it is given,
 * while MeasureAcross sets its modes on the session's state. The folder functions are a pair: one
 * lists what it created in a static vector, the other deletes by that list and empties it.
 */
#include "Screens/HydroGuidanceScreens/HydroShowcase.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Utils/Paths/FolderRoots.h"

namespace HydroGuidanceScreens {

void FillShowcaseTask(HydroGuidance::GuidanceState& state) {
  state.ResetState();
  auto& task = state.task;
  task.Clear();
  for (int i = 0; i < 4; ++i) {
    HydroGuidance::Curve track;
    track.name = L"Line " + std::to_wstring(i + 1);
    // Gives -15, -5, 5 and 15 for the four tracks; each then bows 2 to the east at its middle
    // point.
    const float east = -15.0f + 10.0f * static_cast<float>(i);
    track.points = {{-40, east, 0}, {0, east + 2, 0}, {45, east, 0}};
    task.AddTrack(track);
  }
  HydroGuidance::Curve border;
  border.name = L"Harbour";
  border.points = {{-50, -25, 0}, {-50, 25, 0}, {55, 25, 0}, {55, -25, 0}, {-50, -25, 0}};
  task.AddBorder(border);
  HydroGuidance::Curve pipe;
  pipe.name = L"Cable";
  pipe.points = {{-45, -20, 0}, {50, 20, 0}};
  task.AddPipe(pipe);
  const struct {
    const wchar_t* name;
    Yt::YVector3f at;
  } points[] = {{L"Buoy 1", {20, -8, 0}}, {L"Buoy 2", {-20, 12, 0}}, {L"Pier", {35, 18, 0}}};
  for (const auto& p : points) {
    HydroGuidance::SpecialPoint point;
    point.name = p.name;
    point.position = p.at;
    task.AddSpecialPoint(point);
  }
  state.path = HydroGuidance::RecordedPath();
  for (int i = 0; i < 30; ++i) {
    HydroGuidance::PathPoint point;
    // The remainder of i * i by 7 is at most 4, so the path wobbles between -4 and -3.8 east.
    point.position = {-30.0f + static_cast<float>(i), -4.0f + 0.05f * static_cast<float>(i * i % 7), 0};
    point.solutionType = 4;
    state.path.Append(point, 0.5f);
  }
  state.task.display.pathRebuild = true;
  state.UpdateRecordedPathStrip();
  // At north 0 the second track lies at east -3, so the vessel is 1.5 beside it and nearest to it.
  // The position must be set before ReCapture is given it.
  state.vesselPosition = {0, -4.5f, 0};
  state.heading = {0.98f, 0.2f, 0};
  state.velocity = {1.96f, 0.4f, 0};
  state.speed = 2.0f;
  state.solutionType = 4;
  state.headingInvalid = false;
  state.taskName = L"Harbour survey";
  state.Recalculate();
  state.ReCapture(state.vesselPosition);
  state.GuidanceStep();
}

void MeasureAcross(CKP4HGFieldControl& field) {
  auto& state = HydroSession::Instance().State();
  state.measureMode = 0;
  const float w = field.GetWidth(), h = field.GetHeight();
  state.nextTapMode = 4;
  field.Tap(w * 0.35f, h * 0.4f);
  // Set again so that the second tap does not depend on what the first left in the mode.
  state.nextTapMode = 4;
  field.Tap(w * 0.65f, h * 0.6f);
}

namespace {

// What MakeShowcaseFolders made that was not there before, for RemoveShowcaseFolders.
std::vector<std::filesystem::path>& MadeForShowcase() {
  static std::vector<std::filesystem::path> made;
  return made;
}

}  // namespace

void MakeShowcaseFolders() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::path guidance(Util::ToHostPath(HydroGuidanceCommands::DataFolder() + L"\\Guidance"));
  const auto made = [](const fs::path& entry) { MadeForShowcase().push_back(entry); };
  // create_directories returns true only when it made the folder, so one that was already there is
  // not listed and survives the removal.
  for (const char* name : {"Harbour survey", "River mouth", "Old pier", "Paths"})
    if (fs::create_directories(guidance / name, ignored)) made(guidance / name);
  for (const char* ext : {".shx", ".shp", ".dbf"}) {
    const fs::path file = guidance / (std::string("Morning run") + ext);
    // The temporary stream creates an empty file and closes it at once.
    if (!fs::exists(file, ignored) && std::ofstream(file)) made(file);
  }
}

void RemoveShowcaseFolders() {
  std::error_code ignored;
  for (const std::filesystem::path& entry : MadeForShowcase()) std::filesystem::remove_all(entry, ignored);
  MadeForShowcase().clear();
}

}  // namespace HydroGuidanceScreens
