#pragma once
// The commands of the action screen's tiles. They never act on the screen: they set flags of its
// model (a focus request, the centre panel, the camera view, a refresh) and post survey commands
// to the kit's queue; the screen picks the flags up at its next 100 ms step.

#include <string>

#include "Commands/BasicCommand.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

namespace ActionScreen {

// Asks the screen to focus the named control after the command ran.
class ControlFocusingCommand : public CGUICommand {
 public:
  explicit ControlFocusingCommand(std::wstring controlName) : controlName_(std::move(controlName)) {}
  void Do() override;
  const std::wstring& GetControlName() const { return controlName_; }

 private:
  std::wstring controlName_;
};

// Start: the smart start when a survey may start (a refused one posts nothing and says nothing);
// a refresh; the focus to Stop.
class StartCommand : public ControlFocusingCommand {
 public:
  StartCommand() : ControlFocusingCommand(L"SurveyManaging - Stop") {}
  void Do() override;
};

// Stop: the smart stop when the survey may stop; a refresh; the focus to Start.
class StopCommand : public ControlFocusingCommand {
 public:
  StopCommand() : ControlFocusingCommand(L"SurveyManaging - Start") {}
  void Do() override;
};

// A centre-panel tile: closes the panel, posts the tile's own command (may be empty), refreshes
// and focuses the map.
class CenterControlsCommand : public ControlFocusingCommand {
 public:
  explicit CenterControlsCommand(CGUICommandPtr wrapped = {})
      : ControlFocusingCommand(L"Map"), wrapped_(std::move(wrapped)) {}
  void Do() override;

 private:
  CGUICommandPtr wrapped_;
};

// The map tile: from the front camera to the bottom one (device kind 1), from the camera back to
// the map, or from the map to the centre panel.
class MapControlCommand : public ControlFocusingCommand {
 public:
  MapControlCommand() : ControlFocusingCommand(L"Center Controls - Back") {}
  void Do() override;
};

// The cameras tile: the front camera's picture replaces the map.
class CameraButtonCommand : public CGUICommand {
 public:
  void Do() override;
};

// "SurveyManaging - Parcel": ends the parcel (after the question) when it may be ended.
class ParcelCommand : public CGUICommand {
 public:
  void Do() override;
};

// "SurveyManaging - StopAndGo": switches a started stop-and-go survey between standing and moving.
class StopAndGoCommand : public CGUICommand {
 public:
  void Do() override;
};

}  // namespace ActionScreen

namespace Commands {
namespace ActionScreenCommands {

// A command that offers four images to the buttons that show it.
class BaseBtnCommand : public BasicCommand {
 public:
  struct Images {
    int first = 0, second = 0, third = 0, fourth = 0;
  };
  virtual Images GetImages() const { return images_; }
  // A button asks for each image through the record, so a command that computes its images
  // (GetImages) is shown with them.
  int GetImage() override { return GetImages().first; }
  int GetImage2() override { return GetImages().second; }
  int GetImage3() override { return GetImages().third; }
  int GetImage4() override { return GetImages().fourth; }

 protected:
  Images images_;
};

// The centre panel's CLR: clears the current survey (through the clear command's own check).
class ClearBtnCommand : public BaseBtnCommand {
 public:
  bool CanExecute() override { return true; }
  void Execute() override;
};

}  // namespace ActionScreenCommands
}  // namespace Commands

namespace ActionScreen {

// "Fixed" (0), "Float" (1), else "Std Aln", translated in the context "CSS".
eC_String GetRtkSolutionName(int kind);

}  // namespace ActionScreen
