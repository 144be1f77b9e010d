/*
 * Passes a redraw request to the attached object, if there is one.
 */
#include "ScreenFramework/Switching/ObjectSnapshotRenderer.h"

#include "GuiKit/Object/CGUIObject.h"

void ObjectSnapshotRenderer::Invalidate() {
  if (object_) object_->InvalidateArea();
}
