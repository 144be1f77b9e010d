#pragma once
// The drawing walk shared by the redraw and by composite snapshots: an object's DoDraw, then
// its children in list order, then a composite's DoPostDraw; invisible objects are skipped
// with their subtree, and a composite in snapshot drawing is drawn as its bitmap.

class CGUIObject;
class CGUICompositeObject;

namespace KitDrawing {

void DrawTree(CGUIObject& object);
// The composite and its children drawn live, even while its snapshot drawing is on.
void DrawLive(CGUICompositeObject& composite);

}  // namespace KitDrawing
