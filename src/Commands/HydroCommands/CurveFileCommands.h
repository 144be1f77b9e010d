#pragma once
// Curves from shapefiles: the file browser of line and point files (folders, "[..]", files
// listed by their shape type) and the choice of one curve in a line file.

#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class SelectFileToLoadTracksCommand : public CGUICommand {
 public:
  enum EntryKind : int { kFolder = 0, kPointFile = 1, kLineFile = 2 };

  void Do() override;
  // The rows of "Stng/HydroGuidance/Files/CurDir": folders, then the line files (not while a
  // special point is being added) and the point files (more than one point, or any while a
  // special point is being added).
  void ListDirectory();
  int selectedRow = 0;
  std::vector<std::wstring> displayed;
  std::vector<std::wstring> entries;
  std::vector<int> kinds;
  std::wstring currentFolder;
};

class SelectCurveToLoadFromFileCommand : public CGUICommand {
 public:
  void Do() override;
  int selectedRow = 0;
  std::wstring shapefilePath;
};

}  // namespace HydroGuidanceCommands
