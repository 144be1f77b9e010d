#pragma once
// A tap on the field view in the edit-object mode: the visible object nearest to the tapped
// point within the radius is opened in its editor, as its list's "Edit" button would open it,
// and the editing is marked as started on the field view (so the editor returns there).

#include "Coordinates/YVector.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

// Opens the object of `kind` at `index` in its editor, marked as an edit started on the field
// view; the opener the hydro screens install in `HydroGuidance::Task`.
void OpenEditorOf(int kind, int index);

// Runs `Task::EditNearestObject` of the current state.
class EditNearestObjectCommand : public CGUICommand {
 public:
  // `point` in the task's local frame, `radius` in metres.
  EditNearestObjectCommand(const Yt::YVector3f& point, float radius) : point_(point), radius_(radius) {}
  void Do() override;

 private:
  Yt::YVector3f point_;
  float radius_;
};

}  // namespace HydroGuidanceCommands
