/*
 * Keeps the slide's position in a rectangle of its own and passes the top-left corner on to the
 * composite's bitmap plane. Attach takes the rectangle from the object before it has the picture
 * rendered and placed; the setters change the rectangle first and then place the bitmap.
 */
#include "ScreenFramework/Switching/ObjectSnapshot_snapshot.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Drawing/CGUIBitmapPlane.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "Utils/Logging/Log.h"

namespace {
void LogStep(const char* text) {
  if (Util::IsLoggingEnabled()) Util::LogWithTime(text, Util::LogDefault);
}
}  // namespace

CGUICompositeObject* ObjectSnapshot_snapshot::Composite() const {
  CGUIObject* object = GetObject();
  return object && object->IsCompositeObject() ? static_cast<CGUICompositeObject*>(object) : nullptr;
}

void ObjectSnapshot_snapshot::Attach(CGUIObject* object) {
  ObjectSnapshotRenderer::Attach(object);
  if (!object) return;
  rect_ = object->GetRelRect();
  CGUICompositeObject* composite = Composite();
  if (!composite) return;
  LogStep("CreateSnapshot (start)");
  composite->CreateSnapshot(CGUIColor(0, 0, 0, 0));
  LogStep("CreateSnapshot (end)");
  LogStep("EnableSnapshotDrawing (start)");
  composite->EnableSnapshotDrawing();
  LogStep("EnableSnapshotDrawing (end)");
  // The plane may still hold the drawing position where the last slide ended, so it is set again
  // from the fresh rectangle.
  PlaceBitmap();
}

void ObjectSnapshot_snapshot::Detach() {
  // Composite() reads the attached object, so this has to run before the base class lets go of it.
  if (CGUICompositeObject* composite = Composite()) composite->EndSnapshotDrawing(false);
  ObjectSnapshotRenderer::Detach();
}

void ObjectSnapshot_snapshot::SetRect(const CGUIRect& rect) {
  rect_ = rect;
  PlaceBitmap();
}

void ObjectSnapshot_snapshot::SetX(const eC_Value& x) {
  const eC_Value dx = x - rect_.x1;
  rect_.x1 = x;
  // Both edges move by the same amount, which keeps the width: 0..800 with x = -800 becomes
  // -800..0.
  rect_.x2 += dx;
  PlaceBitmap();
}

void ObjectSnapshot_snapshot::SetY(const eC_Value& y) {
  const eC_Value dy = y - rect_.y1;
  rect_.y1 = y;
  rect_.y2 += dy;
  PlaceBitmap();
}

void ObjectSnapshot_snapshot::PlaceBitmap() {
  CGUICompositeObject* composite = Composite();
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // Bitmap id 0 counts as no bitmap; the rectangle has its new value all the same.
  if (!composite || !gfx || composite->GetBitmapID() == 0) return;
  if (CGUIBitmapPlane* plane = gfx->GetBitmap(composite->GetBitmapID())) plane->SetDrawingPosition(rect_.x1, rect_.y1);
}
