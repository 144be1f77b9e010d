#include "Commands/HydroCommands/PathCommands.h"

#include <sys/stat.h>

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/TaskOperations.h"
#include "Guidance/Hydro/TaskFiles.h"
#include "Utils/Paths/FolderRoots.h"

namespace HydroGuidanceCommands {

namespace {

bool ExportTo(const std::wstring& base) { return HydroGuidance::ExportRecordedPath(base); }

void Export(CGUICommand& command, const std::wstring& base) {
  if (!ExportTo(base)) {
    ShowMessage(L"Failed to save");
    return;
  }
  QueueSwitch(command, kHydroGuidanceScreen);
}

// Looks for the files the export writes: it replaces the name's last extension, so "a.b" writes
// "a.shp" and ".." writes "..shp".
bool ShapefileExists(const std::wstring& base) {
  struct stat info {};
  std::string host = Util::ToHostPathUtf8(base);
  const std::size_t name = host.find_last_of('/') + 1;  // npos + 1 is 0
  const std::size_t dot = host.find_last_of('.');
  if (dot != std::string::npos && dot >= name) host.erase(dot);
  for (const char* extension : {".shx", ".shp", ".dbf"})
    if (::stat((host + extension).c_str(), &info) == 0) return true;
  return false;
}

// The name is one entry of the listed folder: a separator would put the files elsewhere.
bool IsFileName(const std::wstring& name) {
  return name.find_first_of(std::wstring(L"/\\\0", 3)) == std::wstring::npos;
}

}  // namespace

void AskToOverwritePath(const std::wstring& displayed) {
  Ask(Translate(L"The shx/shp/dbf  instances of\n") + displayed + Translate(L"\nwill be overwritten.\nAre you sure?"),
      new PerformOverwritePathCommand);
}

void PerformOverwritePathCommand::Do() { Export(*this, ReadSetting(kChosenFile)); }

void SaveNewPathCommand::Do() {
  const std::wstring name = ReadSetting(kNewProjectName);
  // The typed name must stay inside the listed folder.
  if (!IsFileName(name)) {
    ShowMessage(L"Failed to save");
    return;
  }
  const std::wstring base = ReadSetting(kCurrentFolder) + L"\\" + name;
  // A new name that is already taken gets the list's overwrite question, not a silent overwrite.
  if (ShapefileExists(base)) {
    WriteSetting(kChosenFile, base);
    AskToOverwritePath(name);
    return;
  }
  Export(*this, base);
}

}  // namespace HydroGuidanceCommands
