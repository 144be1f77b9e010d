/*
 * Runs the parts of a switch that do not depend on the direction of movement: attaching both
 * renderers, repainting them and letting them go. Start stores the mode and the width that a
 * derived Step reads later, so it has to come before the first Step.
 */
#include "ScreenFramework/Switching/ScreenSwitchingStrategy.h"

#include "GuiKit/Object/CGUIObject.h"
#include "Utils/Logging/Log.h"

namespace {
void LogStep(const char* text) {
  if (Util::IsLoggingEnabled()) Util::LogWithTime(text, Util::LogDefault);
}
}  // namespace

ScreenSwitchingStrategy::ScreenSwitchingStrategy(ObjectSnapshotRenderer* oldRenderer,
                                                 ObjectSnapshotRenderer* newRenderer)
    : oldRenderer_(oldRenderer), newRenderer_(newRenderer) {}

void ScreenSwitchingStrategy::Start(CGUIObject* oldScreen, CGUIObject* newScreen, int mode) {
  mode_ = mode;
  // Without a new screen the width is 0.
  width_ = newScreen ? newScreen->GetWidth() : eC_Value(0);
  LogStep("Starting creating snapshot (old)");
  oldRenderer_->Attach(oldScreen);
  LogStep("Snapshots have been created (old)");
  LogStep("Starting creating snapshot (new)");
  newRenderer_->Attach(newScreen);
  LogStep("Snapshots have been created (new)");
}

void ScreenSwitchingStrategy::Redraw() {
  oldRenderer_->Invalidate();
  newRenderer_->Invalidate();
}

void ScreenSwitchingStrategy::Finish() {
  // Fetched first, because a detached renderer no longer knows its object.
  CGUIObject* arrived = newRenderer_->GetObject();
  LogStep("Starting snapshots release (old)");
  oldRenderer_->Detach();
  LogStep("Snapshots have been released (old)");
  LogStep("Starting snapshots release (new)");
  newRenderer_->Detach();
  LogStep("Snapshots have been released (new)");
  if (arrived) {
    // Set whatever the renderer did: a slide that moved the object itself may have been ended
    // before it reached 0.
    arrived->SetXPos(0);
    arrived->SetYPos(0);
    arrived->InvalidateArea();
  }
}

void ScreenSwitchingStrategy::SetOldRenderer(ObjectSnapshotRenderer* renderer) {
  // Frees the previous renderer unless someone else still shares it.
  if (renderer) oldRenderer_.reset(renderer);
}

void ScreenSwitchingStrategy::SetNewRenderer(ObjectSnapshotRenderer* renderer) {
  if (renderer) newRenderer_.reset(renderer);
}
