#pragma once
// Writing the recorded path: over the file chosen in the path file list, or as a new file of the
// listed folder (asking first when a shapefile of that name is there already).

#include <string>

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

// Writes the path to the file of "Stng/HydroGuidance/Files/TmpFile".
class PerformOverwritePathCommand : public CGUICommand {
 public:
  void Do() override;
};

// Writes the path to "Stng/HydroGuidance/Files/NewProjectName" in the listed folder.
class SaveNewPathCommand : public CGUICommand {
 public:
  void Do() override;
};

// The overwrite question of a path file shown as `displayed`; "Yes" writes the file chosen in
// "Stng/HydroGuidance/Files/TmpFile".
void AskToOverwritePath(const std::wstring& displayed);

}  // namespace HydroGuidanceCommands
