#pragma once
// What a screen switch moves across the display in place of a screen: either the screen object
// itself (drawn live at every step) or a bitmap of it rendered once when the slide starts. The
// switching strategy attaches one renderer per screen at the start of a slide and detaches it at
// the end; a renderer never owns the object it stands for. GUI thread only.

#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"

class CGUIObject;

class ObjectSnapshotRenderer {
 public:
  enum Kind : int { kNone = 0, kItself = 1, kSnapshot = 2 };

  virtual ~ObjectSnapshotRenderer() = default;
  virtual void Attach(CGUIObject* object) { object_ = object; }
  // Asks the kit to redraw the attached object's area.
  virtual void Invalidate();
  virtual void Detach() { object_ = nullptr; }
  virtual int GetKind() const = 0;
  virtual void SetRect(const CGUIRect& rect) = 0;
  virtual void SetX(const eC_Value& x) = 0;
  virtual void SetY(const eC_Value& y) = 0;
  virtual CGUIRect GetRect() const = 0;
  virtual eC_Value GetX() const = 0;
  virtual eC_Value GetY() const = 0;

  CGUIObject* GetObject() const { return object_; }

 protected:
  ObjectSnapshotRenderer() = default;

 private:
  CGUIObject* object_ = nullptr;
};
