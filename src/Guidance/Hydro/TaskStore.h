#pragma once
// Tasks on disk: one folder per task below the guidance folder ("generalData", "tracks",
// "pipes", "borders", "snakes", "specialPoints"). A save builds the new folder beside the old one
// and swaps the two in one step (where the volume cannot, in two renames); a load reads into a
// scratch task and replaces the state's task only when everything was read. So neither a failed
// save nor a failed load loses a task.

#include <functional>
#include <string>

#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/GuidanceState.h"

namespace HydroGuidance {

// One path component: not empty, no "/", "\", ":" or NUL, not "." or "..", not starting with
// ".save-" (the save's own scratch folders). Its length is the file system's to limit.
bool IsValidTaskName(const std::wstring& name);
// A folder a save writes before it swaps it in (or that a killed save left behind).
bool IsSaveScratchName(const std::wstring& name);

class TaskStore {
 public:
  // `grid` is the survey layer's system (the state's own); `guidanceFolder` the data folder's
  // "Guidance".
  TaskStore(GuidanceState& state, const IConversion& grid, std::string guidanceFolder);

  // The failure texts, translated through the state's hook in context "HG State".
  std::function<void(const std::wstring&)> showMessage;
  // The "LastProject" setting, written after a save or a load.
  std::function<void(const std::wstring&)> setLastProject;
  // Asked before each file is written; false makes that write fail (failure injection).
  std::function<bool()> beforeWrite;
  // Swaps two folders in one step, answering 0 or the errno; unset, renameat2(RENAME_EXCHANGE).
  // A volume that has no such swap (vfat, exfat) answers EINVAL, and the save then renames.
  std::function<int(const std::string& from, const std::string& to)> exchangeFolders;

  bool SaveTask(const std::wstring& name);
  bool LoadTask(const std::wstring& name);
  bool DeleteTask(const std::wstring& name);

  // The folder of a task name (no check).
  std::string TaskFolder(const std::wstring& name) const;

 private:
  bool Fail(const wchar_t* text);
  bool CheckName(const std::wstring& name);
  bool WriteFolder(const std::string& folder);
  bool Replace(const std::string& scratch, const std::string& target);

  GuidanceState& state_;
  const IConversion& grid_;
  std::string folder_;
};

}  // namespace HydroGuidance
