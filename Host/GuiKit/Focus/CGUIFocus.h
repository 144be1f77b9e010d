#pragma once
// The kit's interaction slots: the focused object, the pressed object (where the pointer went
// down) and the highlighted object (under the pointer). One set for the process, used on the
// GUI thread only. Objects leave every slot when they are destroyed.

#include "GuiKit/Core/KitTypes.h"

class CGUIObject;

class CGUIFocus {
 public:
  static CGUIObject* GetFocussedObject();
  // Moves the focus: LoseFocus(next) on the old object, then GetFocus() on the new one (each
  // passed up the parents by default); both areas are invalidated. Null drops the focus.
  static void SetFocussedObject(CGUIObject* object);
  static CGUIObject* GetPressedObject();
  static void SetPressedObject(CGUIObject* object);
  static CGUIObject* GetHighlightedObject();
  static void SetHighlightedObject(CGUIObject* object);
  // Clears every slot holding the object, without notifications (it is being destroyed).
  static void Forget(const CGUIObject* object);

  // The arrow-key focus move from the focused object under `root`, in this order: the focused
  // object's neighbour id for the direction (an id other than 0 and 1 names the object that
  // takes the focus); then the root's MoveFocusInDirection hook; then, when the neighbour id is
  // 0, the nearest object in that direction that accepts the focus. With nothing focused the
  // root's FocusFirst is asked. Answers whether the focus moved or a hook took the key.
  // Arrow moves stay inside the focused object's focus scope (see GetFocusScope): neighbour ids
  // name objects inside it and the nearest search looks only there.
  static bool MoveFocus(CGUIObject* root, CGUIDirection_t direction);
  // The nearest ancestor of `object` below or at `root` whose focus-scope flag is set, else
  // `root` (also for an object outside `root`).
  static CGUIObject* GetFocusScope(CGUIObject* object, CGUIObject* root);
  // Nearest object under `root` whose centre lies in `direction` from `from`'s centre and that
  // can take the focus; distance along the direction plus twice the sideways offset.
  static CGUIObject* FindNearestInDirection(CGUIObject* root, const CGUIObject* from,
                                            CGUIDirection_t direction);
};
