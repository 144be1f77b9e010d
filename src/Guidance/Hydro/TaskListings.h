#pragma once
// The lists the task and path-file screens show: the task folders below the guidance folder and
// a folder's shapefiles for loading curves and saving the recorded path, in the order the file
// system enumerates them, with ".." (which the host never gives) on top.

#include <string>
#include <vector>

namespace HydroGuidance {

struct FolderEntry {
  enum Kind : int { kFolder = 0, kShapefile = 1 };
  std::wstring display;  // "[name]" for folders, the base name for shapefiles
  std::wstring entry;    // the folder's name, or the shapefile's path without extension
  int kind = kFolder;
};

// Folders (".." included, "." not) and the files ending exactly in ".shx" (case-sensitive; the
// file is not opened). A folder that cannot be read gives an empty list.
std::vector<FolderEntry> ListShapefileFolder(const std::wstring& folder);

struct TaskList {
  std::vector<std::wstring> names;
  int lastRow = -1;  // the row of `last`, exact comparison; -1 when none matches
};

// The task folders below the guidance folder, but for a save's scratch folders.
TaskList ListTaskFolders(const std::wstring& guidanceFolder, const std::wstring& last);

}  // namespace HydroGuidance
