#pragma once
// A container of objects. Its child list is in creation order, which is also the drawing order
// (first drawn first, the last one on top); the hit test tries children last to first. The
// composite owns its children and deletes them, last first, when it goes.

#include <cstddef>
#include <vector>

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Object/CGUIObject.h"

class CGUICompositeObject : public CGUIObject {
 public:
  // Composites start not focussable; their children take the focus.
  CGUICompositeObject(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                      ObjectHandle_t id = NO_HANDLE);
  ~CGUICompositeObject() override;

  bool IsCompositeObject() const override { return true; }

  // Appends the object (taking it from its old parent). Adding an object that is already a
  // child, the composite itself, or one of its ancestors does nothing.
  void AddObject(CGUIObject* object);
  // Detaches a child without deleting it; the caller owns it afterwards.
  void RemoveObject(CGUIObject* object);
  // Removes every child, last first, and deletes it.
  void DeleteAllChildren();
  std::size_t GetNumberOfChildren() const { return children_.size(); }
  CGUIObject* GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  // Index of a child, or -1.
  int GetChildIndex(const CGUIObject* child) const;
  // Depth first, the composite itself first, then each child in order; the first match wins.
  CGUIObject* GetObjectByID(ObjectHandle_t id);
  // Moves a child to the end of the list: drawn last, hit first.
  void BringToFront(CGUIObject* child);
  // Stacks the children top to bottom in list order, `spacing` apart, from y = 0.
  void ArrangeChildrenVertically(eC_Value spacing = 0);

  // Deep forms: the composite and every descendant, through each object's own (virtual)
  // setter, so overrides see the change. The value given is the value set.
  virtual void SetInvisibleDeep(bool invisible);
  virtual void SetDisabledDeep(bool disabled);
  virtual void SetGrayedOutDeep(bool grayedOut);
  void SetClickThroughDeep(bool clickThrough);

  // Called after the children have been drawn.
  virtual bool DoPostDraw() { return false; }

  // Focus: a focussable composite takes the focus itself, otherwise the first child (in list
  // order) that accepts it.
  bool FocusFirst() override;
  // Hook for an arrow key that the focused object's neighbour ids did not resolve. The kit
  // passes it down from the root along the children that contain the focus; a container
  // answers true when it moved (or deliberately kept) the focus. Default: forward to the child
  // holding the focus.
  virtual bool MoveFocusInDirection(CGUIDirection_t direction);

  // Off-screen bitmap of the composite (CompositeSnapshot.cpp). CreateSnapshot renders the
  // composite and its children into its bitmap, made on first use with the composite's size
  // (and made anew when the size changed), cleared to `background` first; the bitmap's drawing
  // position starts at the composite's own position. While snapshot drawing is on, the redraw
  // draws the bitmap at its drawing position instead of the composite and its children.
  void CreateSnapshot(const CGUIColor& background = CGUIColor(0, 0, 0, 0));
  void EnableSnapshotDrawing();
  // Draws live again; frees the bitmap only when asked.
  void EndSnapshotDrawing(bool freeBitmap);
  bool IsSnapshotDrawing() const { return snapshotDrawing_ && bitmapId_ != 0; }
  int GetBitmapID() const { return bitmapId_; }

 private:
  void FreeBitmap();

  std::vector<CGUIObject*> children_;
  int bitmapId_ = 0;
  bool snapshotDrawing_ = false;
};
