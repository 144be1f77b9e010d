/*
 * Draws an object tree by recursion: DrawTree skips invisible objects and chooses between a
 * composite's bitmap and its live content, and DrawLive hands each child back to DrawTree.
 */
#include "GuiKit/Object/ObjectDrawing.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Object/CGUICompositeObject.h"

namespace KitDrawing {

namespace {

void DrawBitmap(const CGUICompositeObject& composite) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CGUIBitmapPlane* plane = gfx ? gfx->GetBitmap(composite.GetBitmapID()) : nullptr;
  if (!plane) return;
  const CGUIObject* parent = composite.GetParent();
  // The drawing position is relative to the parent: a parent at 100 and a drawing x of 20 blit at
  // 120.
  eC_Value baseX = parent ? parent->GetAbsXPos() : 0;
  eC_Value baseY = parent ? parent->GetAbsYPos() : 0;
  gfx->BlitBitmap(plane->GetID(), baseX + plane->GetDrawingX(), baseY + plane->GetDrawingY());
}

}  // namespace

// Does not look at the composite's own snapshot state, so CreateSnapshot can render it afresh
// while snapshot drawing is on.
void DrawLive(CGUICompositeObject& composite) {
  composite.DoDraw();
  for (std::size_t i = 0; i < composite.GetNumberOfChildren(); ++i) DrawTree(*composite.GetChild(i));
  composite.DoPostDraw();
}

void DrawTree(CGUIObject& object) {
  if (object.IsInvisible()) return;
  if (!object.IsCompositeObject()) {
    object.DoDraw();
    return;
  }
  auto& composite = static_cast<CGUICompositeObject&>(object);
  if (composite.IsSnapshotDrawing()) {
    DrawBitmap(composite);
    return;
  }
  DrawLive(composite);
}

}  // namespace KitDrawing
