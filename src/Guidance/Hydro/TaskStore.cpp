#include "Guidance/Hydro/TaskStore.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Guidance/Hydro/TaskFiles.h"
#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Text/TextConversion.h"

namespace HydroGuidance {

namespace fs = std::filesystem;

namespace {

const char kGeneral[] = "generalData";
// The folders a save writes before the swap. No task may be named so: one a killed save left is
// removed by the next save.
const char kScratchPrefix[] = ".save-";

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Removes a folder with its content (a link itself, never what it points to).
bool RemoveTree(const std::string& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
  return !Exists(path);
}

}  // namespace

bool IsValidTaskName(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  if (IsSaveScratchName(name)) return false;
  return name.find_first_of(std::wstring(L"/\\:\0", 4)) == std::wstring::npos;
}

bool IsSaveScratchName(const std::wstring& name) { return name.rfind(L".save-", 0) == 0; }

TaskStore::TaskStore(GuidanceState& state, const IConversion& grid, std::string guidanceFolder)
    : state_(state), grid_(grid), folder_(std::move(guidanceFolder)) {}

std::string TaskStore::TaskFolder(const std::wstring& name) const { return folder_ + "/" + Util::WideToUtf8(name); }

bool TaskStore::Fail(const wchar_t* text) {
  if (showMessage) showMessage(state_.translate ? state_.translate(text, "HG State") : std::wstring(text));
  return false;
}

bool TaskStore::CheckName(const std::wstring& name) {
  if (name.empty()) return Fail(L"Task name can't be empty");
  if (!IsValidTaskName(name)) return Fail(L"Invalid task name");
  return true;
}

bool TaskStore::WriteFolder(const std::string& folder) {
  auto allowed = [this] { return !beforeWrite || beforeWrite(); };
  const std::string base = folder + "/";
  {
    if (!allowed()) return Fail(L"Failed to create general pdb file");
    Shapefiles::AttributeTable general = Shapefiles::AttributeTable::Create(base + kGeneral);
    if (!general) return Fail(L"Failed to create general pdb file");
    const int field = general.AddField(TaskFields::kVersion, FTDouble, 10, 10);
    if (field < 0) return Fail(L"Failed to write write general pdb file");
    // Ten decimals in ten characters: stored cut, which shapelib reports and is no failure.
    general.WriteDouble(0, field, kTaskFileVersion);
  }
  const FileFrame frame{grid_, state_.origin, state_.originLevel};
  const Task& task = state_.task;
  const struct {
    const std::vector<Curve>* curves;
    const char* file;
    const wchar_t* failure;
  } curveLists[] = {{&task.tracks, "tracks", L"Failed to save tracks"},
                    {&task.pipes, "pipes", L"Failed to save comm lines"},
                    {&task.borders, "borders", L"Failed to save borders"}};
  for (const auto& list : curveLists)
    if (!list.curves->empty() && !(allowed() && WriteCurveShapefile(*list.curves, base + list.file, frame)))
      return Fail(list.failure);
  if (!task.snakes.empty() && !(allowed() && WriteSnakeShapefile(task.snakes, base + "snakes", frame)))
    return Fail(L"Failed to save snakes");
  if (!task.specialPoints.empty() &&
      !(allowed() && WriteSpecialPointShapefile(task.specialPoints, base + "specialPoints", frame)))
    return Fail(L"Failed to save special points");
  return true;
}

bool TaskStore::Replace(const std::string& scratch, const std::string& target) {
  const int refused = exchangeFolders ? exchangeFolders(scratch, target)
                      : ::renameat2(AT_FDCWD, scratch.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0
                          ? 0
                          : errno;
  if (refused == 0) {
    // One step: the folder under the name was the old task or the new one, never neither.
    RemoveTree(scratch);  // now the old task
    return true;
  }
  if (refused != EINVAL && refused != ENOSYS && refused != EOPNOTSUPP) {
    RemoveTree(scratch);
    return false;
  }
  // No one-step swap on this volume: the old task steps aside, the new one takes the name, and
  // the old one goes; when the new one cannot take the name the old one is put back.
  const std::string aside = scratch + "-old";
  if (::rename(target.c_str(), aside.c_str()) != 0) {
    RemoveTree(scratch);
    return false;
  }
  if (::rename(scratch.c_str(), target.c_str()) != 0) {
    ::rename(aside.c_str(), target.c_str());
    RemoveTree(scratch);
    return false;
  }
  RemoveTree(aside);
  return true;
}

bool TaskStore::SaveTask(const std::wstring& name) {
  if (!CheckName(name)) return false;
  std::error_code error;
  if (!fs::is_directory(folder_, error) && !fs::create_directories(folder_, error)) return Fail(L"Can't create Guidance dir");
  const std::string target = TaskFolder(name);
  std::vector<std::string> stale;
  for (const auto& entry : fs::directory_iterator(folder_, error))
    if (entry.path().filename().string().rfind(kScratchPrefix, 0) == 0) stale.push_back(entry.path().string());
  for (const auto& path : stale) RemoveTree(path);
  // The new task is written beside the old one, in a folder no other save uses.
  std::string scratch = folder_ + "/" + kScratchPrefix + "XXXXXX";
  if (::mkdtemp(scratch.data()) == nullptr) return Fail(L"Failed to create task dir");
  if (!WriteFolder(scratch)) {
    RemoveTree(scratch);
    return false;
  }
  if (Exists(target)) {
    if (!Replace(scratch, target)) return Fail(L"Can't rewrite existing task");
  } else if (::rename(scratch.c_str(), target.c_str()) != 0) {
    RemoveTree(scratch);
    return Fail(L"Failed to create task dir");
  }
  if (setLastProject) setLastProject(name);
  state_.taskName = name;
  return true;
}

bool TaskStore::LoadTask(const std::wstring& name) {
  if (!CheckName(name)) return false;
  const std::string folder = TaskFolder(name);
  std::error_code error;
  if (!fs::is_directory(folder, error)) return Fail(L"No such task exists");
  const std::string base = folder + "/";
  {
    Shapefiles::AttributeTable general = Shapefiles::AttributeTable::OpenForReading(base + kGeneral);
    if (!general) return Fail(L"Failed to open general pdb file");
    const int field = general.FieldIndex(TaskFields::kVersion);
    if (field < 0) return Fail(L"Failed to read general pdb file");
    // A table without its record reads as version 0, which the rule below refuses as too old.
    const double version = general.RecordCount() < 1 ? 0.0 : general.ReadDouble(0, field);
    const double ours = std::floor(kTaskFileVersion), theirs = std::floor(version);
    if (theirs - ours > 0.9) return Fail(L"Can't read: task files version too new");
    if (ours - theirs > 0.9) return Fail(L"Can't read: task files version too old");
  }
  // The reset that follows leaves the origin free, so the first vertex read becomes the origin.
  FileFrame frame{grid_, state_.origin, 0};
  Task scratch;
  if (!ReadCurveShapefile(scratch.tracks, base + "tracks", frame)) return Fail(L"Failed to read tracks");
  if (!ReadCurveShapefile(scratch.pipes, base + "pipes", frame)) return Fail(L"Failed to read comm lines");
  if (!ReadCurveShapefile(scratch.borders, base + "borders", frame)) return Fail(L"Failed to read borders");
  if (!ReadSpecialPointShapefile(scratch.specialPoints, base + "specialPoints", frame))
    return Fail(L"Failed to read special points");
  if (!ReadSnakeShapefile(scratch, base + "snakes", frame)) return Fail(L"Failed to read snakes");

  const Yt::YVector3d vessel(state_.origin.x + state_.vesselPosition.x, state_.origin.y + state_.vesselPosition.y,
                             state_.origin.z + state_.vesselPosition.z);
  const Yt::YVector3f heading = state_.heading, velocity = state_.velocity;
  state_.ResetState();
  state_.heading = heading;
  state_.velocity = velocity;
  state_.task = std::move(scratch);
  state_.origin = frame.origin;
  state_.originLevel = frame.originLevel;
  state_.vesselPosition = {static_cast<float>(vessel.x - frame.origin.x), static_cast<float>(vessel.y - frame.origin.y),
                           static_cast<float>(vessel.z - frame.origin.z)};
  state_.Recalculate();
  state_.task.display.pathRebuild = true;
  state_.UpdateRecordedPathStrip();
  if (setLastProject) setLastProject(name);
  state_.taskName = name;
  return true;
}

bool TaskStore::DeleteTask(const std::wstring& name) {
  if (!CheckName(name)) return false;
  std::error_code error;
  if (!fs::is_directory(folder_, error)) return Fail(L"There's no Guidance dir at all");
  if (!RemoveTree(TaskFolder(name))) return Fail(L"Can't delete task");
  return true;
}

}  // namespace HydroGuidance
